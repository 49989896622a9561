/*
 * Keeps a window's retained image current in two phases. Invalidation only collects regions, for
 * the window and for the children lying in them, and asks Qt for an update. Painting later turns
 * the collected region into WM_ERASEBKGND and WM_PAINT. ShowSurface merely copies the image, so
 * PaintPendingSurface has to run first if the pixels are to be fresh.
 */
#include "platform/ui/SurfacePaint.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/ui/DispatchContext.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowHost.h"

namespace {

// The parent's current pixels under the child: what the screen shows there
// once the parent has painted (parents do not clip their children).
void CopyParentPixels(WindowHost& host, const QRegion& region)
{
    QWidget* widget = host.Widget();
    if (!host.IsChildWindow() || !widget->parentWidget())
        return;
    WindowHost* parent = HostFromWidget(widget->parentWidget());
    QPainter painter(&host.surface.image);
    painter.setClipRegion(region);
    if (!parent || !parent->UsesSurface()) {
        // There is no parent image to copy here, so the parent's palette colour stands in for it.
        painter.fillRect(widget->rect(), widget->parentWidget()->palette().window());
        return;
    }
    // The parent has to be current before its pixels are taken; this can climb through several
    // ancestors, each refilling from its own parent.
    PaintPendingSurface(*parent);
    // A 100x40 child at (30, 20) takes the parent's pixels from (30, 20) and puts them at its own
    // (0, 0).
    const QPoint offset = widget->mapTo(parent->Widget(), QPoint(0, 0));
    painter.drawImage(QPoint(0, 0), parent->surface.image, QRect(offset, widget->size()));
}

}  // namespace

void PaintPendingSurface(WindowHost& host)
{
    RetainedSurface& surface = host.surface;
    surface.Resize(host.Widget()->size());
    // A handler that asks for painting while this window is being painted is turned back here,
    // which stops the recursion.
    if (surface.painting || surface.needsPaint.isEmpty())
        return;
    // Taken and cleared before any handler runs, so the clearing cannot wipe what a handler
    // invalidates meanwhile.
    const QRegion dirty = surface.needsPaint;
    surface.needsPaint = QRegion();
    const QRegion refill = surface.fromParent.intersected(dirty);
    surface.fromParent -= dirty;
    if (!refill.isEmpty())
        CopyParentPixels(host, refill);
    const bool erase = surface.erase;
    surface.erase = false;
    surface.painting = true;
    surface.paintRegion = dirty;
    if (erase) {
        ScopedWindowDC dc(host.Handle(), true);
        DispatchToWindow(host, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Handle()), 0);
    }
    // The erase handler may have closed the window.
    if (host.IsLive())
        DispatchToWindow(host, WM_PAINT, 0, 0);
    surface.painting = false;
    surface.paintRegion = QRegion();
}

void ShowSurface(WindowHost& host, const QPaintEvent& event)
{
    QPainter painter(host.Widget());
    for (const QRect& rect : event.region())
        painter.drawImage(rect.topLeft(), host.surface.image, rect);
}

void InvalidateWindowRegion(WindowHost& host, const QRegion& region, bool erase)
{
    QWidget* widget = host.Widget();
    const QRegion inside = region.intersected(widget->rect());
    if (inside.isEmpty())
        return;
    if (host.UsesSurface())
        host.surface.Invalidate(inside, erase);
    if (!(host.style & WS_CLIPCHILDREN)) {
        for (WindowHost* child : ChildHosts(host)) {
            QWidget* childWidget = child->Widget();
            if (childWidget->isHidden())
                continue;
            // In child coordinates: for a 50x50 child at (10, 10), a dirty 30x30 square at the
            // origin becomes 20x20 at (0, 0).
            const QRegion under = inside.intersected(childWidget->geometry()).translated(-childWidget->pos());
            if (under.isEmpty())
                continue;
            child->surface.fromParent += under;
            InvalidateWindowRegion(*child, under, true);
        }
    }
    widget->update(inside);
}

void InvalidateWholeWindow(WindowHost& host)
{
    InvalidateWindowRegion(host, QRegion(host.Widget()->rect()), true);
}
