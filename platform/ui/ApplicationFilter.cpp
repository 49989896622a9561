/*
 * Puts one event filter on the whole application. Key events are noted in the key state table and
 * then go on their way. A mouse event for a hosted window other than the capturing one is sent
 * anew to the capturing window, and the original is swallowed.
 */
#include "platform/ui/ApplicationFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/EventRouter.h"
#include "platform/ui/KeyboardInput.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

// Sends a mouse event that reached another window to the capturing one.
bool RedirectToCapture(QWidget& receiver, QMouseEvent& event)
{
    WindowHost* capture = HostFromHandle(GetCapture());
    WindowHost* target = HostFromWidget(&receiver);
    // Without a capture, for a widget outside the layer, or when the event is already at the
    // capturing window, normal delivery goes on.
    if (!capture || !target || target == capture)
        return false;
    QWidget* captureWidget = capture->Widget();
    const QPointF global = event.globalPosition();
    QMouseEvent redirected(event.type(), captureWidget->mapFromGlobal(global), global, event.button(),
                           event.buttons(), event.modifiers());
    // Set while a redirected event is being delivered: a mouse event that comes meanwhile, say
    // from a nested event loop in the handler, goes to its own receiver.
    static bool redirecting = false;
    if (redirecting)
        return false;
    redirecting = true;
    QCoreApplication::sendEvent(captureWidget, &redirected);
    redirecting = false;
    return true;
}

class ApplicationFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            NoteKeyEvent(*static_cast<QKeyEvent*>(event));
        if (IsMouseEvent(*event) && watched->isWidgetType() &&
            RedirectToCapture(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void InstallApplicationFilter()
{
    static ApplicationFilter* filter = nullptr;
    if (!filter) {
        filter = new ApplicationFilter;
        qApp->installEventFilter(filter);
    }
}
