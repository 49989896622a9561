/*
 * Draws shapes through a CDC and compares the pixels they leave on a small Canvas, often as rows
 * of text in which '#' marks a pixel of the asked colour and '.' one of another. Every test makes
 * a Canvas of its own, so pens, brushes and modes chosen in one test do not reach the next. Many
 * expected values follow from the GDI rule that right and bottom edges and the end points of lines
 * are left out.
 */
#include <gtest/gtest.h>

#include "platform/ui/CDC.h"
#include "platform/ui/SysColors.h"
#include "tests/platform/ui/Canvas.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

}  // namespace

TEST(DcShapes, RectangleCoversLeftToRightMinusOneWithThePenInside)
{
    Canvas canvas(8, 6, kRed);
    // Right 6 and bottom 5 are exclusive: the outline covers columns 1 to 5 and rows 1 to 4, which
    // leaves columns 2 to 4 to the white brush.
    canvas.dc.Rectangle(1, 1, 6, 5);  // black pen, white brush
    EXPECT_EQ(canvas.Row(0, kBlack), "........");
    EXPECT_EQ(canvas.Row(1, kBlack), ".#####..");
    EXPECT_EQ(canvas.Row(2, kBlack), ".#...#..");
    EXPECT_EQ(canvas.Row(2, kWhite), "..###...");
    EXPECT_EQ(canvas.Row(4, kBlack), ".#####..");
    EXPECT_EQ(canvas.Row(5, kRed), "########");

    canvas.dc.SelectStockObject(NULL_PEN);
    canvas.dc.SelectStockObject(BLACK_BRUSH);
    // Paints over the first rectangle, whose outline would otherwise still show in column 5 and
    // row 4.
    canvas.dc.FillSolidRect(0, 0, 8, 6, kRed);
    canvas.dc.Rectangle(1, 1, 6, 5);  // without a pen, one pixel smaller
    EXPECT_EQ(canvas.Row(1, kBlack), ".####...");
    EXPECT_EQ(canvas.Row(3, kBlack), ".####...");
    EXPECT_EQ(canvas.Row(4, kBlack), "........");
}

TEST(DcShapes, LinesLeaveOutTheirEndPoint)
{
    const struct {
        POINT from, to;
        // The larger of the two axis distances, as a line sets one pixel for each step along its
        // longer axis: (1,5) to (7,1) spans 6 by 4 and gives 6.
        int expectedPixels;
        POINT missing;
    } cases[] = {
        {{1, 2}, {7, 2}, 6, {7, 2}},
        {{7, 3}, {1, 3}, 6, {1, 3}},
        {{2, 0}, {2, 5}, 5, {2, 5}},
        {{0, 0}, {6, 6}, 6, {6, 6}},
        {{6, 0}, {0, 6}, 6, {0, 6}},
        {{1, 5}, {7, 1}, 6, {7, 1}},
    };
    for (const auto& c : cases) {
        Canvas canvas(9, 8, kWhite);
        canvas.dc.MoveTo(c.from.x, c.from.y);
        canvas.dc.LineTo(c.to.x, c.to.y);
        int black = 0;
        for (COLORREF pixel : canvas.Pixels())
            black += pixel == kBlack;
        EXPECT_EQ(black, c.expectedPixels) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(canvas.At(c.from.x, c.from.y), kBlack);
        EXPECT_EQ(canvas.At(c.missing.x, c.missing.y), kWhite);
        // The position moves to the end point although that pixel is not drawn, so a following
        // LineTo would begin with it.
        EXPECT_EQ(canvas.dc.GetCurrentPosition(), CPoint(c.to.x, c.to.y));
    }
}

TEST(DcShapes, ExclusiveOrPolylinesTouchEveryPixelOnceAndUndoThemselves)
{
    Canvas canvas(10, 10, kWhite);
    // White combined with white by exclusive or gives black, and a second pass gives white again.
    CPen pen(PS_SOLID, 1, kWhite);
    canvas.dc.SelectObject(&pen);
    canvas.dc.SetROP2(R2_XORPEN);
    // The path ends where it starts. If the shared corner (1,1) were drawn twice it would turn
    // white again and leave a gap in row 1.
    const POINT path[] = {{1, 1}, {8, 1}, {8, 8}, {1, 8}, {1, 1}};
    canvas.dc.Polyline(path, 5);
    EXPECT_EQ(canvas.Row(1, kBlack), ".########.");
    EXPECT_EQ(canvas.Row(4, kBlack), ".#......#.");
    EXPECT_EQ(canvas.Row(8, kBlack), ".########.");
    canvas.dc.Polyline(path, 5);
    for (COLORREF pixel : canvas.Pixels())
        ASSERT_EQ(pixel, kWhite);
}

