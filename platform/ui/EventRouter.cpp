/*
 * Turns the Qt events that reach a hosted widget into window messages for its window. RouteEvent
 * takes the widget's own events and RouteViewportEvent those of a scroll area's viewport. Both
 * leave the event to Qt's base handling while the host is not live, and otherwise choose a route
 * by event type. A route works out the message number and parameters and sends them through
 * PumpMessage or DispatchToWindow. Handlers may destroy the window, so the key and input method
 * routes find the host again by its handle before each character. Mouse tracking state and timers
 * live in the host, and the last focus widget is shared by all hosts.
 */
#include "platform/ui/EventRouter.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

#include "platform/ui/ControlColors.h"
#include "platform/ui/CursorTarget.h"
#include "platform/ui/DispatchContext.h"
#include "platform/ui/KeyboardInput.h"
#include "platform/ui/SurfacePaint.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

// The widget that last gained or lost the focus, so that the next WM_SETFOCUS can name the window
// it came from. The QPointer becomes null when the widget is deleted, so a stale pointer is never
// looked up.
QPointer<QWidget> g_lastFocus;

// Buttons and modifiers combine as bits: the left button held with Ctrl gives MK_LBUTTON |
// MK_CONTROL, which is 0x0001 | 0x0008 = 0x0009.
UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

bool Handles(const WindowHost& host, UINT message)
{
    return host.Window() && host.Window()->FindMessageEntry(message) != nullptr;
}

// Buttons beyond these three give 0, which RouteMouse reads as "no message" and leaves to Qt's
// handling.
UINT ButtonMessage(Qt::MouseButton button, UINT left, UINT right, UINT middle)
{
    switch (button) {
    case Qt::LeftButton: return left;
    case Qt::RightButton: return right;
    case Qt::MiddleButton: return middle;
    default: return 0;
    }
}

