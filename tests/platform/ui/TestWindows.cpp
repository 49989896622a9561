/*
 * Implements a window that logs the messages it receives, with helpers that create windows, reach
 * their widgets and run pending events. Most handlers rebuild the message's parameters and pass
 * them to Record, which logs them in seen and then runs the default processing if callDefault is
 * set. Cursor, custom, command and notify messages are logged directly because they return a
 * result of their own. Messages, Count and CommandCodes read the log back, and it grows until the
 * test calls Clear.
 */
#include "tests/platform/ui/TestWindows.h"

#include <QApplication>

#include <algorithm>

BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_TIMER()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_CAPTURECHANGED()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_TEST_CUSTOM, OnCustom)
END_MESSAGE_MAP()

std::vector<UINT> RecordingWnd::Messages() const
{
    std::vector<UINT> messages;
    for (const SeenMessage& message : seen)
        messages.push_back(message.message);
    return messages;
}

size_t RecordingWnd::Count(UINT message) const
{
    return static_cast<size_t>(std::count_if(seen.begin(), seen.end(),
                                             [message](const SeenMessage& m) { return m.message == message; }));
}

void RecordingWnd::Record(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Logged before the default processing, so a message sent from within that processing appears
    // after this one.
    seen.push_back({m_hWnd, message, wParam, lParam});
    if (callDefault)
        Default();
}

void RecordingWnd::OnLButtonDown(UINT nFlags, CPoint point) { Record(WM_LBUTTONDOWN, nFlags, PointToLParam(point.x, point.y)); }
void RecordingWnd::OnLButtonUp(UINT nFlags, CPoint point) { Record(WM_LBUTTONUP, nFlags, PointToLParam(point.x, point.y)); }
void RecordingWnd::OnMouseMove(UINT nFlags, CPoint point) { Record(WM_MOUSEMOVE, nFlags, PointToLParam(point.x, point.y)); }

BOOL RecordingWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Does not go through Record: callDefault has no effect here, and the test sets the answer in
    // setCursorResult. The low word holds the hit test and the high word the mouse message.
    seen.push_back({m_hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(pWnd ? pWnd->m_hWnd : nullptr),
                    MAKELPARAM(static_cast<WORD>(nHitTest), static_cast<WORD>(message))});
    return setCursorResult;
}

// The repeat count and flags are dropped, so lParam is 0 in the log for key messages.
void RecordingWnd::OnKeyDown(UINT nChar, UINT, UINT) { Record(WM_KEYDOWN, nChar, 0); }
void RecordingWnd::OnKeyUp(UINT nChar, UINT, UINT) { Record(WM_KEYUP, nChar, 0); }
void RecordingWnd::OnChar(UINT nChar, UINT, UINT) { Record(WM_CHAR, nChar, 0); }
void RecordingWnd::OnTimer(UINT_PTR nIDEvent) { Record(WM_TIMER, nIDEvent, 0); }
void RecordingWnd::OnSetFocus(CWnd* pOldWnd) { Record(WM_SETFOCUS, reinterpret_cast<WPARAM>(pOldWnd ? pOldWnd->m_hWnd : nullptr), 0); }
void RecordingWnd::OnKillFocus(CWnd* pNewWnd) { Record(WM_KILLFOCUS, reinterpret_cast<WPARAM>(pNewWnd ? pNewWnd->m_hWnd : nullptr), 0); }
void RecordingWnd::OnCaptureChanged(CWnd* pWnd) { Record(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(pWnd ? pWnd->m_hWnd : nullptr)); }
void RecordingWnd::OnMouseLeave() { Record(WM_MOUSELEAVE, 0, 0); }

BOOL RecordingWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The wheel delta goes into the high word as an unsigned value: -120 is stored as 65416 and
    // must be cast back to short to be read.
    Record(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(nFlags), static_cast<WORD>(zDelta)), PointToLParam(pt.x, pt.y));
    return TRUE;
}

LRESULT RecordingWnd::OnCustom(WPARAM wParam, LPARAM lParam)
{
    seen.push_back({m_hWnd, WM_TEST_CUSTOM, wParam, lParam});
    // An answer that depends on the input, so a sender can tell that its own message was handled:
    // 7 gives 8.
    return static_cast<LRESULT>(wParam + 1);
}

std::vector<WORD> RecordingWnd::CommandCodes(int id) const
{
    std::vector<WORD> codes;
    for (const SeenMessage& m : seen)
        if (m.message == WM_COMMAND && LOWORD(m.wParam) == id)
            codes.push_back(HIWORD(m.wParam));
    return codes;
}

BOOL RecordingWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Logged whatever callDefault says; the base class then routes the command to the message map.
    seen.push_back({m_hWnd, WM_COMMAND, wParam, lParam});
    return CWnd::OnCommand(wParam, lParam);
}

BOOL RecordingWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The lParam is the address of the sender's structure, kept as a number only. Do not follow it
    // after the notification has returned.
    seen.push_back({m_hWnd, WM_NOTIFY, wParam, lParam});
    return CWnd::OnNotify(wParam, lParam, pResult);
}

QWidget* WidgetOf(const CWnd& window)
{
    // A window without a host gives null, so callers must create the window first.
    WindowHost* host = window.Host();
    return host ? host->Widget() : nullptr;
}

QColor ShownAt(const CWnd& window, QPoint point)
{
    // Renders the widget into an image, so the colour does not depend on what covers the window on
    // screen.
    return WidgetOf(window)->grab().toImage().pixelColor(point);
}

void ProcessEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Objects given to deleteLater are not reliably freed by processEvents outside a running event
    // loop, so their deletion is asked for explicitly, last.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CreatePopup(CWnd& window, int width, int height, DWORD extraStyle)
{
    window.CreateEx(0, nullptr, "test", WS_POPUP | WS_VISIBLE | extraStyle, 100, 100, width, height, nullptr, nullptr);
    // Lets the events of creation and first display run before the test goes on.
    ProcessEvents();
}

void CreateChild(CWnd& window, CWnd& parent, const CRect& rect, UINT id, DWORD extraStyle)
{
    window.Create(nullptr, "child", WS_CHILD | WS_VISIBLE | extraStyle, rect, &parent, id);
    ProcessEvents();
}
