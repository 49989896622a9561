#include "platform/ui/WindowDestruction.h"

#include <QApplication>
#include <QWidget>

#include <vector>

#include "platform/ui/DispatchContext.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

std::vector<WindowHost*> OwnedWindows(const WindowHost& owner)
{
    std::vector<WindowHost*> owned;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        WindowHost* host = HostFromWidget(widget);
        if (host && host->owner == owner.Handle())
            owned.push_back(host);
    }
    return owned;
}

void SendDestroy(WindowHost& host)
{
    if (GetCapture() == host.Handle())
        ReleaseCapture();
    DispatchToWindow(host, WM_DESTROY, 0, 0);
    for (WindowHost* child : ChildHosts(host))
        SendDestroy(*child);
}

// The objects that were attached, for PostNcDestroy once all handles are gone.
void SendNcDestroy(WindowHost& host, std::vector<CWnd*>& detached)
{
    for (WindowHost* child : ChildHosts(host))
        SendNcDestroy(*child, detached);
    DispatchToWindow(host, WM_NCDESTROY, 0, 0);
    host.timers.StopAll();
    host.tracking.hoverTimer.stop();
    host.Unregister();
    if (CWnd* own = host.OwnObject())
        own->m_hWnd = nullptr;
    if (CWnd* window = host.Window(); window && window != host.OwnObject()) {
        window->m_hWnd = nullptr;
        detached.push_back(window);
    }
    host.SetWindow(nullptr);
}

}  // namespace

void DestroyWindowTree(WindowHost& host)
{
    if (!host.IsLive())
        return;
    for (WindowHost* owned : OwnedWindows(host))
        DestroyWindowTree(*owned);
    if (!host.IsLive())
        return;
    SendDestroy(host);
    if (!host.IsLive())
        return;
    std::vector<CWnd*> detached;
    SendNcDestroy(host, detached);
    QWidget* widget = host.Widget();
    widget->hide();
    // The widget may be in the middle of handling an event: it goes when the
    // event loop next runs (its handle is gone already).
    widget->deleteLater();
    for (CWnd* window : detached)
        window->PostNcDestroy();
}
