// The XP button's mouse: hover tracking, the hand cursor and auto-repeat.
// Every handler ends with the button's own processing, so capture and
// BN_CLICKED on release stay as they are.

#include "controls/XPButton.h"

#include "controls/ButtonBitmaps.h"

BEGIN_MESSAGE_MAP(CXPButton, CButton)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEHOVER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CXPButton::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(HandOrArrow(m_handCursor, m_useHandCursor));
    return TRUE;
}

void CXPButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_hover) {
        m_hover = TRUE;
        Invalidate(FALSE);
        TRACKMOUSEEVENT leave{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        TrackMouseEvent(&leave);
        if (m_hoverSound)
            PlayHoverSound();
    }
    CButton::OnMouseMove(nFlags, point);
}

void CXPButton::OnMouseLeave()
{
    m_hover = FALSE;
    Invalidate(FALSE);
}

void CXPButton::OnMouseHover(UINT, CPoint) {}

void CXPButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_pressed = TRUE;
    if (m_autoRepeat) {
        m_repeatCount = 0;
        SetTimer(TIMER_XPBUTTON_REPEAT, kXPButtonRepeatMs);
    }
    CButton::OnLButtonDown(nFlags, point);
}

// The repeat stops before the click goes out, so a click handler reads a count of 0.
void CXPButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_pressed = FALSE;
    if (m_autoRepeat) {
        KillTimer(TIMER_XPBUTTON_REPEAT);
        m_repeatCount = 0;
    }
    CButton::OnLButtonUp(nFlags, point);
}

void CXPButton::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == TIMER_XPBUTTON_REPEAT) {
        ++m_repeatCount;
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_XPBUTTON_REPEAT, static_cast<WPARAM>(GetDlgCtrlID()), m_repeatCount);
    }
    CButton::OnTimer(nIDEvent);
}

// The program carries no wave sound, so a named sound plays nothing; an
// unnamed one is the plain system beep.
void CXPButton::PlayHoverSound() const
{
    if (m_sound && m_soundName.IsEmpty())
        MessageBeep(0xFFFFFFFF);
}
