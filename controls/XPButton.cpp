// The XP button's looks: its setters and the painting of its face.

#include "controls/XPButton.h"

#include "controls/ButtonBitmaps.h"
#include "controls/FontStatic.h"
#include "platform/ui/CPaintDC.h"

CXPButton::CXPButton()
{
    m_font.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Arial");
    LoadHandCursor(m_handCursor);
}

void CXPButton::SetBitmaps(UINT checkedNormal, UINT checkedHover, UINT checkedPressed, UINT uncheckedNormal,
                           UINT uncheckedHover, UINT uncheckedPressed)
{
    m_checked[Normal] = checkedNormal;
    m_checked[Hover] = checkedHover;
    m_checked[Pressed] = checkedPressed;
    m_unchecked[Normal] = uncheckedNormal;
    m_unchecked[Hover] = uncheckedHover;
    m_unchecked[Pressed] = uncheckedPressed;
    DrawFace();
}

void CXPButton::SetCheck(int nCheck)
{
    m_check = nCheck;
    DrawFace();
}

void CXPButton::SetAltBitmaps(UINT checkedId, UINT uncheckedId)
{
    m_altChecked = checkedId;
    m_altUnchecked = uncheckedId;
    DrawFace();
}

void CXPButton::SetAltLook(BOOL altLook)
{
    if (altLook == m_altLook)
        return;
    m_altLook = altLook;
    DrawFace();
}

void CXPButton::SetDisabledBitmaps(UINT checkedId, UINT uncheckedId)
{
    m_disabledChecked = checkedId;
    m_disabledUnchecked = uncheckedId;
}

void CXPButton::SetDisabledLook(BOOL disabledLook)
{
    m_disabledLook = disabledLook;
    DrawFace();
    EnableWindow(!disabledLook);
}

void CXPButton::SetSound(BOOL sound, const CString& name)
{
    m_sound = sound;
    m_soundName = name;
}

void CXPButton::SetTextColor(COLORREF color)
{
    m_textColor = color;
    DrawFace();
}

void CXPButton::SetSpareTextColor(COLORREF color)
{
    m_spareTextColor = color;
    DrawFace();
}

void CXPButton::SetHoverTextColor(COLORREF color)
{
    m_hoverTextColor = color;
    DrawFace();
}

void CXPButton::DrawItem(LPDRAWITEMSTRUCT)
{
    DrawFace();
}

UINT CXPButton::FaceFor(Face face) const
{
    if (m_altLook)
        return m_check ? m_altChecked : m_altUnchecked;
    return m_check ? m_checked[face] : m_unchecked[face];
}

// The pressed face shows only while the mouse is over the button as well;
// a missing id ends the paint and the face keeps its last picture.
UINT CXPButton::ChooseBitmap() const
{
    if (m_disabledLook)
        return m_check ? m_disabledChecked : m_disabledUnchecked;
    if (!m_hover)
        return FaceFor(Normal);
    const UINT hover = FaceFor(Hover);
    if (!hover || !m_pressed)
        return hover;
    return FaceFor(Pressed);
}

void CXPButton::DrawFace()
{
    // The setters draw at once; before the window exists there is nothing to draw on.
    if (!m_hWnd)
        return;
    const UINT id = ChooseBitmap();
    CBitmap face;
    if (!id || !face.LoadBitmap(id))
        return;
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The button takes its bitmap's size; when that changed the size, the
    // next paint draws the bitmap at its own size.
    const int width = GetBitmapWidth(face);
    const int height = GetBitmapHeight(face);
    if (width != client.Width() || height != client.Height())
        SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    // A button that is not on screen is drawn when it is shown.
    CRect visible;
    const bool onScreen = dc.GetClipBox(&visible) != NULLREGION;
    if (const auto stretched = onScreen ? StretchBitmap(face, client.Width(), client.Height()) : nullptr)
        BlitBitmap(dc, *stretched, client.Width(), client.Height());
    // The caption itself is never drawn: a label beside the button shows it.
    CString caption;
    GetWindowText(caption);
    if (!caption.IsEmpty() && m_linkedLabel)
        m_linkedLabel->RedrawParentArea();
}
