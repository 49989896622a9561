/*
 * Translates window styles into Qt window flags, ties owned windows to their owners and converts
 * between outer and client sizes. ApplyWindowFrame sets the flags and then the owner, since the
 * transient parent belongs to the native window. A size set on a hidden top-level window is also
 * remembered, and ApplyOuterSizeOnShow applies it again.
 */
#include "platform/ui/WindowFrame.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

// The window a top-level window stands above: its owner, unless it asks for a
// place of its own in the task bar (WS_EX_APPWINDOW).
WindowHost* StandsAbove(const WindowHost& host)
{
    if (host.IsChildWindow() || (host.exStyle & WS_EX_APPWINDOW))
        return nullptr;
    // The owner may be a child window, so its top-level window is used. The check below keeps a
    // window from becoming its own transient parent when that search leads back to it.
    WindowHost* owner = HostFromHandle(TopLevelOf(host.owner));
    return owner && owner != &host ? owner : nullptr;
}

// An owned window with a caption is a dialog to the window manager, which
// keeps it above its owner (only a dialog's transient parent counts there).
Qt::WindowFlags WindowType(const WindowHost& host)
{
    // Tested first, so a tool window with a caption and an owner remains a tool window.
    if (host.exStyle & WS_EX_TOOLWINDOW)
        return Qt::Tool;
    // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME. Comparing with the whole mask
    // keeps a window with just a border from counting as captioned.
    if ((host.style & WS_CAPTION) == WS_CAPTION && StandsAbove(host))
        return Qt::Dialog;
    return Qt::Window;
}

}  // namespace

void ApplyWindowFrame(WindowHost& host)
{
    if (host.IsChildWindow())
        return;
    QWidget* widget = host.Widget();
    // CustomizeWindowHint turns off Qt's default title bar and buttons, so the window gets just
    // those added below.
    Qt::WindowFlags flags = WindowType(host) | Qt::CustomizeWindowHint;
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
    // setWindowFlags hides the widget, so it is skipped when nothing changed, and a window that
    // was visible is shown again.
    if (widget->windowFlags() != flags) {
        const bool visible = widget->isVisible();
        widget->setWindowFlags(flags);
        if (visible)
            widget->show();
    }
    ApplyWindowOwner(host);
}

void ApplyWindowOwner(WindowHost& host)
{
    // There is no QWindow until the native window has been created; a call before that does
    // nothing and has to be repeated later.
    QWindow* window = host.Widget()->windowHandle();
    if (!window || host.IsChildWindow())
        return;
    WindowHost* owner = StandsAbove(host);
    window->setTransientParent(owner ? owner->Widget()->windowHandle() : nullptr);
}

// Call this before the dialog is shown: setting the flags hides a visible widget, and a change of
// modality takes effect only at the next show.
void ApplyQtDialogFrame(QWidget& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowModality(Qt::ApplicationModal);
}

HWND TopLevelOf(HWND hwnd)
{
    WindowHost* host = HostFromHandle(hwnd);
    // Climbs until it meets a window that is not a child. A child whose parent widget has no host
    // ends the climb and is itself the result.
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
    // With a frame of 8 by 30, an outer size of 400 by 300 leaves a client area of 392 by 270. A
    // size smaller than the frame gives 0, not a negative value.
    const QSize client(std::max(0, width - frame.width()), std::max(0, height - frame.height()));
    // Without a sizing border the minimum and maximum are pinned as well, so the user cannot
    // resize the window.
    if (!(host.style & WS_THICKFRAME))
        widget->setFixedSize(client);
    else
        widget->resize(client);
    // Before a top-level window is shown its frame may still measure as zero, which would make the
    // client area too large. The outer size is therefore kept for a second pass.
    if (host.IsChildWindow() || widget->isVisible())
        host.outerSizeOnShow.reset();
    else
        host.outerSizeOnShow = QSize(width, height);
}

void ApplyOuterSizeOnShow(WindowHost& host)
{
    // Taking the value out first means one request is applied once, not at every later show.
    const std::optional<QSize> size = std::exchange(host.outerSizeOnShow, std::nullopt);
    if (!size)
        return;
    const QPoint corner = host.Widget()->frameGeometry().topLeft();
    // With move false the corner is ignored and the window stays where it is.
    SetOuterGeometry(host, corner.x(), corner.y(), size->width(), size->height(), false, true);
}
