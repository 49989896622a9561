/*
 * Opens and closes device contexts on windows, all of them made by CreateWindowDC and freed by
 * DeleteDC. The forPaint flag decides whether a context is limited to the region being painted or
 * covers the client area. A separate table maps windows to drawing logs, which CreateWindowDC
 * consults for each new context.
 */
#include "platform/ui/WindowDC.h"

#include <mutex>
#include <unordered_map>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/HandleCalls.h"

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
    // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
    // itself: left 10 and width 20 give 30 here, where right() would give 29.
    lpPaint->rcPaint = RECT{bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()};
    // The background was erased (WM_ERASEBKGND) before WM_PAINT was sent.
    lpPaint->fErase = FALSE;
    return lpPaint->hdc;
}

// The context is found through lpPaint alone, so it must be the structure that BeginPaint filled.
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

HDC GetWindowDC(HWND hWnd)
{
    return GetDC(hWnd);
}

int ReleaseDC(HWND, HDC hDC)
{
    return hDC && DeleteDC(hDC) ? 1 : 0;
}

int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw)
{
    // The window keeps a copy of the shape; the handle stays with whoever
    // holds it, so that it may still be selected or deleted afterwards.
    SetWindowRegion(hRgn ? DataOf(hRgn)->region : QRegion(), bRedraw);
    return m_hWnd ? 1 : 0;
}

int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw)
{
    return FromWindow(hWnd, 0, [&](CWnd& window) { return window.SetWindowRgn(hRgn, bRedraw); });
}

namespace {

std::mutex g_logMutex;
// The logs are not owned: whoever sets one must remove it before destroying it. A context takes
// its log when it is created, so a later change does not reach contexts already open.
std::unordered_map<HWND, CDrawingLog*> g_logs;

}  // namespace

void SetWindowDrawingLog(HWND hWnd, CDrawingLog* log)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (log)
        g_logs[hWnd] = log;
    else
        g_logs.erase(hWnd);
}

CDrawingLog* WindowDrawingLog(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    const auto found = g_logs.find(hWnd);
    return found == g_logs.end() ? nullptr : found->second;
}

ScopedWindowDC::ScopedWindowDC(HWND hwnd, bool forPaint) : m_dc(CreateWindowDC(hwnd, forPaint)) {}

ScopedWindowDC::~ScopedWindowDC()
{
    if (m_dc)
        DeleteDC(m_dc);
}

CDC* ScopedWindowDC::Object() const
{
    // The destructor deletes the context behind this object, so it must not be used after the
    // ScopedWindowDC is gone.
    return m_dc ? CDC::FromHandle(m_dc) : nullptr;
}
