#pragma once
// The retained picture of a window that paints itself: what the screen shows
// of its client area. WM_PAINT and the controls' drawing "at once" both draw
// into it; the widget only copies it to the screen. As on Windows, a window
// whose parent repaints beneath it starts from the parent's fresh pixels.

#include <QImage>
#include <QRegion>

struct RetainedSurface {
    QImage image;         // Format_RGB32, client size
    QRegion needsPaint;   // invalidated, waiting for WM_PAINT
    QRegion fromParent;   // to be refilled from the parent's pixels before painting
    bool erase = false;   // WM_ERASEBKGND due before the next WM_PAINT
    QRegion paintRegion;  // the area of the WM_PAINT being handled
    bool painting = false;

    // Resizes the picture, keeping what fits; the new area waits for its paint.
    void Resize(const QSize& size);
    void Invalidate(const QRegion& region, bool eraseFirst);
};
