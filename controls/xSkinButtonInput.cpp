// The skin button's input: pressing and dragging, hover, keys, check
// states within a radio group, and the repeat while held.

#include "controls/xSkinButton.h"

#include "controls/ButtonBitmaps.h"
#include "platform/ui/VirtualKeys.h"

BEGIN_MESSAGE_MAP(CxSkinButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_MESSAGE(WM_SKINBUTTON_UNCHECK, OnUncheck)
END_MESSAGE_MAP()

BOOL CxSkinButton::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased, since DrawItem paints the face; an erase before it would
    // flicker.
    return TRUE;
}

BOOL CxSkinButton::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(HandOrArrow(m_handCursor));
    // TRUE stops further handling, which would put the class cursor back.
    return TRUE;
}

void CxSkinButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    // With the capture, a release outside the button still arrives here.
    SetCapture();
    RelayEvent(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    // While held, the pushed look follows the cursor instead of the hover state. Clearing m_hover
    // lets the first move after the release ask for leave tracking again.
    if (m_hover) {
        TRACKMOUSEEVENT cancel{sizeof(TRACKMOUSEEVENT), TME_CANCEL | TME_LEAVE, m_hWnd, 0};
        if (TrackMouseEvent(&cancel))
            m_hover = false;
    }
    // Set before the base call so that a paint during it already sees the button held, and again
    // afterwards so that it is true on return whatever ran in between.
    m_down = true;
    if (m_repeat)
        SetTimer(TIMER_SKINBUTTON_REPEAT, kSkinButtonRepeatMs);
    CButton::OnLButtonDown(nFlags, point);
    m_down = true;
}

// A check box toggles and a radio button checks itself when released over
// itself, so that a click does what the space bar does.
void CxSkinButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The check changes before the base class handles the release, which is what notifies the
    // parent of the click, so a handler there that asks for the check state gets the new one. A
    // radio button passes 1 each time, so clicking a checked one leaves it checked.
    if (m_kind != Push && IsOver(point))
        SendMessage(BM_SETCHECK, m_kind == Radio || !m_checked);
    RelayEvent(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
    m_down = false;
    Invalidate(TRUE);
    if (m_repeat)
        KillTimer(TIMER_SKINBUTTON_REPEAT);
    CButton::OnLButtonUp(nFlags, point);
    // The capture taken at the press ends with the release, as a button's own
    // processing would end it.
    if (HoldsCapture())
        ReleaseCapture();
}

void CxSkinButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Windows reports the second press of a quick pair as a double click; passing it on as a press
    // makes both count.
    SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CxSkinButton::OnMouseMove(UINT nFlags, CPoint point)
{
    RelayEvent(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
    if (m_down && HoldsCapture()) {
        FollowPushedState(point);
    } else if (!m_hover) {
        // Windows delivers one WM_MOUSELEAVE per request, so m_hover also records that a request
        // is pending; OnMouseLeave clears it and the next move asks again.
        TRACKMOUSEEVENT leave{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        if (TrackMouseEvent(&leave)) {
            m_hover = true;
            Invalidate(TRUE);
        }
    }
    CButton::OnMouseMove(nFlags, point);
}

bool CxSkinButton::FollowPushedState(const CPoint& cursor)
{
    const bool over = IsOver(cursor);
    const bool pushed = (GetState() & BST_PUSHED) != 0;
    // Stopping here when nothing differs also ends the cycle with DrawItem, which calls this on
    // each paint of a held button and would otherwise invalidate forever.
    if (over == pushed)
        return false;
    SetState(over);
    Invalidate(TRUE);
    return true;
}

void CxSkinButton::OnMouseLeave()
{
    m_hover = false;
    Invalidate(TRUE);
}

void CxSkinButton::OnKillFocus(CWnd* pNewWnd)
{
    if (HoldsCapture()) {
        ReleaseCapture();
        m_down = false;
    }
    CButton::OnKillFocus(pNewWnd);
}

void CxSkinButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE && m_kind != Push)
        SendMessage(BM_SETCHECK, m_kind == Radio || !m_checked);
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CxSkinButton::OnTimer(UINT_PTR nIDEvent)
{
    // Posted, so the timer does not wait for the parent to act on the step.
    if (nIDEvent == TIMER_SKINBUTTON_REPEAT)
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_SKINBUTTON_REPEAT, static_cast<WPARAM>(GetDlgCtrlID()), m_repeatValue);
    CButton::OnTimer(nIDEvent);
}

// The button keeps its own check state; a push button never shows checked.
LRESULT CxSkinButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    m_checked = wParam != 0 && m_kind != Push;
    if (m_checked && m_kind == Radio) {
        CWnd* parent = GetParent();
        // Walks the group until it comes back round to this button. The others get their own
        // message, which only clears a check and does not start another walk; being posted, it
        // takes effect after this call returns.
        for (CWnd* other = parent ? parent->GetNextDlgGroupItem(this) : nullptr; other && other != this;
             other = parent->GetNextDlgGroupItem(other))
            other->PostMessage(WM_SKINBUTTON_UNCHECK);
    }
    Invalidate(TRUE);
    return 0;
}

LRESULT CxSkinButton::OnGetCheck(WPARAM, LPARAM)
{
    return m_checked ? BST_CHECKED : BST_UNCHECKED;
}

LRESULT CxSkinButton::OnUncheck(WPARAM, LPARAM)
{
    // An unchecked button skips the repaint.
    if (m_checked) {
        m_checked = false;
        Invalidate(TRUE);
    }
    return 0;
}
