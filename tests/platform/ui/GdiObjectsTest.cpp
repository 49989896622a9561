/*
 * Exercises pens, brushes, regions, bitmaps and fonts through their wrapper classes and their raw
 * handles. Selecting hands back the object selected before, which the tests put back or compare;
 * pixels read from a context show which object really drew. Other checks follow a handle as it
 * passes between wrappers and is deleted, and cover creation calls that must be refused. The last
 * test reads the fixed system colors and metrics.
 */
#include <gtest/gtest.h>

#include "platform/ui/BitmapProvider.h"
#include "platform/ui/CDC.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/SystemMetrics.h"
#include "tests/platform/ui/Canvas.h"
#include "tests/platform/ui/TestApplication.h"

TEST(GdiObjects, SelectingReturnsTheObjectSelectedBefore)
{
    Canvas canvas(4, 4, RGB(0, 0, 0));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* original = canvas.dc.SelectObject(&red);
    ASSERT_NE(original, nullptr);
    // The default pen belongs to the context and not to the test, so it is recognized by its
    // handle and not by the address of its wrapper.
    EXPECT_EQ(original->GetSafeHandle(), GetStockObject(BLACK_PEN));
    EXPECT_EQ(canvas.dc.SelectObject(&blue), &red);
    EXPECT_EQ(canvas.dc.SelectObject(original), &blue);
    EXPECT_EQ(canvas.dc.GetCurrentPen()->GetSafeHandle(), GetStockObject(BLACK_PEN));

    EXPECT_EQ(canvas.dc.GetCurrentBrush()->GetSafeHandle(), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(canvas.dc.GetCurrentFont()->GetSafeHandle(), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(canvas.dc.SelectStockObject(NULL_BRUSH)->GetSafeHandle(), GetStockObject(WHITE_BRUSH));
}

TEST(GdiObjects, AnObjectDeletedWhileSelectedStillDrawsAndCanBeSwappedOut)
{
    Canvas canvas(4, 1, RGB(0, 0, 0));
    CBrush* before = nullptr;
    {
        // The brush is destroyed at the end of this block while still selected, and the rectangle
        // below must still come out green.
        CBrush green(RGB(0, 255, 0));
        before = canvas.dc.SelectObject(&green);
    }
    const RECT all{0, 0, 4, 1};
    canvas.dc.SelectStockObject(NULL_PEN);
    canvas.dc.Rectangle(0, 0, 5, 2);  // the null pen fills one pixel less: 0..3 by 0..0
    EXPECT_EQ(canvas.At(3, 0), RGB(0, 255, 0));
    CBrush* gone = canvas.dc.SelectObject(before);
    ASSERT_NE(gone, nullptr);  // a stand-in for the orphaned brush, valid while the context lives
    EXPECT_EQ(canvas.dc.SelectObject(gone), before);
    canvas.dc.FillRect(&all, before);
    // The default brush is white, so this pixel changing from green to white proves that the old
    // brush is back in use.
    EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));
}

TEST(GdiObjects, DetachedHandlesLiveUntilDeleted)
{
    EnsureTestApplication();
    CRgn region;
    region.CreateRectRgn(0, 0, 10, 10);
    // The handle is copied first, because the region no longer holds it after Detach.
    HRGN handle = region;
    EXPECT_EQ(region.Detach(), handle);
    EXPECT_EQ(region.GetSafeHandle(), nullptr);
    EXPECT_TRUE(PtInRegion(handle, 5, 5));
    CRgn* standIn = CRgn::FromHandle(handle);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(HRGN(*standIn), handle);
    CRgn owner;
    EXPECT_TRUE(owner.Attach(handle));
    EXPECT_EQ(CRgn::FromHandle(handle), &owner);
    EXPECT_TRUE(DeleteObject(handle));
    // Deleting by the raw handle also empties the wrapper that owned it, so its destructor has
    // nothing left to delete.
    EXPECT_EQ(owner.GetSafeHandle(), nullptr);

    // Stock objects and system color brushes are shared by the whole program, so deleting them is
    // refused.
    EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_FALSE(DeleteObject(GetSysColorBrush(COLOR_BTNFACE)));
}

TEST(GdiObjects, BitmapsDescribeThemselvesAndLoadFromMonochromeBits)
{
    EnsureTestApplication();
    // The highest bit is the leftmost pixel: 0xA0 is 1010 0000 and 0x40 is 0100 0000, of which the
    // first three bits count. Padding to 16 bits gives the two bytes per row expected below.
    const unsigned char bits[] = {0xA0, 0x00, 0x40, 0x00};  // rows "1 0 1", "0 1 0", padded to 16 bits
    CBitmap mask;
    ASSERT_TRUE(mask.CreateBitmap(3, 2, 1, 1, bits));
    BITMAP description{};
    ASSERT_EQ(mask.GetBitmap(&description), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmWidth, 3);
    EXPECT_EQ(description.bmHeight, 2);
    EXPECT_EQ(description.bmBitsPixel, 1);
    EXPECT_EQ(description.bmWidthBytes, 2);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&mask);
    // A set bit reads as white and a clear one as black.
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 255, 255));
    // The bitmap is three pixels wide, so column 3 lies just outside it.
    EXPECT_EQ(dc.GetPixel(3, 0), CLR_INVALID);
    dc.SelectObject(previous);

    CBitmap refused;
    EXPECT_FALSE(refused.CreateBitmap(0, 5, 1, 32, nullptr));
    EXPECT_FALSE(refused.CreateBitmap(5, 5, 1, 24, nullptr));
    // An empty provider leaves LoadBitmap with no source, so it has to fail. The previous provider
    // is put back afterwards for the other tests.
    const BitmapProvider provider = SetBitmapProvider({});  // whatever an earlier test installed
    EXPECT_FALSE(refused.LoadBitmap(285));
    SetBitmapProvider(provider);
}

TEST(GdiObjects, PointFontsFollowTheContextsResolution)
{
    EnsureTestApplication();
    CFont screen;
    ASSERT_TRUE(screen.CreatePointFont(80, "MS Sans Serif"));
    LOGFONT description{};
    screen.GetLogFont(&description);
    EXPECT_EQ(description.lfHeight, -11);
    EXPECT_STREQ(description.lfFaceName, "MS Sans Serif");

    CFont bold;
    LOGFONT tenPoint{};
    tenPoint.lfHeight = 100;
    tenPoint.lfWeight = FW_BOLD;
    SetLogFontFace(tenPoint, "Arial");
    // Here lfHeight counts tenths of a point, not pixels: 100 is ten points, or 13 pixels at 96
    // dots per inch. The weight passes through unchanged.
    ASSERT_TRUE(bold.CreatePointFontIndirect(&tenPoint));
    bold.GetLogFont(&description);
    EXPECT_EQ(description.lfHeight, -13);
    EXPECT_EQ(description.lfWeight, FW_BOLD);
}

TEST(SysColors, TheClassicSchemeAndMetricsServeTheProgramsFallbacks)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    // An unknown index gives zero, which is also the value of black, so the color alone cannot
    // reveal a bad index.
    EXPECT_EQ(GetSysColor(99), 0u);
    ASSERT_NE(GetSysColorBrush(COLOR_MENU), nullptr);
    EXPECT_EQ(GetSysColorBrush(-1), nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CYBORDER), 1);
}