// A second click comes as a double-click message only to windows that
// handle double clicks; the others see a second button-down.
UINT MouseMessage(const QMouseEvent& event, const WindowHost& host)
{
    switch (event.type()) {
    case QEvent::MouseMove:
        return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
        return ButtonMessage(event.button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
    case QEvent::MouseButtonRelease:
        return ButtonMessage(event.button(), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
    case QEvent::MouseButtonDblClick: {
        const UINT twice = ButtonMessage(event.button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK);
        const UINT once = ButtonMessage(event.button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
        return Handles(host, twice) ? twice : once;
    }
    default:
        return 0;
    }
}

// Sent before each mouse move and press, as the system does, unless a window
// holds the capture (it keeps the cursor it chose).
void SendSetCursor(WindowHost& host, UINT mouseMessage)
{
    if (GetCapture())
        return;
    // A named local, so the scope lasts until the dispatch has returned; an unnamed temporary
    // would end before it.
    CursorTargetScope target(host.Widget());
    // wParam names the window under the pointer; lParam holds the hit-test code in its low word
    // and the mouse message that caused the question in its high word.
    DispatchToWindow(host, WM_SETCURSOR, reinterpret_cast<WPARAM>(host.Handle()),
                     MAKELPARAM(static_cast<WORD>(HTCLIENT), static_cast<WORD>(mouseMessage)));
}

// Each move starts the wait again, so a hover is reported only once the pointer has rested for the
// whole hoverTime. A time of 0 is raised to 1 millisecond. Without a pending TME_HOVER request
// nothing starts.
void RestartHoverTimer(WindowHost& host)
{
    MouseTracking& tracking = host.tracking;
    if (tracking.flags & TME_HOVER)
        tracking.hoverTimer.start(static_cast<int>(std::max<DWORD>(tracking.hoverTime, 1)), host.Widget());
}

// receiver is the widget whose coordinates the event uses: the host's widget, or the viewport
// inside it when viaViewport is set. The flag also selects the matching base handling.
bool RouteMouse(WindowHost& host, QMouseEvent* event, QWidget* receiver, bool viaViewport)
{
    const UINT message = MouseMessage(*event, host);
    if (message == 0)
        return viaViewport ? host.BaseViewportEvent(event) : host.BaseEvent(event);
    const HWND hwnd = host.Handle();
    // Messages carry positions relative to the host's widget. With a viewport placed at (2, 20) in
    // its scroll area, a click at (5, 5) in the viewport is reported as (7, 25).
    const QPoint point = receiver->mapTo(host.Widget(), event->position().toPoint());
    // True for everything but a release, so a double click asks for the cursor as well.
    const bool pressOrMove = message == WM_MOUSEMOVE || event->type() != QEvent::MouseButtonRelease;
    if (pressOrMove)
        SendSetCursor(host, message);
    // The WM_SETCURSOR handler may have destroyed the window. The handle was copied beforehand, so
    // this check doesn't touch the host, which may be gone too.
    if (!IsWindow(hwnd))
        return true;
    if (message == WM_MOUSEMOVE) {
        // A move also proves that the pointer is inside, which RouteTimer requires before it
        // reports a hover.
        host.tracking.pointerInside = true;
        RestartHoverTimer(host);
    }
    PumpMessage(host, message, MouseKeyFlags(event->buttons(), event->modifiers()),
                PointToLParam(point.x(), point.y()), event, viaViewport);
    // Mouse messages stay with their window (the widget's own handling may
    // have ignored the event, which would pass it to the parent).
    event->accept();
    return true;
}

bool RouteWheel(WindowHost& host, QWheelEvent* event, bool viaViewport)
{
    // Vertical movement wins; sideways movement counts only when there is no vertical one. An
    // angle delta of (120, 0) gives 120, and (120, -30) gives -30.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (delta == 0)
        return viaViewport ? host.BaseViewportEvent(event) : host.BaseEvent(event);
    // WM_MOUSEWHEEL carries screen coordinates, unlike the other mouse messages, so the position
    // is not mapped to the widget.
    const QPoint screen = event->globalPosition().toPoint();
    const UINT flags = MouseKeyFlags(event->buttons(), event->modifiers());
    // Accepted unless the default handling passes it on, which sends it on to the parent.
    event->accept();
    // The high word holds the delta as a signed 16-bit value: -120 travels as 0xFF88, and the
    // receiver must read it back as a short to get the sign.
    PumpMessage(host, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(flags), static_cast<WORD>(static_cast<short>(delta))),
                PointToLParam(screen.x(), screen.y()), event, viaViewport);
    return true;
}

bool RouteKey(WindowHost& host, QKeyEvent* event)
{
    const bool down = event->type() == QEvent::KeyPress;
    const UINT virtualKey = VirtualKeyFromQt(*event);
    // Alt selects the system variants throughout: Alt+F gives WM_SYSKEYDOWN, then WM_SYSCHAR for
    // its character.
    const bool system = (event->modifiers() & Qt::AltModifier) != 0;
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    const LPARAM keyData = KeyMessageLParam(*event, down);
    const HWND hwnd = host.Handle();
    // Stays true for a key without a virtual key code, so a press of such a key sends no key-down
    // message but still delivers its characters.
    bool dispatched = true;
    if (virtualKey != 0) {
        // The widget's own key handling gets the key without its text: what
        // it types arrives as WM_CHAR, which handlers may refuse.
        const std::unique_ptr<QKeyEvent> plain = down ? WithoutText(*event) : nullptr;
        // A release types nothing, so its event goes along unchanged. For a press, the copy
        // without text must live until this call returns.
        dispatched = PumpMessage(host, message, virtualKey, keyData, plain ? plain.get() : event);
    }
    // Keys stay with the focus window: Qt would offer an ignored key to the parent.
    event->accept();
    // Only a press produces characters, and only if its key-down message was not turned down by
    // PumpMessage.
    if (!down || !dispatched)
        return true;
    for (UINT character : CharactersOf(*event)) {
        // Any earlier message may have destroyed the window, and host would then dangle. The
        // handle is looked up again for each character, and the rest are dropped once it is gone.
        WindowHost* target = HostFromHandle(hwnd);
        if (!target)
            break;
        PumpMessage(*target, system ? WM_SYSCHAR : WM_CHAR, character, keyData);
    }
    return true;
}

// Text committed by an input method (Chinese, for one) arrives as WM_CHAR,
// one per character, like typed keys.
bool RouteInputMethod(WindowHost& host, QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    // Nothing is committed yet while the user is still composing, so the widget's own handling
    // shows the unfinished text.
    if (commit.isEmpty())
        return host.BaseEvent(event);
    const HWND hwnd = host.Handle();
    // Splitting by code point makes a character outside the 16-bit range one message instead of
    // two surrogate halves.
    for (char32_t character : commit.toUcs4()) {
        WindowHost* target = HostFromHandle(hwnd);
        if (!target)
            return true;
        PumpMessage(*target, WM_CHAR, static_cast<UINT>(character), 1);
    }
    // One event can commit text and begin the next composition. The widget then gets a new event
    // with just the unfinished part, because the original would hand it the committed text a
    // second time.
    if (WindowHost* target = HostFromHandle(hwnd); target && !event->preeditString().isEmpty()) {
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        target->BaseEvent(&composing);
    }
    return true;
}

// Null for a widget without a host, so focus exchanged with a plain Qt widget is reported as
// coming from or going to no window.
HWND HandleOf(QWidget* widget)
{
    WindowHost* host = HostFromWidget(widget);
    return host ? host->Handle() : nullptr;
}

bool RouteFocus(WindowHost& host, QFocusEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // When the focus returns to the widget that lost it last, there is no other window to
        // name, so the message carries null.
        const HWND previous = g_lastFocus && g_lastFocus != host.Widget() ? HandleOf(g_lastFocus) : nullptr;
        // Stored before the dispatch: a handler that moves the focus causes nested focus events,
        // and their newer value must not be overwritten afterwards.
        g_lastFocus = host.Widget();
        DispatchToWindow(host, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0, event);
    } else {
        g_lastFocus = host.Widget();
        // Qt may still name this widget as the focus widget. A window is not reported as losing
        // the focus to itself, so that case becomes null below.
        const HWND next = HandleOf(QApplication::focusWidget());
        DispatchToWindow(host, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next == host.Handle() ? nullptr : next), 0,
                         event);
    }
    return true;
}

