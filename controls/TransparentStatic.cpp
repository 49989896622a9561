#include "controls/TransparentStatic.h"

#include "platform/ui/CPaintDC.h"

IMPLEMENT_DYNAMIC(CTransparentStatic, CStatic)

BEGIN_MESSAGE_MAP(CTransparentStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR_REFLECT()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

UINT StaticTextFormat(DWORD style)
{
    UINT format = 0;
    const DWORD type = style & SS_TYPEMASK;
    if (type == SS_RIGHT)
        format |= DT_RIGHT;
    else if (type == SS_CENTER)
        format |= DT_CENTER;
    if (style & SS_CENTERIMAGE)
        format |= DT_VCENTER | DT_SINGLELINE;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    switch (style & SS_ELLIPSISMASK) {
    case SS_ENDELLIPSIS: format |= DT_END_ELLIPSIS; break;
    case SS_PATHELLIPSIS: format |= DT_PATH_ELLIPSIS; break;
    case SS_WORDELLIPSIS: format |= DT_WORD_ELLIPSIS; break;
    default: break;
    }
    // Centred, simple, no-wrap and ellipsis statics keep to their lines.
    if (!(style & 0xC20C))
        format |= DT_WORDBREAK;
    return format;
}

void CTransparentStatic::SetTextColor(COLORREF color)
{
    m_textColor = color;
    Invalidate(TRUE);
}

void CTransparentStatic::OnPaint()
{
    CPaintDC dc(this);
    CString text;
    GetWindowText(text);
    CRect client;
    GetClientRect(&client);
    CFont* old = dc.SelectObject(GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_textColor);
    dc.DrawText(text, &client, StaticTextFormat(GetStyle()));
    dc.SelectObject(old);
}

HBRUSH CTransparentStatic::CtlColor(CDC* pDC, UINT)
{
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

// The parent repaints the area so that no trace of a longer text stays.
LRESULT CTransparentStatic::OnSetText(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    if (CWnd* parent = GetParent()) {
        CRect area;
        GetWindowRect(&area);
        parent->ScreenToClient(&area);
        parent->InvalidateRect(&area, TRUE);
    }
    return result;
}
