/*
 * Delivers Qt events to windows as messages and remembers which one is being handled. PumpMessage
 * first offers the message to the PreTranslateMessage chain, then DispatchToWindow tries the hooks
 * and after them the CWnd or, without one, the host's class procedure. Each dispatch links a frame
 * into a per-thread chain headed by t_current. Through it a handler can look at the original event
 * or, with PassOriginalToWidget, give it back to Qt.
 */
#include "platform/ui/DispatchContext.h"

#include <QCursor>
#include <QDateTime>
#include <QEvent>

#include <cstdio>
#include <exception>

#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

// The innermost dispatch of this thread, null outside any. Frames are locals of DispatchToWindow,
// so a pointer to one must not be kept after the dispatch ends.
thread_local DispatchFrame* t_current = nullptr;

// Links a frame in and unlinks it on every way out, exceptions included, so a nested dispatch
// gives the outer one back its frame.
class FrameScope {
public:
    explicit FrameScope(DispatchFrame& frame) : m_frame(frame)
    {
        frame.previous = t_current;
        t_current = &frame;
    }
    ~FrameScope() { t_current = m_frame.previous; }

private:
    DispatchFrame& m_frame;
};

// Walks PreTranslateMessage from the target window up through its parents
// (and the owners of pop-ups), as the message loop does.
bool WalkPreTranslate(MSG& msg)
{
    for (HWND hwnd = msg.hwnd; hwnd; hwnd = GetParent(hwnd)) {
        CWnd* window = CWnd::FromHandle(hwnd);
        if (window && window->PreTranslateMessage(&msg))
            return true;
        // A handler may have destroyed the window without claiming the message; its parent can
        // then no longer be asked for, and the walk stops.
        if (!IsWindow(hwnd))
            return false;
    }
    return false;
}

}  // namespace

const DispatchFrame* CurrentDispatch()
{
    return t_current;
}

bool IsDoubleClick(UINT message)
{
    if (message == WM_LBUTTONDBLCLK)
        return true;
    // A double click may also arrive as a plain WM_LBUTTONDOWN, and then only the Qt event tells.
    // The frame must be for this same message, as a nested dispatch has its own.
    const DispatchFrame* frame = CurrentDispatch();
    return message == WM_LBUTTONDOWN && frame && frame->message == message && frame->original &&
           frame->original->type() == QEvent::MouseButtonDblClick;
}

LRESULT DispatchToWindow(WindowHost& host, UINT message, WPARAM wParam, LPARAM lParam, QEvent* original,
                         bool viaViewport)
{
    DispatchFrame frame{host.Handle(), message, wParam, lParam, original, viaViewport, nullptr, false};
    FrameScope scope(frame);
    try {
        // A copy: a hook may remove itself (or others) while it runs.
        const std::vector<WindowHost::MessageHook> hooks = host.hooks;
        // Hooks run from the back of the list, and the first to return true ends the dispatch with
        // its result.
        for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook) {
            LRESULT result = 0;
            if (hook->run(message, wParam, lParam, result))
                return result;
        }
        if (CWnd* window = host.Window())
            return window->WindowProc(message, wParam, lParam);
        return host.ClassProc(message, wParam, lParam);
    } catch (const std::exception& error) {
        // A handler's failure must not unwind through Qt's event delivery.
        std::fprintf(stderr, "window message 0x%04X: %s\n", message, error.what());
        return 0;
    }
}

bool PassOriginalToWidget(WindowHost& host, UINT message, WPARAM wParam, LPARAM lParam)
{
    DispatchFrame* frame = t_current;
    // The event goes back to Qt at most once, and only for the very message it came with: another
    // window or changed parameters give false.
    if (!frame || !frame->original || frame->passedOn || frame->hwnd != host.Handle() || frame->message != message ||
        frame->wParam != wParam || frame->lParam != lParam)
        return false;
    // Set before the call, so that a handler reached again from inside it cannot pass the same
    // event on twice.
    frame->passedOn = true;
    if (frame->viaViewport)
        host.BaseViewportEvent(frame->original);
    else
        host.BaseEvent(frame->original);
    return true;
}

// Returns false when PreTranslateMessage took the message or the window is gone, and true once it
// was dispatched. The dispatch uses the original arguments, so changes a handler makes to the MSG
// do not reach it.
bool PumpMessage(WindowHost& host, UINT message, WPARAM wParam, LPARAM lParam, QEvent* original,
                 bool viaViewport)
{
    const QPoint cursor = QCursor::pos();
    MSG msg{host.Handle(), message, wParam, lParam,
            static_cast<DWORD>(QDateTime::currentMSecsSinceEpoch()), POINT{cursor.x(), cursor.y()}};
    // The handle is saved because PreTranslateMessage may destroy the window, after which `host`
    // must not be touched; IsWindow can still test the saved value.
    const HWND target = host.Handle();
    if (WalkPreTranslate(msg))
        return false;
    if (!IsWindow(target))
        return false;
    DispatchToWindow(host, message, wParam, lParam, original, viaViewport);
    return true;
}
