#include "platform/ui/WindowFrame.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

void ApplyWindowFrame(WindowHost& host)
{
    if (host.IsChildWindow())
        return;
    QWidget* widget = host.Widget();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (host.exStyle & WS_EX_TOOLWINDOW)
        flags = Qt::Tool | Qt::CustomizeWindowHint;
    const bool caption = (host.style & WS_CAPTION) == WS_CAPTION;
    if (!caption)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::WindowTitleHint;
    if (host.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (host.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (host.style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    if (host.exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    if (widget->windowFlags() == flags)
        return;
    const bool visible = widget->isVisible();
    widget->setWindowFlags(flags);
    if (visible)
        widget->show();
}

HWND TopLevelOf(HWND hwnd)
{
    WindowHost* host = HostFromHandle(hwnd);
    while (host && host->IsChildWindow()) {
        WindowHost* parent = HostFromWidget(host->Widget()->parentWidget());
        if (!parent)
            break;
        host = parent;
    }
    return host ? host->Handle() : nullptr;
}

QRect OuterGeometry(const WindowHost& host)
{
    const QWidget* widget = host.Widget();
    return widget->frameGeometry();
}

void SetOuterGeometry(WindowHost& host, int x, int y, int width, int height, bool move, bool resize)
{
    QWidget* widget = host.Widget();
    if (move)
        widget->move(x, y);
    if (!resize)
        return;
    // The outer size includes the frame; Qt sizes the client area.
    const QSize frame = widget->frameGeometry().size() - widget->geometry().size();
    const QSize client(std::max(0, width - frame.width()), std::max(0, height - frame.height()));
    if (!(host.style & WS_THICKFRAME))
        widget->setFixedSize(client);
    else
        widget->resize(client);
    if (host.IsChildWindow() || widget->isVisible())
        host.outerSizeOnShow.reset();
    else
        host.outerSizeOnShow = QSize(width, height);
}

void ApplyOuterSizeOnShow(WindowHost& host)
{
    const std::optional<QSize> size = std::exchange(host.outerSizeOnShow, std::nullopt);
    if (!size)
        return;
    const QPoint corner = host.Widget()->frameGeometry().topLeft();
    SetOuterGeometry(host, corner.x(), corner.y(), size->width(), size->height(), false, true);
}