TEST(DcShapes, FocusRectanglesDrawnTwiceRestoreThePixels)
{
    Canvas canvas(12, 9, RGB(10, 100, 200));
    // A marker inside the frame, which must survive because only the border is drawn.
    canvas.dc.SetPixel(5, 4, RGB(1, 2, 3));
    const std::vector<COLORREF> before = canvas.Pixels();
    // Covers columns 1 to 10 and rows 1 to 7, so the border has 2 * 10 + 2 * 5 = 30 pixels.
    const RECT frame{1, 1, 11, 8};
    canvas.dc.DrawFocusRect(&frame);
    int changed = 0;
    const std::vector<COLORREF> drawn = canvas.Pixels();
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i] != before[i]) {
            ++changed;
            // Inverts the three colour bytes: RGB(10, 100, 200) becomes RGB(245, 155, 55).
            EXPECT_EQ(drawn[i], before[i] ^ 0x00FFFFFF);
        }
    EXPECT_EQ(changed, 15);  // every other pixel of the 30-pixel frame
    EXPECT_EQ(canvas.At(5, 4), RGB(1, 2, 3));
    canvas.dc.DrawFocusRect(&frame);
    EXPECT_EQ(canvas.Pixels(), before);
}

TEST(DcShapes, ThreeDRectanglesAndEdgesPaintTheirSidesInTheirColours)
{
    Canvas canvas(6, 5, kRed);
    canvas.dc.Draw3dRect(0, 0, 6, 5, kWhite, kBlack);
    // The top side stops one pixel short, as the corner at column 5 belongs to the black right
    // side.
    EXPECT_EQ(canvas.Row(0, kWhite), "#####.");
    EXPECT_EQ(canvas.Row(0, kBlack), ".....#");
    EXPECT_EQ(canvas.Row(2, kWhite), "#.....");
    EXPECT_EQ(canvas.Row(4, kBlack), "######");
    EXPECT_EQ(canvas.dc.GetBkColor(), kBlack);  // solid fills set the background colour

    RECT rect{0, 0, 6, 5};
    // The sunken edge is two pixels thick, an outer and an inner line on each side. BF_MIDDLE
    // fills what is left and BF_ADJUST shrinks rect to it, from 6 by 5 down to 2 by 1.
    canvas.dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(canvas.At(5, 4), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(canvas.At(4, 3), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(canvas.At(2, 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(CRect(rect), CRect(2, 2, 4, 3));
}

TEST(DcShapes, PolygonsFillByTheAlternateRule)
{
    Canvas canvas(10, 10, kWhite);
    canvas.dc.SelectStockObject(NULL_PEN);
    canvas.dc.SelectStockObject(BLACK_BRUSH);
    // A square drawn twice around: alternate leaves it empty, winding fills it.
    const POINT twice[] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}, {9, 1}, {9, 9}, {1, 9}};
    const POINT triangle[] = {{0, 0}, {8, 0}, {0, 8}};
    canvas.dc.Polygon(triangle, 3);
    EXPECT_EQ(canvas.At(1, 1), kBlack);
    // Beyond the slanted side, where x + y = 8.
    EXPECT_EQ(canvas.At(7, 7), kWhite);
    canvas.dc.FillSolidRect(0, 0, 10, 10, kWhite);
    canvas.dc.SetPolyFillMode(WINDING);
    // The outline goes round (5,5) twice in the same direction, so its winding number is 2, and
    // anything but zero is filled.
    canvas.dc.Polygon(twice, 8);
    EXPECT_EQ(canvas.At(5, 5), kBlack);
    EXPECT_EQ(canvas.At(9, 9), kWhite);
}

TEST(DcShapes, HorizontalGradientsRunFromTheFirstColourToTheSecond)
{
    Canvas canvas(5, 2, kWhite);
    // Colour channels are 16 bits wide, so 0xFF00 stands for 255. The ends are red at x = 0 and
    // blue at x = 5.
    const TRIVERTEX ends[2] = {{0, 0, 0xFF00, 0, 0, 0}, {5, 2, 0, 0, 0xFF00, 0}};
    const GRADIENT_RECT rect{0, 1};
    ASSERT_TRUE(canvas.dc.GradientFill(ends, 2, &rect, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(canvas.At(0, 1), RGB(255, 0, 0));
    // Column 4 lies 4/5 of the way: red is 255 * 1/5 = 51 and blue 255 * 4/5 = 204. Full blue
    // would fall on the exclusive column 5.
    EXPECT_EQ(canvas.At(4, 0), RGB(51, 0, 204));
    // Index 2 is past the two vertices, so the call has to fail.
    const GRADIENT_RECT bad{0, 2};
    EXPECT_FALSE(canvas.dc.GradientFill(ends, 2, &bad, 1, GRADIENT_FILL_RECT_H));
}

TEST(DcShapes, DrawingOnAMonochromeBitmapLeavesBlackAndWhite)
{
    Canvas colour(1, 1, kWhite);
    CBitmap mask;
    mask.CreateBitmap(4, 1, 1, 1, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&colour.dc);
    CBitmap* previous = dc.SelectObject(&mask);
    // One bit per pixel holds no such colour: the light one must come out white and the dark one
    // below black.
    dc.FillSolidRect(0, 0, 2, 1, RGB(200, 220, 240));
    dc.FillSolidRect(2, 0, 2, 1, RGB(40, 30, 60));
    EXPECT_EQ(dc.GetPixel(0, 0), kWhite);
    EXPECT_EQ(dc.GetPixel(3, 0), kBlack);
    EXPECT_EQ(dc.GetDeviceCaps(BITSPIXEL), 1);
    // Takes the mask out of the DC before either is destroyed, since GDI does not delete a bitmap
    // that is still selected.
    dc.SelectObject(previous);
}

TEST(DcShapes, EllipsesAndRoundedRectanglesKeepTheirCornersFree)
{
    for (bool rounded : {false, true}) {
        // The odd size gives a true middle, column and row 10, where both shapes touch the edge.
        Canvas canvas(21, 21, kRed);
        canvas.dc.SelectStockObject(BLACK_BRUSH);
        if (rounded)
            canvas.dc.RoundRect(0, 0, 21, 21, 10, 10);
        else
            canvas.dc.Ellipse(0, 0, 21, 21);
        EXPECT_EQ(canvas.At(10, 10), kBlack) << rounded;  // filled with the brush
        EXPECT_EQ(canvas.At(10, 0), kBlack) << rounded;   // the pen along the middle of an edge
        EXPECT_EQ(canvas.At(0, 0), kRed) << rounded;      // the corner stays
        EXPECT_EQ(canvas.At(20, 20), kRed) << rounded;
    }
}

TEST(DcShapes, DashedLinesFillTheirGapsWithTheBackgroundOnlyInOpaqueMode)
{
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Canvas canvas(40, 3, kRed);
        CPen dashed(PS_DASH, 1, kBlack);
        canvas.dc.SelectObject(&dashed);
        canvas.dc.SetBkMode(mode);
        canvas.dc.SetBkColor(kWhite);
        canvas.dc.MoveTo(0, 1);
        canvas.dc.LineTo(40, 1);
        int dashes = 0, gaps = 0, untouched = 0;
        for (int x = 0; x < 39; ++x) {
            const COLORREF pixel = canvas.At(x, 1);
            dashes += pixel == kBlack;
            gaps += pixel == kWhite;
            untouched += pixel == kRed;
        }
        EXPECT_GT(dashes, 20) << mode;
        // Comparing the two conditions checks both ways: white gaps must appear in opaque mode and
        // must be absent in transparent mode, where the red paper shows instead.
        EXPECT_EQ(gaps > 0, mode == OPAQUE) << mode;
        EXPECT_EQ(untouched > 0, mode == TRANSPARENT) << mode;
    }
}
