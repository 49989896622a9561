// Focus, mouse capture, timers, mouse tracking and key state.

#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QWidget>

#include "platform/ui/DispatchContext.h"
#include "platform/ui/KeyboardInput.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowHost.h"

namespace {

// Shared by SetCapture, ReleaseCapture and GetCapture. The window may be destroyed while it is
// stored here, so read it through GetCapture, which drops a dead handle.
HWND g_capture = nullptr;

}  // namespace

// Returns the window that had the focus before the call. A null handle clears the focus, while a
// non-null handle without a host leaves it where it is.
HWND SetFocus(HWND hWnd)
{
    const HWND previous = GetFocus();
    WindowHost* host = HostFromHandle(hWnd);
    if (!host) {
        if (!hWnd)
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
        return previous;
    }
    QWidget* widget = host->Widget();
    // Focusing a window of another top-level window activates that window,
    // and the focus moves at once; a hidden one takes it when it is shown.
    QWidget* top = widget->window();
    if (!top->isVisible())
        if (WindowHost* topHost = HostFromWidget(top))
            topHost->focusOnShow = hWnd;
    if (top->isVisible() && QApplication::activeWindow() != top) {
        top->activateWindow();
        // activateWindow only asks the window system. Setting Qt's active window as well lets the
        // setFocus below take effect without waiting for the answer.
        QApplication::setActiveWindow(top);
    }
    widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

HWND GetFocus()
{
    WindowHost* host = HostFromWidget(QApplication::focusWidget());
    return host ? host->Handle() : nullptr;
}

// Returns the former holder. A handle without a host does not end the current capture, and
// capturing again for the same window sends no message.
HWND SetCapture(HWND hWnd)
{
    const HWND previous = GetCapture();
    WindowHost* host = HostFromHandle(hWnd);
    if (!host || previous == hWnd)
        return previous;
    // Stored before WM_CAPTURECHANGED goes out, so a handler of the old window that calls
    // GetCapture already sees the new one.
    g_capture = hWnd;
    // The application filter sends the mouse to the window; the platform's
    // grab brings it events from outside the program's windows as well.
    if (host->Widget()->isVisible())
        host->Widget()->grabMouse();
    if (previous)
        SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return previous;
}

BOOL ReleaseCapture()
{
    const HWND previous = GetCapture();
    // Cleared before the message is sent: a handler that calls ReleaseCapture again finds no
    // holder, and the calls do not recurse.
    g_capture = nullptr;
    if (WindowHost* host = HostFromHandle(previous)) {
        host->Widget()->releaseMouse();
        SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture()
{
    if (g_capture && !IsWindow(g_capture))
        g_capture = nullptr;
    return g_capture;
}

CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    WindowHost* host = HostFromHandle(hWnd);
    if (!host)
        return 0;
    host->timers.Start(host->Widget(), nIDEvent, uElapse, lpTimerFunc);
    return nIDEvent;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    WindowHost* host = HostFromHandle(hWnd);
    return host && host->timers.Stop(uIDEvent);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

// Handles three requests in this order: query, cancel, start. A query wins if TME_CANCEL is set
// too.
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack)
{
    if (!lpEventTrack)
        return FALSE;
    WindowHost* host = HostFromHandle(lpEventTrack->hwndTrack);
    if (!host)
        return FALSE;
    MouseTracking& tracking = host->tracking;
    const DWORD requested = lpEventTrack->dwFlags & (TME_HOVER | TME_LEAVE);
    if (lpEventTrack->dwFlags & TME_QUERY) {
        // The caller's structure is the output here, so its TME_QUERY bit is overwritten by the
        // active flags.
        lpEventTrack->dwFlags = tracking.flags;
        lpEventTrack->dwHoverTime = tracking.hoverTime;
        return TRUE;
    }
    if (lpEventTrack->dwFlags & TME_CANCEL) {
        tracking.flags &= ~requested;
        // Cancelling just TME_LEAVE keeps a running hover timer.
        if (!(tracking.flags & TME_HOVER))
            tracking.hoverTimer.stop();
        return TRUE;
    }
    tracking.flags |= requested;
    if (requested & TME_HOVER) {
        tracking.hoverTime = lpEventTrack->dwHoverTime == HOVER_DEFAULT ? 400 : lpEventTrack->dwHoverTime;
        // A hover time of 0 becomes 1 ms, because a Qt timer of 0 fires whenever the event loop is
        // idle.
        tracking.hoverTimer.start(static_cast<int>(std::max<DWORD>(tracking.hoverTime, 1)), host->Widget());
    }
    // Asked for while the pointer is already outside: the leave comes at once.
    if ((requested & TME_LEAVE) && !tracking.pointerInside) {
        // Drops a hover request as well, since no hover can follow outside the window. The message
        // is posted, so it arrives after this call has returned.
        tracking.flags = 0;
        tracking.hoverTimer.stop();
        MessageQueue::Post(host->Handle(), WM_MOUSELEAVE, 0, 0);
    }
    return TRUE;
}

SHORT GetKeyState(int nVirtKey)
{
    return KeyStateOf(nVirtKey);
}

// Reads the same state as GetKeyState, so the two functions do not differ here.
SHORT GetAsyncKeyState(int vKey)
{
    return KeyStateOf(vKey);
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    const QPoint p = QCursor::pos();
    *lpPoint = POINT{p.x(), p.y()};
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    QCursor::setPos(x, y);
    return TRUE;
}

// Queued rather than called directly: the caller finishes its work first, and exit runs on the
// application object's thread once its event loop gets to it.
void PostQuitMessage(int nExitCode)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [nExitCode] { QCoreApplication::exit(nExitCode); }, Qt::QueuedConnection);
}

BOOL MessageBeep(UINT)
{
    QApplication::beep();
    return TRUE;
}
