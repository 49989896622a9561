#include "platform/ui/WindowDC.h"

#include <mutex>
#include <unordered_map>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/HandleCalls.h"
#include "platform/ui/WindowContext.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CClientDC)

namespace {

std::mutex g_logMutex;
std::unordered_map<HWND, CDrawingLog*> g_logs;

CDrawingLog* LogOf(HWND window)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    const auto found = g_logs.find(window);
    return found == g_logs.end() ? nullptr : found->second;
}

// A window's retained surface. The window is found by its handle at every
// use, so a context that outlives its window draws nothing.
class WindowSurface : public DrawSurface {
public:
    WindowSurface(HWND window, WindowContextKind kind) : m_window(window), m_kind(kind)
    {
        if (CWnd* owner = CWnd::FromHandle(window))
            m_paintArea = owner->PaintRegion();
    }

    QImage* Image() override
    {
        CWnd* window = CWnd::FromHandle(m_window);
        return window ? &window->Surface() : nullptr;
    }

    QRect Bounds() const override
    {
        CWnd* window = CWnd::FromHandle(m_window);
        return window ? window->Surface().rect() : QRect();
    }

    QRegion Visible() const override
    {
        return m_kind == WindowContextKind::Paint ? m_paintArea.intersected(Bounds()) : QRegion(Bounds());
    }

    // A paint context's pixels go to the screen with the paint; a client
    // context's are shown now.
    void Changed(const QRect& area) override
    {
        CWnd* window = CWnd::FromHandle(m_window);
        if (m_kind == WindowContextKind::Client && window)
            window->PresentSurface(CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height()));
    }

private:
    HWND m_window;
    WindowContextKind m_kind;
    QRegion m_paintArea;
};

}  // namespace

HDC OpenWindowContext(CWnd& window, WindowContextKind kind)
{
    if (!window.m_hWnd)
        return nullptr;
    auto* dc = new DeviceContext(std::make_shared<WindowSurface>(window.m_hWnd, kind));
    dc->log = LogOf(window.m_hWnd);
    return dc;
}

void CloseWindowContext(HDC dc)
{
    delete dc;  // shows what it drew on the way out
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr)
{
    if (!window)
        return;
    AttachNew(OpenWindowContext(*window, WindowContextKind::Paint));
    m_ps.hdc = m_hDC;
    m_ps.rcPaint = window->PaintRect();
}

CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr)
{
    if (window)
        AttachNew(OpenWindowContext(*window, WindowContextKind::Client));
}

CClientDC::~CClientDC() = default;

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(OpenWindowContext(*this, WindowContextKind::Client));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC || !pDC->m_hDC || pDC->m_hDC->owner)
        return 0;
    CloseWindowContext(pDC->m_hDC);
    return 1;
}

int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw)
{
    // The window keeps a copy of the shape; the handle stays with whoever
    // holds it, so that it may still be selected or deleted afterwards.
    SetWindowRegion(hRgn ? DataOf(hRgn)->region : QRegion(), bRedraw);
    return m_hWnd ? 1 : 0;
}

HDC GetDC(HWND window)
{
    CWnd* owner = CWnd::FromHandle(window);
    return owner ? OpenWindowContext(*owner, WindowContextKind::Client) : nullptr;
}

HDC GetWindowDC(HWND window)
{
    return GetDC(window);
}

int ReleaseDC(HWND /*window*/, HDC dc)
{
    if (!dc || dc->owner)
        return 0;
    CloseWindowContext(dc);
    return 1;
}

int SetWindowRgn(HWND window, HRGN region, BOOL redraw)
{
    return FromWindow(window, 0, [&](CWnd& owner) { return owner.SetWindowRgn(region, redraw); });
}

void SetWindowDrawingLog(HWND window, CDrawingLog* log)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (log)
        g_logs[window] = log;
    else
        g_logs.erase(window);
}
