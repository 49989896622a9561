// Device contexts on windows draw into the retained surface: the paint
// context within the area being painted, the client context at once.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/ui/DrawingLog.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/WindowDC.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Both colours differ in red and in green, so one pixel tells which fill reached it.
const COLORREF kGreen = RGB(0, 200, 0);
const COLORREF kRed = RGB(220, 0, 0);

// Fills its whole client area on every WM_PAINT and keeps the rectangle it was asked to paint. A
// test can change color, invalidate a part and then see from the pixels how far the new fill got.
class PaintingWnd : public CWnd {
public:
    COLORREF color = kGreen;
    CRect lastPaint;

protected:
    afx_msg void OnPaint()
    {
        // BeginPaint runs in the constructor and EndPaint in the destructor, so rcPaint can be
        // read from here on.
        CPaintDC dc(this);
        lastPaint = dc.m_ps.rcPaint;
        CRect client;
        GetClientRect(&client);
        // The fill asks for the whole client area and not for rcPaint, so any limit seen in the
        // surface comes from the context's clipping.
        dc.FillSolidRect(&client, color);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintingWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// Paints through a client context during its paint, as owner-drawn buttons do.
class ClientPaintingWnd : public CWnd {
protected:
    afx_msg void OnPaint()
    {
        // Must outlive the client context below, so that the fill happens inside the paint; locals
        // are destroyed in reverse order, which ends the paint last.
        CPaintDC paint(this);
        CClientDC dc(this);
        dc.FillSolidRect(0, 0, 40, 30, kRed);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClientPaintingWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

COLORREF SurfaceAt(CWnd& window, int x, int y)
{
    // Reads the retained surface itself, without a grab. QRgb and COLORREF keep red and blue in
    // opposite places, so the channels are repacked before a comparison.
    const QRgb pixel = window.Surface().pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Takes the pixel from a grab of the widget, which renders it, and so also covers the way from the
// surface to the screen that SurfaceAt leaves out.
COLORREF ShownAt(CWnd& window, int x, int y)
{
    const QRgb pixel = WidgetOf(window)->grab().toImage().pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

}  // namespace

TEST(WindowDC, ThePaintContextDrawsOnlyTheAreaBeingPainted)
{
    PaintingWnd window;
    CreatePopup(window, 80, 50);
    // Relies on the first full paint having run by the time CreatePopup returns; without this
    // green the later checks would prove nothing.
    EXPECT_EQ(SurfaceAt(window, 40, 25), kGreen);
    window.color = kRed;
    // Right and bottom are exclusive: the part covers x 10 to 19 and y 10 to 14, so (19, 14) turns
    // red while (20, 14) stays green.
    CRect part(10, 10, 20, 15);
    window.InvalidateRect(&part, FALSE);
    // Runs the pending paint at once, so the checks need no turn of the event loop.
    window.UpdateWindow();
    EXPECT_EQ(window.lastPaint, part);
    EXPECT_EQ(SurfaceAt(window, 10, 10), kRed);
    EXPECT_EQ(SurfaceAt(window, 19, 14), kRed);
    EXPECT_EQ(SurfaceAt(window, 20, 14), kGreen);
    EXPECT_EQ(SurfaceAt(window, 40, 25), kGreen);
    EXPECT_EQ(ShownAt(window, 12, 12), kRed);
}

TEST(WindowDC, AClientContextDrawsAtOnceAndTheScreenShowsItWithoutAPaint)
{
    PaintingWnd window;
    CreatePopup(window, 80, 50);
    {
        CClientDC dc(&window);
        dc.FillSolidRect(30, 20, 5, 5, kRed);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
        RECT box{};
        dc.GetClipBox(&box);
        EXPECT_EQ(CRect(box), CRect(0, 0, 80, 50));
    }
    // color is still green, so a WM_PAINT here would wipe out the red square of x 30 to 34 and y
    // 20 to 24. Red at (32, 22) means the drawing was shown without one.
    ProcessEvents();
    EXPECT_EQ(ShownAt(window, 32, 22), kRed);
    EXPECT_EQ(ShownAt(window, 50, 22), kGreen);

    CDC* borrowed = window.GetDC();
    ASSERT_NE(borrowed, nullptr);
    borrowed->FillSolidRect(50, 20, 5, 5, kRed);
    // Gives back what GetDC lent; the pointer must not be used after this.
    EXPECT_EQ(window.ReleaseDC(borrowed), 1);
    ProcessEvents();
    EXPECT_EQ(ShownAt(window, 52, 22), kRed);
}

// As on Windows: a window off screen has nothing to draw on, and showing it
// paints it whole.
TEST(WindowDC, AClientContextOnAHiddenWindowDrawsNothingAndShowingItPaintsItWhole)
{
    PaintingWnd window;
    CreatePopup(window, 80, 50);
    window.ShowWindow(SW_HIDE);
    ProcessEvents();
    // Changed while the window is hidden, so red after SW_SHOW can come only from a new paint and
    // not from the old green surface.
    window.color = kRed;
    {
        CClientDC dc(&window);
        RECT box{};
        // An empty clip region is how the context says that there is nothing to draw on.
        EXPECT_EQ(dc.GetClipBox(&box), NULLREGION);
        dc.FillSolidRect(0, 0, 80, 50, RGB(0, 0, 255));
        EXPECT_EQ(dc.GetPixel(5, 5), CLR_INVALID);
    }
    window.ShowWindow(SW_SHOW);
    ProcessEvents();
    EXPECT_EQ(ShownAt(window, 5, 5), kRed);
    EXPECT_EQ(ShownAt(window, 70, 40), kRed);
}

// A picture taken of a hidden window paints it, and what its paint draws
// through a client context is in the picture (owner-drawn buttons draw so).
TEST(WindowDC, AHiddenWindowsOwnPaintDrawsThroughAClientContext)
{
    ClientPaintingWnd window;
    // Made without WS_VISIBLE and never shown, so the paint can only come from the grab in
    // ShownAt. The size of 40 by 30 is just what the handler fills.
    window.CreateEx(0, nullptr, "hidden", WS_POPUP, 100, 100, 40, 30, nullptr, nullptr);
    ProcessEvents();
    EXPECT_EQ(ShownAt(window, 20, 15), kRed);
}

TEST(WindowDC, AWindowsLogRecordsWhatItsContextsAndTheirBuffersDraw)
{
    PaintingWnd window;
    CreatePopup(window, 120, 60);
    CDrawingLog log;
    SetWindowDrawingLog(window.m_hWnd, &log);
    {
        CClientDC dc(&window);
        dc.TextOut(4, 5, CString("+20"));
        // An off-screen buffer over part of the window, as buffered controls draw.
        CDC buffer;
        buffer.CreateCompatibleDC(&dc);
        CBitmap pixels;
        pixels.CreateCompatibleBitmap(&dc, 50, 20);
        CBitmap* previous = buffer.SelectObject(&pixels);
        // Maps logical (35, 10) to the bitmap's pixel (0, 0). The text at logical (40, 12)
        // therefore lands on bitmap pixel (5, 2), and the copy to (35, 10) brings it to (40, 12)
        // in the window.
        buffer.SetWindowOrg(35, 10);
        buffer.TextOut(40, 12, CString("1K"));
        dc.BitBlt(35, 10, 50, 20, &buffer, 35, 10, SRCCOPY);
        // A bitmap must not be deleted while it is selected, and pixels is destroyed before
        // buffer, so the old bitmap goes back in first.
        buffer.SelectObject(previous);
    }
    // Detaches the log while both objects live; log is declared after window and would be
    // destroyed before it.
    SetWindowDrawingLog(window.m_hWnd, nullptr);
    ASSERT_NE(log.FindText("+20"), nullptr);
    EXPECT_EQ(log.FindText("+20")->rect.TopLeft(), CPoint(4, 5));
    ASSERT_NE(log.FindText("1K"), nullptr);
    EXPECT_EQ(log.FindText("1K")->rect.TopLeft(), CPoint(40, 12));
    // The copy is recorded after the buffer's text, so the blit is the last record.
    EXPECT_EQ(log.Records().back().kind, DrawKind::Blit);
}

TEST(WindowDC, AWindowRegionShapesTheWindowAndTheRegionStaysUsable)
{
    PaintingWnd parent, window;
    CreatePopup(parent, 60, 60);
    CreateChild(window, parent, CRect(5, 5, 45, 45), 100);
    CRgn left, right;
    left.CreateRectRgn(0, 0, 10, 40);
    right.CreateRectRgn(30, 0, 40, 40);
    // The result goes back into one of its sources. It holds two strips, x 0 to 9 and x 30 to 39,
    // with a gap between them, which is why selecting it later gives COMPLEXREGION.
    left.CombineRgn(&left, &right, RGN_OR);
    EXPECT_EQ(window.SetWindowRgn(left, TRUE), 1);
    EXPECT_EQ(WidgetOf(window)->mask(), QRegion(0, 0, 10, 40) + QRegion(30, 0, 10, 40));
    CClientDC dc(&window);
    // Uses left again after SetWindowRgn has had it, which Win32 would not allow with a raw handle
    // because the system then owns the region.
    EXPECT_EQ(dc.SelectClipRgn(&left), COMPLEXREGION);
    EXPECT_EQ(window.SetWindowRgn(nullptr, TRUE), 1);
    // An empty mask is Qt's way of saying that the widget has no shape of its own.
    EXPECT_TRUE(WidgetOf(window)->mask().isEmpty());
}

TEST(WindowDC, AContextOutlivingItsWindowDrawsNothing)
{
    // Held by pointer so that the window object can be deleted while dc, a plain local, still
    // exists.
    auto window = std::make_unique<PaintingWnd>();
    CreatePopup(*window, 40, 40);
    CClientDC dc(window.get());
    window->DestroyWindow();
    window.reset();
    EXPECT_FALSE(dc.TextOut(0, 0, CString("gone")));
    EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
}
