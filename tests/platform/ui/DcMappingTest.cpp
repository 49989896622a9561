/*
 * Checks how a context turns logical coordinates into pixels and what its clip lets through. The
 * tests set an origin, a mapping mode or a clip region, draw or convert points, and compare with
 * device pixels read through Canvas, which is not affected by those settings. Saving and restoring
 * must bring the whole state back, and conversions follow the resolution of 96 dots per inch.
 */
#include <gtest/gtest.h>

#include "platform/ui/CDC.h"
#include "tests/platform/ui/Canvas.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

TEST(DcMapping, TheWindowOriginShiftsLogicalCoordinates)
{
    Canvas canvas(10, 10, kWhite);
    EXPECT_EQ(canvas.dc.SetWindowOrg(20, 30), CPoint(0, 0));
    // With the origin at (20, 30), logical (21, 32) is device (1, 2), so the two pixels land in
    // columns 1 and 2 of row 2.
    canvas.dc.FillSolidRect(21, 32, 2, 1, kBlack);
    EXPECT_EQ(canvas.Row(2, kBlack), ".##.......");
    EXPECT_EQ(canvas.dc.GetPixel(22, 32), kBlack);
    POINT p{25, 35};
    canvas.dc.LPtoDP(&p);
    EXPECT_EQ(CPoint(p), CPoint(5, 5));
    canvas.dc.DPtoLP(&p);
    EXPECT_EQ(CPoint(p), CPoint(25, 35));
    RECT box{};
    // The clip box comes back in logical coordinates: the 10 by 10 bitmap starts at the origin and
    // ends at (30, 40).
    EXPECT_EQ(canvas.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(CRect(box), CRect(20, 30, 30, 40));
}

TEST(DcMapping, AnOffscreenBufferAtTheTargetsLogicalCoordinatesLandsWhereDirectDrawingWould)
{
    // The off-screen pattern of the program's buffered controls: a memory
    // context over a rectangle of the target, its window origin at the
    // rectangle's corner, copied out with one block transfer.
    Canvas direct(12, 12, kWhite), buffered(12, 12, kWhite);
    // Both targets get a shifted origin, so a buffer that mixed up logical and device coordinates
    // would land in the wrong place.
    for (Canvas* target : {&direct, &buffered})
        target->dc.SetWindowOrg(-2, -1);
    const CRect area(3, 2, 9, 8);
    direct.dc.Rectangle(4, 3, 8, 6);

    CDC memory;
    memory.CreateCompatibleDC(&buffered.dc);
    CBitmap pixels;
    pixels.CreateCompatibleBitmap(&buffered.dc, area.Width(), area.Height());
    CBitmap* previous = memory.SelectObject(&pixels);
    // Makes logical (3, 2) the first pixel of the 6 by 6 bitmap, so the same drawing call serves
    // both contexts without adjusting its coordinates.
    memory.SetWindowOrg(area.left, area.top);
    // The target's present content is fetched first, because the copy back replaces the whole
    // area, including what the rectangle leaves unpainted.
    memory.BitBlt(area.left, area.top, area.Width(), area.Height(), &buffered.dc, area.left, area.top, SRCCOPY);
    memory.Rectangle(4, 3, 8, 6);
    buffered.dc.BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, area.left, area.top, SRCCOPY);
    // The bitmap was declared after the context and is destroyed before it, so it must be
    // deselected by then.
    memory.SelectObject(previous);

    EXPECT_EQ(buffered.Pixels(), direct.Pixels());
}

