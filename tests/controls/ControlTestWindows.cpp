#include "tests/controls/ControlTestWindows.h"

#include <QCoreApplication>

#include "controls/BitmapSlider.h"
#include "platform/ui/CPaintDC.h"

BEGIN_MESSAGE_MAP(RecordingParent, CWnd)
    ON_MESSAGE(WM_SLIDER_MOVING, OnSliderMoving)
    ON_MESSAGE(WM_SLIDER_MOVED, OnSliderMoved)
END_MESSAGE_MAP()

void RecordingParent::Open(int width, int height)
{
    CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 100, 100, width, height, nullptr, nullptr);
    ProcessEvents();
}

LRESULT RecordingParent::OnSliderMoving(WPARAM wParam, LPARAM lParam)
{
    received.push_back({WM_SLIDER_MOVING, wParam, lParam});
    return 0;
}

LRESULT RecordingParent::OnSliderMoved(WPARAM wParam, LPARAM lParam)
{
    received.push_back({WM_SLIDER_MOVED, wParam, lParam});
    return 0;
}

std::ostream& operator<<(std::ostream& out, const PostedMessage& message)
{
    return out << "message " << message.message << " (" << message.wParam << ", " << message.lParam << ")";
}

void ProcessEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void PaintNow(CWnd& window)
{
    window.UpdateWindow();
}

CDrawingLog PaintLogged(CWnd& window)
{
    CDrawingLog log;
    SetWindowDrawingLog(window.m_hWnd, &log);
    window.Invalidate();
    PaintNow(window);
    SetWindowDrawingLog(window.m_hWnd, nullptr);
    return log;
}

COLORREF PixelAt(CWnd& window, int x, int y)
{
    CClientDC dc(&window);
    return dc.GetPixel(x, y);
}

std::vector<COLORREF> PictureOf(CWnd& window)
{
    CRect client;
    window.GetClientRect(&client);
    std::vector<COLORREF> picture;
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            picture.push_back(PixelAt(window, x, y));
    return picture;
}
