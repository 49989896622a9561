// CWnd: rectangles, coordinates, placement, z-order and visibility.

#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/ui/HandleCalls.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowHost.h"

namespace {

// A RECT's right and bottom lie just outside the area, while QRect counts its last pixel in. Going
// through the size avoids an error of one: {10, 20, 110, 70} becomes 100 by 50 at (10, 20).
QRect ToQRect(const RECT& r)
{
    return QRect(QPoint(r.left, r.top), QSize(r.right - r.left, r.bottom - r.top));
}

RECT ToRect(const QRect& r)
{
    // Built from left plus width because QRect::right() is one less: 109, not 110, for a width of
    // 100 at 10.
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QWidget* WidgetOf(HWND hwnd)
{
    WindowHost* host = HostFromHandle(hwnd);
    return host ? host->Widget() : nullptr;
}

void RaiseTopLevel(QWidget* widget)
{
    widget->raise();
    // Only a visible top-level window is activated; a child is merely raised among its siblings.
    if (widget->isWindow() && widget->isVisible())
        widget->activateWindow();
}

// HWND_TOP is the null handle, so passing null raises the window. A handle that is neither a
// special value nor a known window leaves the order as it is.
void ApplyZOrder(WindowHost& host, HWND insertAfter)
{
    QWidget* widget = host.Widget();
    if (insertAfter == HWND_TOP) {
        widget->raise();
    } else if (insertAfter == HWND_BOTTOM) {
        widget->lower();
    } else if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        const DWORD exStyle = host.exStyle;
        host.exStyle = insertAfter == HWND_TOPMOST ? (exStyle | WS_EX_TOPMOST) : (exStyle & ~WS_EX_TOPMOST);
        // The style is applied again only if the topmost bit really changed; the raise happens
        // either way.
        if (host.exStyle != exStyle)
            host.ApplyStyle();
        widget->raise();
    } else if (QWidget* above = WidgetOf(insertAfter)) {
        // Qt places the widget directly beneath the other, and this works only between siblings.
        widget->stackUnder(above);
    }
}

// Both corners are mapped as separate points and written back together, so one body serves both
// directions of the conversion.
template <class MapPoint>
void MapCorners(LPRECT rect, MapPoint map)
{
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    map(&topLeft);
    map(&bottomRight);
    *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace

void CWnd::GetClientRect(LPRECT lpRect) const
{
    WindowHost* host = Host();
    *lpRect = host ? RECT{0, 0, host->Widget()->width(), host->Widget()->height()} : RECT{0, 0, 0, 0};
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    WindowHost* host = Host();
    if (!host) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    QWidget* widget = host->Widget();
    // A top-level window is measured by OuterGeometry, the counterpart of the SetOuterGeometry
    // call that places it in SetWindowPos. A child is its widget's area in screen coordinates.
    if (!host->IsChildWindow()) {
        *lpRect = ToRect(OuterGeometry(*host));
        return;
    }
    *lpRect = ToRect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    // Without a host the point is left unchanged.
    if (WindowHost* host = Host()) {
        const QPoint p = host->Widget()->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
        *lpPoint = POINT{p.x(), p.y()};
    }
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    MapCorners(lpRect, [this](LPPOINT corner) { ScreenToClient(corner); });
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    if (WindowHost* host = Host()) {
        const QPoint p = host->Widget()->mapToGlobal(QPoint(lpPoint->x, lpPoint->y));
        *lpPoint = POINT{p.x(), p.y()};
    }
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    MapCorners(lpRect, [this](LPPOINT corner) { ClientToScreen(corner); });
}

// Goes by way of the screen; a null target means the points stay in screen coordinates. From a
// window at (100, 100) to one at (130, 150), the point (50, 60) becomes (150, 160) and then (20,
// 10).
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    for (UINT i = 0; i < nCount; ++i) {
        ClientToScreen(&lpPoint[i]);
        if (pwndTo)
            pwndTo->ScreenToClient(&lpPoint[i]);
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    // A RECT is four LONGs in the order of two POINTs, so its corners can be mapped as an array of
    // two.
    MapWindowPoints(pwndTo, reinterpret_cast<LPPOINT>(lpRect), 2);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // A null window stands for HWND_TOP, so the call raises this window unless nFlags has
    // SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, nFlags);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL)
{
    ::SetWindowPos(m_hWnd, nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

void CWnd::BringWindowToTop()
{
    if (WindowHost* host = Host())
        RaiseTopLevel(host->Widget());
}

BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}

CWnd* CWnd::SetActiveWindow()
{
    // Must be read before the switch, or it would name the new window.
    CWnd* previous = FromHandle(GetActiveWindow());
    ::SetForegroundWindow(m_hWnd);
    return previous;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    WindowHost* host = Host();
    if (!host)
        return;
    // A given window takes precedence; otherwise a child is centred in its parent and a top-level
    // window on its owner.
    CWnd* around = pAlternateOwner ? pAlternateOwner : host->IsChildWindow() ? GetParent() : GetOwner();
    QRect area;
    // The area must be in the coordinates SetWindowPos expects: screen coordinates for a top-level
    // window, the parent's client coordinates for a child. With nothing to centre on, the free
    // area of the primary screen is used.
    if (around && !host->IsChildWindow()) {
        RECT r;
        around->GetWindowRect(&r);
        area = ToQRect(r);
    } else if (host->IsChildWindow() && around) {
        RECT r;
        around->GetClientRect(&r);
        area = ToQRect(r);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    RECT mine;
    GetWindowRect(&mine);
    // Only the size of the window counts here. In an area of 800 by 600 at (0, 0), QRect::center()
    // is (399, 299), so a window of 200 by 100 goes to (299, 249).
    const int width = mine.right - mine.left;
    const int height = mine.bottom - mine.top;
    ::SetWindowPos(m_hWnd, nullptr, area.center().x() - width / 2, area.center().y() - height / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    WindowHost* host = Host();
    if (!host)
        return nullptr;
    const QPoint p(point.x, point.y);
    // The point and the children's geometry are both in this window's client coordinates. Hidden
    // children are passed over, disabled ones are not, and the first hit in list order wins. A
    // point on no child gives this window, and one outside it gives null.
    for (WindowHost* child : ChildHosts(*host)) {
        if (!child->Widget()->isHidden() && child->Widget()->geometry().contains(p))
            return FromHandle(child->Handle());
    }
    return host->Widget()->rect().contains(p) ? const_cast<CWnd*>(this) : nullptr;
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    return FromHandle(::WindowFromPoint(point));
}

BOOL CWnd::IsWindowVisible() const
{
    WindowHost* host = Host();
    // Qt also answers false while an ancestor is hidden, unlike the isHidden test in ShowWindow.
    return host && host->Widget()->isVisible();
}

BOOL CWnd::IsWindowEnabled() const
{
    WindowHost* host = Host();
    // A disabled ancestor makes this false as well, since Qt passes the disabled state down.
    return host && host->Widget()->isEnabled();
}

// Returns whether the window was disabled before, not whether the call succeeded.
BOOL CWnd::EnableWindow(BOOL bEnable)
{
    WindowHost* host = Host();
    if (!host)
        return FALSE;
    QWidget* widget = host->Widget();
    const bool wasDisabled = !widget->isEnabled();
    // If the state is already the wanted one, nothing is set and no WM_ENABLE goes out.
    if (wasDisabled == !bEnable)
        return wasDisabled;
    widget->setEnabled(bEnable != FALSE);
    // Sent after the change, so a handler that asks for the state sees the new one.
    SendMessage(WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Returns the earlier visibility. WM_SHOWWINDOW goes out before the widget changes, and only if
// the command turns a hidden window into a shown one or the reverse.
BOOL CWnd::ShowWindow(int nCmdShow)
{
    WindowHost* host = Host();
    if (!host)
        return FALSE;
    QWidget* widget = host->Widget();
    const bool wasVisible = !widget->isHidden();
    const bool show = nCmdShow != SW_HIDE;
    if (show != wasVisible)
        SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // The handler of WM_SHOWWINDOW may have destroyed the window, so the host is looked up again
    // before anything else is touched.
    if (!(host = Host()))
        return wasVisible;
    const bool activate = nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWMINNOACTIVE &&
                          nCmdShow != SW_HIDE && !host->IsChildWindow();
    // Must be set before the show calls below, because Qt consults it when the window appears.
    widget->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    switch (nCmdShow) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        // Qt's maximized state is meant for top-level windows, so a child is stretched over its
        // parent instead. The flag in the host records this for IsZoomed.
        if (host->IsChildWindow()) {
            host->maximized = true;
            widget->setGeometry(widget->parentWidget()->rect());
            widget->show();
        } else {
            widget->showMaximized();
        }
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        // A child has no minimized form here and is hidden instead.
        if (host->IsChildWindow())
            widget->hide();
        else
            widget->showMinimized();
        break;
    case SW_RESTORE:
        host->maximized = false;
        widget->showNormal();
        break;
    default:
        widget->show();
        break;
    }
    // Children never get here with activate set, so showing a child does not change its place
    // among its siblings.
    if (activate && widget->isVisible())
        RaiseTopLevel(widget);
    return wasVisible;
}

BOOL CWnd::IsIconic() const
{
    WindowHost* host = Host();
    return host && host->Widget()->isMinimized();
}

BOOL CWnd::IsZoomed() const
{
    WindowHost* host = Host();
    // The widget's state covers top-level windows, the host's flag the children that ShowWindow
    // stretched.
    return host && (host->Widget()->isMaximized() || host->maximized);
}

// Applies position and size first, then the z-order, and visibility last, so a window that is
// being shown appears in its final place.
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags)
{
    WindowHost* host = HostFromHandle(hWnd);
    if (!host)
        return FALSE;
    QWidget* widget = host->Widget();
    const bool move = !(uFlags & SWP_NOMOVE);
    const bool resize = !(uFlags & SWP_NOSIZE);
    if (host->IsChildWindow()) {
        const QPoint position = move ? QPoint(x, y) : widget->pos();
        // Negative sizes are taken as zero, so a layout that runs out of room with a width of -5
        // gives an empty child.
        const QSize size = resize ? QSize(std::max(0, cx), std::max(0, cy)) : widget->size();
        widget->setGeometry(QRect(position, size));
    } else {
        SetOuterGeometry(*host, x, y, cx, cy, move, resize);
    }
    if (!(uFlags & SWP_NOZORDER))
        ApplyZOrder(*host, hWndInsertAfter);
    CWnd* window = CWnd::FromHandle(hWnd);
    // Goes through CWnd::ShowWindow so that the window gets its WM_SHOWWINDOW. SWP_NOACTIVATE
    // matters only here, in choosing the show command.
    if ((uFlags & SWP_SHOWWINDOW) && window)
        window->ShowWindow((uFlags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    // Tested after the show flag, so with both flags set the window ends up hidden.
    if ((uFlags & SWP_HIDEWINDOW) && window)
        window->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL)
{
    return SetWindowPos(hWnd, nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    return WithWindow(hWnd, [&](CWnd& window) { window.GetClientRect(lpRect); });
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    return WithWindow(hWnd, [&](CWnd& window) { window.GetWindowRect(lpRect); });
}

BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint)
{
    return WithWindow(hWnd, [&](CWnd& window) { window.ScreenToClient(lpPoint); });
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint)
{
    return WithWindow(hWnd, [&](CWnd& window) { window.ClientToScreen(lpPoint); });
}

BOOL IsWindowVisible(HWND hWnd)
{
    return FromWindow(hWnd, FALSE, [](CWnd& window) { return window.IsWindowVisible(); });
}

BOOL IsWindowEnabled(HWND hWnd)
{
    return FromWindow(hWnd, FALSE, [](CWnd& window) { return window.IsWindowEnabled(); });
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    return FromWindow(hWnd, FALSE, [&](CWnd& window) { return window.EnableWindow(bEnable); });
}

BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    return FromWindow(hWnd, FALSE, [&](CWnd& window) { return window.ShowWindow(nCmdShow); });
}

// The climb past disabled widgets stops at the top-level window, which is returned even if it is
// disabled itself. A point over no widget of this application gives null.
HWND WindowFromPoint(POINT point)
{
    QWidget* widget = QApplication::widgetAt(QPoint(point.x, point.y));
    // A disabled window does not take the mouse: the point belongs to its parent.
    while (widget && !widget->isEnabled() && !widget->isWindow())
        widget = widget->parentWidget();
    WindowHost* host = HostFromWidget(widget);
    return host ? host->Handle() : nullptr;
}

BOOL SetForegroundWindow(HWND hWnd)
{
    // Given a child, it is the enclosing top-level window that comes to the front.
    WindowHost* host = HostFromHandle(TopLevelOf(hWnd));
    if (!host)
        return FALSE;
    RaiseTopLevel(host->Widget());
    return TRUE;
}

HWND GetForegroundWindow()
{
    // Qt knows only this application's windows, so the result is null while another program is
    // active.
    WindowHost* host = HostFromWidget(QApplication::activeWindow());
    return host ? host->Handle() : nullptr;
}

HWND GetActiveWindow()
{
    // The active and the foreground window are one and the same here.
    return GetForegroundWindow();
}