// Minimized is tested first because a Qt window can be minimized and maximized at once. The host's
// own maximized flag counts like Qt's state.
UINT SizeType(const QWidget& widget, const WindowHost& host)
{
    if (widget.isMinimized())
        return SIZE_MINIMIZED;
    if (widget.isMaximized() || host.maximized)
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

// event is null when RouteEvent calls this after a window state change, as the base handling has
// already had that event.
bool RouteResize(WindowHost& host, QEvent* event)
{
    QWidget* widget = host.Widget();
    // Resized before WM_SIZE goes out, so a handler that draws at once finds a surface of the new
    // size.
    if (host.UsesSurface() || !host.surface.image.isNull())
        host.surface.Resize(widget->size());
    // A minimized window reports 0 by 0, although its widget keeps its former size.
    const QSize size = widget->isMinimized() ? QSize(0, 0) : widget->size();
    DispatchToWindow(host, WM_SIZE, SizeType(*widget, host),
                     MAKELPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())), event);
    return true;
}

// Lets the window choose the colors before the widget paints itself. A ColorRequest of 0 means
// there is nothing to ask.
void PrepareNativePaint(WindowHost& host)
{
    if (const UINT request = host.ColorRequest())
        ApplyControlColors(*host.Widget(), AskControlColors(host, request));
}

bool RoutePaint(WindowHost& host, QPaintEvent* event)
{
    if (!host.UsesSurface() || host.nativePaintRequested) {
        PrepareNativePaint(host);
        return host.BaseEvent(event);
    }
    PaintPendingSurface(host);
    // Read a second time because painting the pending surface can set the flag; the widget then
    // draws itself and the surface is not shown.
    if (host.nativePaintRequested)
        return host.BaseEvent(event);
    ShowSurface(host, *event);
    return true;
}

// Tells apart the hover timer, the window's own timers and timers Qt runs for the widget; the last
// kind must reach the base handling or the widget's own timed behaviour stops.
bool RouteTimer(WindowHost& host, QTimerEvent* event)
{
    MouseTracking& tracking = host.tracking;
    if (event->timerId() == tracking.hoverTimer.timerId()) {
        // Qt timers repeat, but a hover is reported once per request.
        tracking.hoverTimer.stop();
        if ((tracking.flags & TME_HOVER) && tracking.pointerInside) {
            // Cleared before the message, so that a handler which asks for the next hover keeps
            // its new request.
            tracking.flags &= ~TME_HOVER;
            const QPoint point = host.Widget()->mapFromGlobal(QCursor::pos());
            PumpMessage(host, WM_MOUSEHOVER,
                        MouseKeyFlags(QApplication::mouseButtons(), QApplication::keyboardModifiers()),
                        PointToLParam(point.x(), point.y()));
        }
        return true;
    }
    const auto tick = host.timers.Find(event->timerId());
    if (!tick)
        return host.BaseEvent(event);
    // A timer with a call-back calls it directly, without a WM_TIMER message. The time passed is
    // cut to 32 bits, so it wraps about every 49.7 days.
    if (tick->proc)
        tick->proc(host.Handle(), WM_TIMER, tick->id, static_cast<DWORD>(QDateTime::currentMSecsSinceEpoch()));
    else
        PumpMessage(host, WM_TIMER, tick->id, 0);
    return true;
}

