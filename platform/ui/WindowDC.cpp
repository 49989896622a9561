#include "platform/ui/WindowDC.h"

#include "platform/ui/CDC.h"
#include "platform/ui/WindowDrawSurface.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    WindowHost* host = HostFromHandle(hWnd);
    if (!host || !lpPaint)
        return nullptr;
    const QRect bounds = host->surface.paintRegion.boundingRect();
    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = CreateWindowDC(hWnd, true);
    lpPaint->rcPaint = RECT{bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()};
    // The background was erased (WM_ERASEBKGND) before WM_PAINT was sent.
    lpPaint->fErase = FALSE;
    return lpPaint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* lpPaint)
{
    if (lpPaint && lpPaint->hdc)
        DeleteDC(lpPaint->hdc);
    return TRUE;
}

HDC GetDC(HWND hWnd)
{
    return CreateWindowDC(hWnd, false);
}

int ReleaseDC(HWND, HDC hDC)
{
    return hDC && DeleteDC(hDC) ? 1 : 0;
}

ScopedWindowDC::ScopedWindowDC(HWND hwnd, bool forPaint) : m_dc(CreateWindowDC(hwnd, forPaint)) {}

ScopedWindowDC::~ScopedWindowDC()
{
    if (m_dc)
        DeleteDC(m_dc);
}

CDC* ScopedWindowDC::Object() const
{
    return m_dc ? CDC::FromHandle(m_dc) : nullptr;
}
