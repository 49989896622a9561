#include "controls/FontStatic.h"

#include "model/SessionFlags.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/MessageBoxes.h"
#include "res/WindowStyles.h"

namespace {

// SetText repaints this far beyond each side, where a longer text reached.
constexpr int kTextOverhang = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CFontStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

void CFontStatic::PreSubclassWindow()
{
    m_dwStyleBefore = GetStyle();
    ModifyStyle(0, SS_NOTIFY, SWP_NOSIZE | SWP_NOMOVE);  // clicks reach the parent
    CStatic::PreSubclassWindow();
}

void CFontStatic::SetTextFont(const CString& name, int height, COLORREF color, int flags)
{
    m_strFont = name;
    m_nFontHeight = height;
    m_crText = color;
    SetStyleFlags(flags);
    RedrawParentArea();
}

void CFontStatic::SetStyleFlags(int flags)
{
    if (flags & FS_NORMAL)
        m_bBold = 0;
    if (flags & FS_ITALIC)
        m_bItalic = 1;
    if (flags & FS_UNDERLINED)
        m_bUnderlined = 1;
    if (flags & FS_STRIKETHROUGH)
        m_bStrikethrough = 1;
    if (flags & FS_ANTIALIAS)
        m_bAntialias = 1;
    m_bCenter = 0;
    m_bLeft = 0;
    m_bRight = 0;
    if (flags & FS_CENTER)
        m_bCenter = 1;
    else if (flags & FS_RIGHT)
        m_bRight = 1;
    else if (flags & FS_LEFT)
        m_bLeft = 1;
}

void CFontStatic::SetBkColor(COLORREF color)
{
    m_crBk = color;
    m_bFillBk = 1;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CFontStatic::SetTextColor(COLORREF color)
{
    m_crText = color;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RedrawParentArea();
}

void CFontStatic::SetText(const CString& text)
{
    m_strFont = text;
    SetWindowText(text);
    InvalidateParent(kTextOverhang);
}

void CFontStatic::SetFontSize(int height)
{
    m_nFontHeight = height;
    RedrawParentArea();
}

BOOL CFontStatic::SetRightAlign(BOOL flag)
{
    m_bRight = flag != 0;
    return m_bRight;
}

void CFontStatic::RedrawParentArea()
{
    InvalidateParent(0);
}

void CFontStatic::InvalidateParent(int widen)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    CRect area;
    GetWindowRect(&area);
    parent->ScreenToClient(&area);
    area.left -= widen;
    area.right += widen;
    parent->InvalidateRect(&area, TRUE);
}

void CFontStatic::SetUnit(int a, int b, int c, const CString& unit)
{
    m_nUnitA = a;
    m_nUnitB = b;
    m_nUnitC = c;
    m_strUnit = unit;
}

void CFontStatic::SetValueText(int value)
{
    SetText(CString::Formatted("%d", value - m_nUnitC) + m_strUnit);
}

void CFontStatic::OnPaint()
{
    CPaintDC dc(this);
    CString text;
    GetWindowText(text);
    CRect client;
    GetClientRect(&client);
    dc.SetTextColor(m_crText);
    dc.SetBkMode(TRANSPARENT);
    if (m_bFillBk)
        dc.FillSolidRect(&client, m_crBk);

    CFont font;
    if (!font.CreateFont(m_nFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial")) {
        AfxMessageBox(g_langChineseCopy ? "字体不能创建!" : "Font could not be created!", MB_OK);
        return;
    }
    CFont* old = dc.SelectObject(&font);
    const UINT align = m_bLeft ? DT_LEFT : m_bRight ? DT_RIGHT : DT_CENTER;
    dc.DrawText(text, &client, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | align);
    dc.SelectObject(old);
}

HBRUSH CFontStatic::CtlColor(CDC*, UINT)
{
    return nullptr;  // the parent's colouring applies
}
