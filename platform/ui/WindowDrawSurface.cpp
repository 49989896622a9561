#include "platform/ui/WindowDrawSurface.h"

#include "platform/ui/DeviceContext.h"
#include "platform/ui/WindowHost.h"

WindowDrawSurface::WindowDrawSurface(HWND hwnd, bool forPaint) : m_hwnd(hwnd), m_forPaint(forPaint)
{
    if (WindowHost* host = HostFromHandle(hwnd); host && forPaint)
        m_paintRegion = host->surface.paintRegion;
}

// As on Windows, a window that is not on screen has nothing to draw on:
// showing it repaints it whole from its parent's pixels, so drawing at once
// into a hidden window would be thrown away. A hidden window that is painted
// all the same (a picture taken of it) draws as usual.
bool WindowDrawSurface::OffScreen(const WindowHost& host) const
{
    return !m_forPaint && !host.surface.painting && !host.Widget()->isVisible();
}

QImage* WindowDrawSurface::Image()
{
    WindowHost* host = HostFromHandle(m_hwnd);
    if (!host)
        return nullptr;
    if (OffScreen(*host)) {
        // What it would have drawn waits for its next paint, and the window
        // shows its surface as one that was drawn on.
        host->RequestSurface();
        if (!host->surface.image.isNull()) {
            host->surface.fromParent += host->Widget()->rect();
            host->surface.Invalidate(host->Widget()->rect(), true);
        }
        return nullptr;
    }
    host->surface.Resize(host->Widget()->size());
    return &host->surface.image;
}

QRect WindowDrawSurface::Bounds() const
{
    WindowHost* host = HostFromHandle(m_hwnd);
    return host ? host->Widget()->rect() : QRect();
}

QRegion WindowDrawSurface::Visible() const
{
    if (m_forPaint)
        return m_paintRegion;
    const WindowHost* host = HostFromHandle(m_hwnd);
    return host && !OffScreen(*host) ? QRegion(host->Widget()->rect()) : QRegion();
}

void WindowDrawSurface::Changed(const QRect& area)
{
    WindowHost* host = HostFromHandle(m_hwnd);
    if (!host || area.isEmpty())
        return;
    // A window that is drawn on shows its surface from now on; a paint
    // context's drawing is shown when the paint ends.
    host->RequestSurface();
    if (!m_forPaint)
        host->Widget()->update(area);
}

HDC CreateWindowDC(HWND hwnd, bool forPaint)
{
    if (!HostFromHandle(hwnd))
        return nullptr;
    auto* dc = new DeviceContext(std::make_shared<WindowDrawSurface>(hwnd, forPaint));
    dc->log = WindowDrawingLog(hwnd);
    return dc;
}
