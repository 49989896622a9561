/*
 * Reads the primary screen's work area on request and tells the program's windows when any watched
 * screen's area changes. Qt's signal leads to Watch's lambda, which broadcasts to every hosted
 * top-level window and then down through its descendants.
 */
#include "platform/ui/SystemSettings.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <vector>

#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

void Watch(QScreen* screen)
{
    QObject::connect(screen, &QScreen::availableGeometryChanged, qApp,
                     [] { BroadcastSettingChange(SPI_SETWORKAREA); });
}

}  // namespace

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    if (uiAction != SPI_GETWORKAREA || !pvParam)
        return FALSE;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return FALSE;
    // A 1920x1080 screen with a 40-pixel panel at the bottom gives {0, 0, 1920, 1040}.
    const QRect area = screen->availableGeometry();
    *static_cast<RECT*>(pvParam) = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    return TRUE;
}

void BroadcastSettingChange(UINT flags)
{
    // Handles, not widgets: a handler may close windows meanwhile.
    std::vector<HWND> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (WindowHost* host = HostFromWidget(widget))
            windows.push_back(host->Handle());
    for (const HWND hwnd : windows) {
        // A handler that ran for an earlier window may have closed this one.
        if (!HostFromHandle(hwnd))
            continue;
        ::SendMessage(hwnd, WM_SETTINGCHANGE, flags, 0);
        // Looked up only after the send, since the window's own handler may have closed it.
        if (CWnd* window = CWnd::FromHandle(hwnd))
            window->SendMessageToDescendants(WM_SETTINGCHANGE, flags, 0, TRUE, TRUE);
    }
}

// Call it once: Qt does not merge lambda connections, so a second call would double each
// broadcast.
void WatchWorkAreas()
{
    for (QScreen* screen : QGuiApplication::screens())
        Watch(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, [](QScreen* screen) { Watch(screen); });
}
