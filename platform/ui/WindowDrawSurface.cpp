#include "platform/ui/WindowDrawSurface.h"

#include "platform/ui/DeviceContext.h"
#include "platform/ui/WindowHost.h"

WindowDrawSurface::WindowDrawSurface(HWND hwnd, bool forPaint) : m_hwnd(hwnd), m_forPaint(forPaint)
{
    if (WindowHost* host = HostFromHandle(hwnd); host && forPaint)
        m_paintRegion = host->surface.paintRegion;
}

QImage* WindowDrawSurface::Image()
{
    WindowHost* host = HostFromHandle(m_hwnd);
    if (!host)
        return nullptr;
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
    return m_forPaint ? m_paintRegion : QRegion(Bounds());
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