bool RouteLeave(WindowHost& host, QEvent* event)
{
    host.BaseEvent(event);
    MouseTracking& tracking = host.tracking;
    tracking.pointerInside = false;
    if (!(tracking.flags & TME_LEAVE))
        return true;
    // A leave ends the hover request as well. Clearing before WM_MOUSELEAVE lets the handler start
    // tracking again without losing it.
    tracking.flags = 0;
    tracking.hoverTimer.stop();
    PumpMessage(host, WM_MOUSELEAVE, 0, 0);
    return true;
}

bool RouteClose(WindowHost& host, QCloseEvent* event)
{
    // Whether the window closes is the WM_CLOSE handler's decision.
    event->ignore();
    DispatchToWindow(host, WM_CLOSE, 0, 0);
    return true;
}

bool RouteShowHide(WindowHost& host, QEvent* event)
{
    // Qt's own handling runs first; owner, size and focus are then applied to a widget that has
    // processed its show event.
    const bool result = host.BaseEvent(event);
    if (event->type() == QEvent::Show) {
        ApplyWindowOwner(host);
        ApplyOuterSizeOnShow(host);
        const QRegion all(host.Widget()->rect());
        host.surface.fromParent += all;
        InvalidateWindowRegion(host, all, true);
        // The wish is taken out before it is used, so it works for one show only. Its window may
        // have been destroyed since it was noted, hence the check.
        if (const HWND focus = std::exchange(host.focusOnShow, nullptr); focus && IsWindow(focus))
            SetFocus(focus);
    } else if (GetCapture() == host.Handle()) {
        // A hidden window that kept the capture would also keep SendSetCursor from asking other
        // windows for their cursor.
        ReleaseCapture();
    }
    return result;
}

}  // namespace

bool RouteEvent(WindowHost& host, QEvent* event)
{
    if (!host.IsLive())
        return host.BaseEvent(event);
    if (IsMouseEvent(*event))
        return RouteMouse(host, static_cast<QMouseEvent*>(event), host.Widget(), false);
    switch (event->type()) {
    case QEvent::Wheel:
        return RouteWheel(host, static_cast<QWheelEvent*>(event), false);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return RouteKey(host, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        return RouteInputMethod(host, static_cast<QInputMethodEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return RouteFocus(host, static_cast<QFocusEvent*>(event));
    case QEvent::Resize:
        return RouteResize(host, event);
    case QEvent::WindowStateChange: {
        // The base handling runs first; WM_SIZE then reports the new state, even if the size
        // itself stayed the same.
        const bool result = host.BaseEvent(event);
        RouteResize(host, nullptr);
        return result;
    }
    case QEvent::Paint:
        return RoutePaint(host, static_cast<QPaintEvent*>(event));
    case QEvent::Timer:
        return RouteTimer(host, static_cast<QTimerEvent*>(event));
    case QEvent::Enter:
        host.tracking.pointerInside = true;
        return host.BaseEvent(event);
    case QEvent::Leave:
        return RouteLeave(host, event);
    case QEvent::Close:
        return RouteClose(host, static_cast<QCloseEvent*>(event));
    case QEvent::Show:
    case QEvent::Hide:
        return RouteShowHide(host, event);
    default:
        return host.BaseEvent(event);
    }
}

bool RouteViewportEvent(WindowHost& host, QWidget* viewport, QEvent* event)
{
    if (!host.IsLive())
        return host.BaseViewportEvent(event);
    if (IsMouseEvent(*event))
        return RouteMouse(host, static_cast<QMouseEvent*>(event), viewport, true);
    if (event->type() == QEvent::Wheel)
        return RouteWheel(host, static_cast<QWheelEvent*>(event), true);
    // The viewport draws its content itself, so only the colors are prepared here and the paint
    // goes on to Qt.
    if (event->type() == QEvent::Paint)
        PrepareNativePaint(host);
    return host.BaseViewportEvent(event);
}

// Callers cast the event to QMouseEvent when this returns true, so list only types that Qt
// delivers as that class.
bool IsMouseEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

void PrepareHostedWidget(WindowHost& host)
{
    QWidget* widget = host.Widget();
    // Without tracking, Qt reports moves only while a button is held, and plain movement would
    // give no WM_MOUSEMOVE, cursor or hover messages. A viewport is a widget of its own and needs
    // the setting too.
    widget->setMouseTracking(true);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->setMouseTracking(true);
}
