// CWnd: invalidation, updating, window regions and the retained surface.

#include "platform/ui/Wnd.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/ui/HandleCalls.h"
#include "platform/ui/SurfacePaint.h"
#include "platform/ui/WindowHost.h"

namespace {

QRegion RegionOf(const WindowHost& host, LPCRECT rect)
{
    if (!rect)
        return QRegion(host.Widget()->rect());
    // RECT excludes its right and bottom edges, so the region is built from a size: {10, 20, 30,
    // 50} covers 20 by 30 pixels. A QRect made from two corner points would include the last row
    // and column.
    return QRegion(QRect(QPoint(rect->left, rect->top), QSize(rect->right - rect->left, rect->bottom - rect->top)));
}

const QRegion& EmptyRegion()
{
    // Static because PaintRegion returns a reference, which must still be valid after the call.
    static const QRegion empty;
    return empty;
}

}  // namespace

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    if (WindowHost* host = Host())
        InvalidateWindowRegion(*host, RegionOf(*host, lpRect), bErase != FALSE);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    if (WindowHost* host = Host())
        host->surface.needsPaint -= RegionOf(*host, lpRect);
}

// Paints now instead of waiting for the event loop. The painting check stops a paint handler that
// calls this from starting a second paint inside the first.
void CWnd::UpdateWindow()
{
    WindowHost* host = Host();
    // A hidden window has nothing on screen to bring up to date: it paints
    // when it is shown.
    if (!host || host->surface.painting || !host->Widget()->isVisible())
        return;
    // The surface is brought up to date first, so that the repaint below shows the new content.
    if (host->UsesSurface())
        PaintPendingSurface(*host);
    host->Widget()->repaint();
}

// The order matters: an area invalidated by this call is already pending when RDW_UPDATENOW paints
// it. The region argument is ignored, and only the rectangle counts.
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, void*, UINT flags)
{
    WindowHost* host = Host();
    if (!host)
        return FALSE;
    if (flags & RDW_INVALIDATE)
        InvalidateRect(lpRectUpdate, (flags & RDW_ERASE) != 0);
    if (flags & RDW_VALIDATE)
        ValidateRect(lpRectUpdate);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
        UpdateWindow();
    return TRUE;
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL)
{
    WindowHost* host = Host();
    const QRect bounds = host ? host->surface.needsPaint.boundingRect() : QRect();
    // Right and bottom are left plus width and top plus height, since QRect::right() is one less
    // than the exclusive edge that RECT uses. With nothing pending, the result is an empty
    // rectangle and FALSE.
    if (lpRect)
        *lpRect = RECT{bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()};
    return !bounds.isEmpty();
}

void CWnd::SetWindowRegion(const QRegion& region, BOOL bRedraw)
{
    WindowHost* host = Host();
    if (!host)
        return;
    // An empty region removes the shape and gives back the full rectangle; it does not hide the
    // window.
    if (region.isEmpty())
        host->Widget()->clearMask();
    else
        host->Widget()->setMask(region);
    if (bRedraw)
        Invalidate(TRUE);
}

// Matches the image to the widget's current size before returning it. Without a window the caller
// gets a shared null image, so the reference can be used but has no pixels.
QImage& CWnd::Surface()
{
    static QImage none;
    WindowHost* host = Host();
    if (!host)
        return none;
    host->RequestSurface();
    host->surface.Resize(host->Widget()->size());
    return host->surface.image;
}

// Holds an area only while the surface is being painted. At other times it is empty, and PaintRect
// is then empty too.
const QRegion& CWnd::PaintRegion() const
{
    WindowHost* host = Host();
    return host && host->surface.painting ? host->surface.paintRegion : EmptyRegion();
}

CRect CWnd::PaintRect() const
{
    const QRect bounds = PaintRegion().boundingRect();
    return CRect(bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height());
}

// Schedules a copy to the screen and leaves needsPaint alone, so pixels already drawn into the
// surface are shown without being marked for painting again.
void CWnd::PresentSurface(const CRect& rect)
{
    if (WindowHost* host = Host())
        host->Widget()->update(QRect(QPoint(rect.left, rect.top), QSize(rect.Width(), rect.Height())));
}

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase)
{
    return WithWindow(hWnd, [&](CWnd& window) { window.InvalidateRect(lpRect, bErase); });
}

BOOL UpdateWindow(HWND hWnd)
{
    return WithWindow(hWnd, [](CWnd& window) { window.UpdateWindow(); });
}
