#pragma once
// Device contexts on a window's retained surface, as objects: the paint
// context of WM_PAINT (clipped to the area being painted, shown with the
// paint), and the client context for drawing at once outside WM_PAINT,
// whose pixels the screen shows when the context goes.

#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"

class CWnd;

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd = nullptr;
};

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};

// The window's whole area; the layer draws no frame, so it is the client area.
class CWindowDC : public CClientDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* window) : CClientDC(window) {}
};
