// The skin button's face: skin, edge, focus rectangle and caption.

#include "controls/xSkinButton.h"

#include <algorithm>

#include "controls/ButtonBitmaps.h"
#include "platform/ui/CDC.h"
#include "platform/ui/SysColors.h"

namespace {

// DT_VCENTER works only together with DT_SINGLELINE, so a caption never wraps.
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// Copies the whole source to the rectangle: at its own size (clipped) or stretched over it.
void Transfer(CDC& target, const CRect& rect, CDC& source, int width, int height, bool stretch, DWORD rop)
{
    // Unstretched, a source smaller than the rectangle leaves the rest as it was: 30 pixels in a
    // width of 50 leave 20 untouched.
    if (stretch)
        target.StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &source, 0, 0, width, height, rop);
    else
        target.BitBlt(rect.left, rect.top, std::min(width, rect.Width()), std::min(height, rect.Height()), &source, 0,
                      0, rop);
}

}  // namespace

void CxSkinButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CPoint cursor;
    // A held button is compared with the cursor at paint time too. When FollowPushedState changes
    // the state it has also invalidated the button, so this paint is dropped and the next one
    // draws the new state.
    if (m_down && HoldsCapture() && GetCursorPos(&cursor)) {
        ScreenToClient(&cursor);
        if (FollowPushedState(cursor))
            return;
    }
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    const UINT state = lpDrawItemStruct->itemState;
    CString caption;
    GetWindowText(caption);
    const CRect item(lpDrawItemStruct->rcItem);
    // With a focus margin of 3, an item from 0 to 100 leaves the caption 5 to 95.
    CRect text(item.left + m_focusMargin + 2, item.top, item.right - m_focusMargin - 2, item.bottom);
    // Keeps the caption from painting a box of background colour over the skin.
    dc.SetBkMode(TRANSPARENT);
    if (state & ODS_DISABLED) {
        DrawDisabled(dc, caption, item, text);
        return;
    }
    // A checked button looks pressed although nothing holds it.
    const bool pushed = (state & ODS_SELECTED) || m_checked;
    DrawFace(dc, ChooseSkin(state), item);
    if (pushed)
        text.OffsetRect(1, 1);
    if (m_edge) {
        CRect edge = item;
        dc.DrawEdge(&edge, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    // A margin of 0 means no focus rectangle at all, not one along the border.
    if ((state & ODS_FOCUS) && m_focusMargin > 0) {
        CRect focus = item;
        focus.DeflateRect(m_focusMargin, m_focusMargin);
        dc.DrawFocusRect(&focus);
    }
    CFont* old = dc.SelectObject(&m_font);
    // m_down counts as well as m_hover, because OnLButtonDown clears m_hover while the mouse is
    // still over the button.
    DrawCaption(dc, caption, text, m_hover || m_down ? m_hotTextColor : m_textColor);
    dc.SelectObject(old);
}

// The order is the priority: pressed or checked, then hover, then focus, then normal. A pressed
// button without a down skin gets null, hence the plain face, and without a normal skin the hover
// and focus skins are ignored.
CBitmap* CxSkinButton::ChooseSkin(UINT itemState)
{
    if ((itemState & ODS_SELECTED) || m_checked)
        return Loaded(m_downSkin);
    if (!Loaded(m_normal))
        return nullptr;
    if (m_hover && Loaded(m_over))
        return &m_over;
    if ((itemState & ODS_FOCUS) && Loaded(m_focus))
        return &m_focus;
    return &m_normal;
}

// The caption is etched: a light copy one pixel down and right of a grey one.
void CxSkinButton::DrawDisabled(CDC& dc, const CString& caption, const CRect& item, CRect text)
{
    DrawFace(dc, Loaded(m_disabled), item);
    if (m_edge) {
        CRect edge = item;
        dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT);
    }
    // The light copy then lands at (1, 1) and the grey one at (0, 0), instead of (0, 0) and (-1,
    // -1).
    if (m_checked)
        text.OffsetRect(1, 1);
    DrawCaption(dc, caption, text, GetSysColor(COLOR_3DHILIGHT));
    text.OffsetRect(-1, -1);
    DrawCaption(dc, caption, text, GetSysColor(COLOR_GRAYTEXT));
}

void CxSkinButton::DrawFace(CDC& dc, CBitmap* skin, const CRect& rect)
{
    if (skin)
        DrawBitmap(dc, *skin, rect, m_drawMode);
    else
        dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
}

void CxSkinButton::DrawCaption(CDC& dc, const CString& caption, CRect text, COLORREF color)
{
    dc.SetTextColor(color);
    dc.DrawText(caption, &text, kCaptionFormat);
}

// With a mask the skin shows where the mask is black and the background where
// it is white: skin XOR, mask AND, skin XOR over a copy of what is there.
void CxSkinButton::DrawBitmap(CDC& dc, CBitmap& skin, const CRect& rect, short mode)
{
    // Tiling leaves out the mask blend below; a shape set by ApplyMask still clips it through the
    // window region.
    if (mode == SKIN_DRAW_TILE) {
        FillWithBitmap(dc, skin, rect);
        return;
    }
    const int width = GetBitmapWidth(skin);
    const int height = GetBitmapHeight(skin);
    const bool stretch = mode == SKIN_DRAW_STRETCH;
    BitmapDC skinDC(&dc, skin);
    if (!Loaded(m_mask)) {
        Transfer(dc, rect, *skinDC.Get(), width, height, stretch, SRCCOPY);
        return;
    }
    CBitmap buffer;
    // Made compatible with dc rather than with a new memory DC, whose default bitmap is monochrome
    // and would give a monochrome buffer.
    buffer.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height());
    BitmapDC bufferDC(&dc, buffer);
    bufferDC->BitBlt(0, 0, rect.Width(), rect.Height(), &dc, rect.left, rect.top, SRCCOPY);
    const CRect local(0, 0, rect.Width(), rect.Height());
    BitmapDC maskDC(&dc, m_mask);
    // Traced for a background byte 0x0F and a skin byte 0x35: the first XOR gives 0x3A. A black
    // mask makes it 0 and the last XOR gives 0x35, the skin; a white mask keeps 0x3A and the last
    // XOR gives 0x0F, the background.
    Transfer(*bufferDC.Get(), local, *skinDC.Get(), width, height, stretch, SRCINVERT);
    // The mask is read with the skin's width and height, so it has to be the same size as the skin
    // to line up.
    Transfer(*bufferDC.Get(), local, *maskDC.Get(), width, height, stretch, SRCAND);
    Transfer(*bufferDC.Get(), local, *skinDC.Get(), width, height, stretch, SRCINVERT);
    // Only the finished blend reaches the target, so the XOR steps never flash on screen.
    dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), bufferDC.Get(), 0, 0, SRCCOPY);
}

void CxSkinButton::FillWithBitmap(CDC& dc, CBitmap& skin, const CRect& rect)
{
    const int width = GetBitmapWidth(skin);
    const int height = GetBitmapHeight(skin);
    // The loops below advance by these sizes and would never end with a step of 0.
    if (width <= 0 || height <= 0)
        return;
    BitmapDC skinDC(&dc, skin);
    // The last column and row are cut to fit: a skin 50 wide over a width of 120 gives pieces of
    // 50, 50 and 20.
    for (int y = rect.top; y < rect.bottom; y += height)
        for (int x = rect.left; x < rect.right; x += width)
            dc.BitBlt(x, y, std::min(width, rect.right - x), std::min(height, rect.bottom - y), skinDC.Get(), 0, 0,
                      SRCCOPY);
}
