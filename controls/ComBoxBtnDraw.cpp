// The face and caption of the drop-down list button.

#include "controls/ComBoxBtn.h"

#include "controls/ButtonBitmaps.h"
#include "platform/ui/SysColors.h"

void CComBoxBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (m_kind == kPush)
        DrawPush(lpDrawItemStruct);
    else if (m_kind == kCheckBox)
        CButton::DrawItem(lpDrawItemStruct);
}

void CComBoxBtn::DrawPush(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    CString caption;
    GetWindowText(caption);
    dc->SetBkMode(TRANSPARENT);

    UINT faceId = m_normalBitmap;
    CFont* font = m_normalFont;
    // The highlight colour counts only in the normal state: disabled comes first, then hover, and
    // each brings its own colour.
    COLORREF color = m_highlight ? m_highlightText : m_normalText;
    if (lpDrawItemStruct->itemState & ODS_DISABLED) {
        faceId = m_disabledBitmap;
        // With no font given, the caption is drawn in whatever font the context already has
        // selected.
        font = nullptr;
        color = m_disabledText;
    } else if (m_hover) {
        faceId = m_hoverBitmap;
        font = m_hoverFont;
        color = m_hoverText;
    }

    // A face id that names no bitmap is drawn like no face at all.
    CBitmap face;
    if (faceId && face.LoadBitmap(faceId)) {
        SetWindowPos(nullptr, 0, 0, GetBitmapWidth(face), GetBitmapHeight(face), SWP_NOMOVE | SWP_NOZORDER);
        // The button has just taken the size of the face, so both rectangles are read again;
        // stretching to the earlier ones could miss the new size.
        GetWindowRect(&window);
        GetClientRect(&client);
        if (std::unique_ptr<CBitmap> stretched = StretchBitmap(face, window.Width(), window.Height()))
            BlitBitmap(*dc, *stretched, window.Width(), client.Height());
    } else {
        dc->FillRect(&client, CBrush::FromHandle(GetSysColorBrush(COLOR_BTNFACE)));
    }

    if (caption.IsEmpty())
        return;
    CFont* oldFont = font ? dc->SelectObject(font) : nullptr;
    dc->SetTextColor(color);
    CRect text = client;
    // With the default insets a button 100 pixels wide leaves the caption the span from 5 to 85,
    // and the centring happens within that span.
    text.left += m_layout.leftInset;
    text.right -= m_layout.rightInset;
    dc->DrawText(caption, &text, m_layout.format | DT_VCENTER | DT_SINGLELINE);
    // The context is borrowed from the draw request, so its own font goes back in.
    if (oldFont)
        dc->SelectObject(oldFont);
}
