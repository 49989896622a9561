#pragma once
// Device contexts on windows: what they draw on is the window's retained
// surface. A paint context (BeginPaint, during WM_PAINT) may touch only the
// update region, and the window shows its drawing once WM_PAINT is over; a
// client context (GetDC) may touch the whole client area, and what it draws
// is shown when it is released.

#include <memory>

#include "platform/ui/DrawSurface.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/UiTypes.h"

class WindowHost;

class WindowDrawSurface : public DrawSurface {
public:
    WindowDrawSurface(HWND hwnd, bool forPaint);
    QImage* Image() override;
    QRect Bounds() const override;
    QRegion Visible() const override;
    void Changed(const QRect& area) override;

private:
    bool OffScreen(const WindowHost& host) const;

    HWND m_hwnd;
    bool m_forPaint;
    QRegion m_paintRegion;
};

// A new context on the window's surface (null without a window); DeleteDC frees it.
HDC CreateWindowDC(HWND hwnd, bool forPaint);
// The log SetWindowDrawingLog gave the window, or null.
class CDrawingLog;
CDrawingLog* WindowDrawingLog(HWND hwnd);
