// The bitmap button's mouse: hover with its partners, pressing, the hand cursor.

#include "controls/BitButton.h"

#include "controls/ButtonBitmaps.h"

BEGIN_MESSAGE_MAP(CBitButton, CButton)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEHOVER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CBitButton::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(HandOrArrow(m_handCursor));
    // TRUE ends the handling; passed on, the message could set another cursor.
    return TRUE;
}

void CBitButton::OnMouseMove(UINT nFlags, CPoint point)
{
    // Only the first move after entering lights the partners and repaints.
    if (!m_hover) {
        m_hover = TRUE;
        SetPartnersHover(TRUE);
        Invalidate(FALSE);
    }
    // The system drops a tracking request once it is met, so every move renews it; without it
    // OnMouseLeave would not come.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, m_hWnd, 1};
    TrackMouseEvent(&track);
    CButton::OnMouseMove(nFlags, point);
}

void CBitButton::OnMouseLeave()
{
    m_hover = FALSE;
    Invalidate(FALSE);
    SetPartnersHover(FALSE);
}

void CBitButton::OnMouseHover(UINT, CPoint) {}

void CBitButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_pressed = TRUE;
    Invalidate(TRUE);
    CButton::OnLButtonDown(nFlags, point);
}

void CBitButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Cleared first, because the base handler reports the click, and drawing caused by that must
    // already find the button released.
    m_pressed = FALSE;
    CButton::OnLButtonUp(nFlags, point);
}
