/*
 * Turns a Windows input message back into a Qt event and gives it to the host's BaseEvent. A
 * character becomes a key event. A mouse message takes its type and button from a switch, its
 * position from lParam, and its held buttons and modifiers from wParam.
 */
#include "platform/ui/SynthesizedInput.h"

#include <QMouseEvent>

#include "platform/ui/KeyboardInput.h"
#include "platform/ui/WindowHost.h"

namespace {

Qt::MouseButtons ButtonsOf(WPARAM flags)
{
    Qt::MouseButtons buttons;
    if (flags & MK_LBUTTON) buttons |= Qt::LeftButton;
    if (flags & MK_RBUTTON) buttons |= Qt::RightButton;
    if (flags & MK_MBUTTON) buttons |= Qt::MiddleButton;
    return buttons;
}

Qt::KeyboardModifiers ModifiersOf(WPARAM flags)
{
    Qt::KeyboardModifiers modifiers;
    if (flags & MK_SHIFT) modifiers |= Qt::ShiftModifier;
    if (flags & MK_CONTROL) modifiers |= Qt::ControlModifier;
    return modifiers;
}

struct MouseShape {
    QEvent::Type type;
    Qt::MouseButton button;
};

// Leaves the shape untouched when it returns false, as it does for double clicks of the right and
// middle buttons.
bool ShapeOf(UINT message, MouseShape& shape)
{
    switch (message) {
    case WM_MOUSEMOVE: shape = {QEvent::MouseMove, Qt::NoButton}; return true;
    case WM_LBUTTONDOWN: shape = {QEvent::MouseButtonPress, Qt::LeftButton}; return true;
    case WM_LBUTTONUP: shape = {QEvent::MouseButtonRelease, Qt::LeftButton}; return true;
    case WM_LBUTTONDBLCLK: shape = {QEvent::MouseButtonDblClick, Qt::LeftButton}; return true;
    case WM_RBUTTONDOWN: shape = {QEvent::MouseButtonPress, Qt::RightButton}; return true;
    case WM_RBUTTONUP: shape = {QEvent::MouseButtonRelease, Qt::RightButton}; return true;
    case WM_MBUTTONDOWN: shape = {QEvent::MouseButtonPress, Qt::MiddleButton}; return true;
    case WM_MBUTTONUP: shape = {QEvent::MouseButtonRelease, Qt::MiddleButton}; return true;
    default: return false;
    }
}

}  // namespace

bool PassSynthesizedInput(WindowHost& host, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR) {
        const std::unique_ptr<QKeyEvent> typed = TypingEvent(static_cast<UINT>(wParam));
        host.BaseEvent(typed.get());
        // True means that the message was translated, not that the widget accepted the event.
        return true;
    }
    MouseShape shape{};
    if (!ShapeOf(message, shape))
        return false;
    // The macros read signed 16-bit values, so points left of or above the widget stay negative.
    const QPointF local(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const QPointF global = host.Widget()->mapToGlobal(local);
    Qt::MouseButtons buttons = ButtonsOf(wParam);
    // Qt counts the pressed button among those held during a press, but not during its release. A
    // WM_LBUTTONDOWN sent with wParam 0 therefore still reports the left button as held.
    if (shape.type == QEvent::MouseButtonPress || shape.type == QEvent::MouseButtonDblClick)
        buttons |= shape.button;
    QMouseEvent event(shape.type, local, global, shape.button, buttons, ModifiersOf(wParam));
    host.BaseEvent(&event);
    return true;
}