TEST(DcMapping, ClipRegionsLimitDrawing)
{
    Canvas canvas(8, 4, kWhite);
    CRgn left, right, both;
    left.CreateRectRgn(0, 0, 2, 4);
    right.CreateRectRgn(6, 1, 8, 3);
    // CombineRgn stores its result in an existing region, so an empty one is created to receive
    // it.
    both.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(both.CombineRgn(&left, &right, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(canvas.dc.SelectClipRgn(&both), COMPLEXREGION);
    canvas.dc.FillSolidRect(0, 0, 8, 4, kBlack);
    EXPECT_EQ(canvas.Row(0, kBlack), "##......");
    EXPECT_EQ(canvas.Row(1, kBlack), "##....##");
    // Column 0 leaves the clip, while column 1 and the block at the right remain. The box around
    // them therefore starts at 1 and still ends at 8.
    EXPECT_EQ(canvas.dc.ExcludeClipRect(0, 0, 1, 4), COMPLEXREGION);
    EXPECT_EQ(canvas.dc.SetPixel(0, 0, RGB(1, 1, 1)), CLR_INVALID);
    RECT box{};
    canvas.dc.GetClipBox(&box);
    EXPECT_EQ(CRect(box), CRect(1, 0, 8, 4));

    // Intersecting can just narrow a clip. The old one has nothing in columns 3 and 4, so it is
    // dropped first.
    canvas.dc.SelectClipRgn(nullptr);
    canvas.dc.IntersectClipRect(3, 1, 5, 2);
    canvas.dc.FillSolidRect(0, 0, 8, 4, RGB(0, 0, 255));
    EXPECT_EQ(canvas.Row(1, RGB(0, 0, 255)), "...##...");
    EXPECT_EQ(canvas.Row(2, RGB(0, 0, 255)), "........");

    CRgn empty;
    empty.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(empty.CombineRgn(&left, &right, RGN_AND), NULLREGION);
    EXPECT_EQ(empty.CombineRgn(&left, nullptr, 99), ERROR);
}

TEST(DcMapping, RestoringAContextBringsBackItsObjectsModesAndClip)
{
    Canvas canvas(4, 4, kWhite);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    const int level = canvas.dc.SaveDC();
    EXPECT_EQ(level, 1);
    canvas.dc.SelectObject(&red);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(RGB(1, 2, 3));
    canvas.dc.SetWindowOrg(5, 5);
    canvas.dc.IntersectClipRect(5, 5, 6, 6);
    EXPECT_EQ(canvas.dc.SaveDC(), 2);
    canvas.dc.SetTextColor(RGB(4, 5, 6));
    // -1 undoes the latest save, so the text colour returns to the one set before the second
    // SaveDC and not to the initial one.
    EXPECT_TRUE(canvas.dc.RestoreDC(-1));
    EXPECT_EQ(canvas.dc.GetTextColor(), RGB(1, 2, 3));
    // Going back to the first level also deselects the red pen, which is destroyed before the
    // canvas.
    EXPECT_TRUE(canvas.dc.RestoreDC(level));
    EXPECT_EQ(canvas.dc.GetCurrentPen()->GetSafeHandle(), GetStockObject(BLACK_PEN));
    EXPECT_EQ(canvas.dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(canvas.dc.GetWindowOrg(), CPoint(0, 0));
    RECT box{};
    canvas.dc.GetClipBox(&box);
    EXPECT_EQ(CRect(box), CRect(0, 0, 4, 4));
    // Restoring a level uses it up, so level 1 no longer exists.
    EXPECT_FALSE(canvas.dc.RestoreDC(1));
}

TEST(DcMapping, MetricModesMapUnitsThroughTheResolution)
{
    Canvas canvas(10, 10, kWhite);
    canvas.dc.SetMapMode(MM_HIMETRIC);
    // Units are hundredths of a millimetre, 2540 to the inch, and y grows upwards, so -1270 maps
    // to 48 pixels down.
    POINT p{2540, -1270};  // one inch right, half an inch down
    canvas.dc.LPtoDP(&p);
    EXPECT_EQ(CPoint(p), CPoint(96, 48));
    canvas.dc.SetMapMode(MM_ANISOTROPIC);
    // 100 window units span 10 pixels across and 20 down, so 50 maps to 5 and 10.
    canvas.dc.SetWindowExt(100, 100);
    canvas.dc.SetViewportExt(10, 20);
    POINT q{50, 50};
    canvas.dc.LPtoDP(&q);
    EXPECT_EQ(CPoint(q), CPoint(5, 10));
    EXPECT_EQ(canvas.dc.GetDeviceCaps(LOGPIXELSY), 96);

    SIZE margin{1000, 2540};  // ten millimetres, one inch
    // The extents set above play no part here, just the resolution: 1000 * 96 / 2540 = 37.8,
    // rounded to 38. The way back gives 38 * 2540 / 96 = 1005, so a round trip need not return the
    // starting value.
    canvas.dc.HIMETRICtoDP(&margin);
    EXPECT_EQ(CSize(margin), CSize(38, 96));
    canvas.dc.DPtoHIMETRIC(&margin);
    EXPECT_EQ(CSize(margin), CSize(1005, 2540));
}
