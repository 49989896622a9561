// The bitmap button's looks: setters, partners and the owner-drawn face.

#include "controls/BitButton.h"

#include "controls/ButtonBitmaps.h"
#include "platform/ui/CDC.h"
#include "platform/ui/SysColors.h"

namespace {

// Three unchecked values, then three checked ones; a checked value of zero
// may take the unchecked value of the same state.
template <typename T>
void StoreStates(T (&unchecked)[3], T (&checked)[3], const T (&values)[6], bool checkedFallsBack)
{
    for (int state = 0; state < 3; ++state) {
        unchecked[state] = values[state];
        const T given = values[state + 3];
        // Bitmaps and fonts pass true: {5, 6, 7, 0, 9, 0} stores the checked row as {5, 9, 7}.
        // With false a zero is kept as given.
        checked[state] = checkedFallsBack && !given ? values[state] : given;
    }
}

}  // namespace

CBitButton::CBitButton()
{
    LoadHandCursor(m_handCursor);
}

void CBitButton::SetBitmaps(UINT normal, UINT hover, UINT pressed, UINT checkedNormal, UINT checkedHover,
                            UINT checkedPressed)
{
    StoreStates(m_unchecked.bitmap, m_checked.bitmap,
                {normal, hover, pressed, checkedNormal, checkedHover, checkedPressed}, true);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CBitButton::SetSelectedBitmaps(UINT unchecked, UINT checked)
{
    // Only stored, with no repaint asked for: the new ids show at the next draw.
    m_unchecked.selected = unchecked;
    m_checked.selected = checked;
}

void CBitButton::SetDisabledBitmaps(UINT unchecked, UINT checked)
{
    m_disabledUnchecked = unchecked;
    m_disabledChecked = checked;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CBitButton::SetTextColors(COLORREF normal, COLORREF hover, COLORREF pressed, COLORREF checkedNormal,
                               COLORREF checkedHover, COLORREF checkedPressed)
{
    // No fallback for colours, because 0 is a real one, black.
    StoreStates(m_unchecked.color, m_checked.color,
                {normal, hover, pressed, checkedNormal, checkedHover, checkedPressed}, false);
}

void CBitButton::SetFonts(CFont* normal, CFont* hover, CFont* pressed, CFont* checkedNormal, CFont* checkedHover,
                          CFont* checkedPressed)
{
    StoreStates(m_unchecked.font, m_checked.font,
                {normal, hover, pressed, checkedNormal, checkedHover, checkedPressed}, true);
}

void CBitButton::SetMultiLine(BOOL multiLine, int topInset)
{
    m_multiLine = multiLine;
    m_multiLineInset = topInset;
}

void CBitButton::SetCheck(int nCheck)
{
    m_check = nCheck;
    // While the button is checked, SetPartnersHover leaves the partners alone, so a highlight they
    // already had is dropped here, when the check goes.
    if (nCheck == 0)
        for (CBitButton* partner : m_partners)
            if (partner)
                partner->SetHover(FALSE);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CBitButton::SetSelected(BOOL selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CBitButton::SetHover(BOOL hover)
{
    // Sets this button's flag only and never passes it on, so two buttons that are each other's
    // partner cannot call back and forth.
    m_hover = hover;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CBitButton::SetPartners(CBitButton* first, CBitButton* second)
{
    // Plain pointers, not owned: a partner must outlive the link or be unlinked first. Null leaves
    // a slot empty.
    m_partners[0] = first;
    m_partners[1] = second;
}

void CBitButton::SetPartnersHover(BOOL hover)
{
    // Holds for both directions: a checked button neither lights its partners nor darkens them.
    if (m_check)
        return;
    for (CBitButton* partner : m_partners)
        if (partner)
            partner->SetHover(hover);
}

BOOL CBitButton::ShowWindow(int nCmdShow)
{
    // The links go before the window is hidden, so a later mouse leave or SetCheck(0) no longer
    // reaches the former partners. Showing the button again does not bring them back.
    if (nCmdShow == SW_HIDE)
        SetPartners(nullptr, nullptr);
    return CButton::ShowWindow(nCmdShow);
}

void CBitButton::PreSubclassWindow()
{
    const DWORD style = GetStyle();
    // BS_CENTER is the BS_LEFT and BS_RIGHT bits together, so it serves as the mask. Neither bit
    // or both give centred text.
    const DWORD align = style & BS_CENTER;
    m_textAlign = align == BS_LEFT ? DT_LEFT : align == BS_RIGHT ? DT_RIGHT : DT_CENTER;
    // Owner-drawn types (0xB) pass the first test too: they count as check
    // boxes and get no face from here.
    const DWORD type = style & 0xFF;
    // Type 3 (BS_AUTOCHECKBOX) passes here. Type 9 (BS_AUTORADIOBUTTON) leaves 1 under the mask 3
    // and passes only the next test. Types 0 and 1, the plain and default push buttons, pass
    // neither.
    if ((type & 3) == 3) {
        m_kind = CheckBox;
    } else if ((type & 9) == 9) {
        m_kind = Radio;
    } else {
        m_kind = Push;
        // Makes the system ask for drawing, which ends up in DrawItem. The type has to be read
        // before this, since the added bits would pass the check box test.
        ModifyStyle(0, BS_OWNERDRAW);
    }
    CButton::PreSubclassWindow();
}

void CBitButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Radio buttons are left to the system's drawing, check boxes to the button's own.
    if (m_kind == Push)
        Draw(*CDC::FromHandle(lpDrawItemStruct->hDC), lpDrawItemStruct->itemState);
    else if (m_kind == CheckBox)
        CButton::DrawItem(lpDrawItemStruct);
}

// The pressed look needs the mouse over the button; the selected look
// replaces only the normal bitmap.
CBitButton::Pick CBitButton::PickLook() const
{
    const Looks& looks = m_check ? m_checked : m_unchecked;
    if (m_hover) {
        const State state = m_pressed ? Pressed : Hover;
        return {looks.bitmap[state], looks.font[state], looks.color[state]};
    }
    // The selected bitmap has no fallback: an id of 0 here makes DrawFace show the plain face
    // colour.
    const UINT normal = m_selected ? looks.selected : looks.bitmap[Normal];
    return {normal, looks.font[Normal], looks.color[Normal]};
}

void CBitButton::Draw(CDC& dc, UINT itemState)
{
    CString caption;
    GetWindowText(caption);
    dc.SetBkMode(TRANSPARENT);
    // Disabled comes first and ignores hover, pressed, selected and multi-line: only the check
    // state still chooses the bitmap.
    if (itemState & ODS_DISABLED) {
        DrawFace(dc, m_check ? m_disabledChecked : m_disabledUnchecked);
        CRect client;
        GetClientRect(&client);
        // Only the left edge moves, so an indent of 10 shifts left-aligned text by 10 pixels but
        // centred text by 5.
        client.left += m_disabledTextIndent;
        DrawCaption(dc, caption, m_disabledFont, m_disabledTextColor, client,
                    m_disabledTextFormat | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    const Pick look = PickLook();
    // The face goes before the caption, which it would otherwise cover, and before the client
    // rectangle is read, because DrawFace may resize the window.
    DrawFace(dc, look.bitmap);
    if (caption.IsEmpty())
        return;
    CRect client;
    GetClientRect(&client);
    if (!m_multiLine) {
        DrawCaption(dc, caption, look.font, look.color, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    // Without the single-line flag the caption's own line breaks start new lines.
    client.top += m_multiLineInset;
    DrawCaption(dc, caption, look.font, look.color, client, m_textAlign | DT_CENTER | DT_VCENTER);
}

// The button takes the size of its bitmap; without one it shows the button face colour.
void CBitButton::DrawFace(CDC& dc, UINT bitmapId)
{
    CBitmap face;
    CRect client;
    GetClientRect(&client);
    // The bitmap is loaded at every draw into a local, so a changed id needs no cache to be
    // refreshed.
    if (!bitmapId || !face.LoadBitmap(bitmapId)) {
        dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        return;
    }
    SetWindowPos(nullptr, 0, 0, GetBitmapWidth(face), GetBitmapHeight(face), SWP_NOMOVE | SWP_NOZORDER);
    CRect window;
    GetWindowRect(&window);
    // Read again, as the rectangle taken above is out of date once the window has its new size.
    GetClientRect(&client);
    if (const auto stretched = StretchBitmap(face, window.Width(), window.Height()))
        BlitBitmap(dc, *stretched, window.Width(), client.Height());
}

void CBitButton::DrawCaption(CDC& dc, const CString& caption, CFont* font, COLORREF color, CRect client,
                             UINT format)
{
    // The previous font is selected back at the end, so the caller's font is not left in a device
    // context that outlives this call.
    CFont* old = dc.SelectObject(font);
    dc.SetTextColor(color);
    dc.DrawText(caption, &client, format);
    dc.SelectObject(old);
}
