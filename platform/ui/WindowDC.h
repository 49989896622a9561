#pragma once
// The window functions that hand out device contexts: BeginPaint / EndPaint
// during WM_PAINT, GetDC / ReleaseDC at any time.

#include "platform/ui/GdiTypes.h"
#include "platform/ui/UiTypes.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
HDC GetDC(HWND hWnd);
// The layer draws no window frames: the window's context is its client context.
HDC GetWindowDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);
int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw);

class CDrawingLog;
// Every context on the window writes what it draws to the log (null: none).
void SetWindowDrawingLog(HWND hWnd, CDrawingLog* log);

class CDC;
class CWnd;

// A client context on a window for the layer's own use (colour requests,
// background erasing, owner drawing); freed when the object goes.
class ScopedWindowDC {
public:
    ScopedWindowDC(HWND hwnd, bool forPaint);
    ~ScopedWindowDC();
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    HDC Handle() const { return m_dc; }
    CDC* Object() const;

private:
    HDC m_dc;
};
