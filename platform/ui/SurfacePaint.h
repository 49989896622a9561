#pragma once
// The paint path of windows that show a retained surface.

class QPaintEvent;
class WindowHost;

// Runs WM_ERASEBKGND (when due) and WM_PAINT for everything invalidated, so
// that the surface is current. Safe to call at any time on the UI thread.
void PaintPendingSurface(WindowHost& host);
// Copies the surface to the screen for a Qt paint event.
void ShowSurface(WindowHost& host, const QPaintEvent& event);
// Marks a region of the window for repainting; unless the window clips its
// children, the children there repaint too, from the parent's new pixels.
void InvalidateWindowRegion(WindowHost& host, const class QRegion& region, bool erase);
// The whole client area, erasing first.
void InvalidateWholeWindow(WindowHost& host);
