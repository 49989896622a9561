/*
 * Draws through Graphics and then checks either the pixels of a Canvas or the records that a
 * CRecordingDC logged. Where exact pixels cannot be worked out by hand, the same outline is
 * stroked with a plain QPainter into a QImage, and Compare measures how far the two pictures
 * differ. Halos and DrawnDirectly must stay in step for this: both use the colour kHalo, round
 * joins and the same widths in the same order. The later tests repeat this check for outlines
 * drawn again, moved, or prepared ahead with PrepareSmoothPath.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/ui/CRecordingDC.h"
#include "platform/ui/Gdiplus.h"
#include "platform/ui/GdiplusPath.h"
#include "platform/ui/SmoothPathCache.h"
#include "tests/platform/ui/Canvas.h"
#include "tests/platform/ui/TestApplication.h"

using namespace Gdiplus;

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);

// True when the pixel equals neither end; it does not compare sizes, so a colour off the line from
// low to high passes too.
bool Between(COLORREF pixel, COLORREF low, COLORREF high)
{
    return pixel != low && pixel != high;
}

// How far the canvas is from the image: the largest difference of a channel,
// and how many canvas pixels are not black.
struct Difference {
    // Stays 0 for an exact match. The tests accept up to 2 levels of 255, which leaves room for
    // rounding in the blending.
    int worst = 0;
    int lit = 0;
};

// The image sets the area that is walked, so the canvas must be at least as large as the image.
Difference Compare(const Canvas& canvas, const QImage& image)
{
    Difference difference;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const COLORREF a = canvas.At(x, y);
            const QRgb b = image.pixel(x, y);
            // The comparison adds 0 or 1. The count lets a test tell a real match from two
            // pictures that are both black.
            difference.lit += a != kBlack;
            difference.worst = std::max({difference.worst, std::abs(GetRValue(a) - qRed(b)),
                                         std::abs(GetGValue(a) - qGreen(b)), std::abs(GetBValue(a) - qBlue(b))});
        }
    return difference;
}

// Alpha comes first in this constructor: 64 of 255 is about a quarter opaque, so halos laid over
// one another add up and their order and number show in the pixels.
const Color kHalo(64, 94, 104, 116);
const Color kHaloFill(155, 155, 155);

// emplace_back returns the pen just added, so the join is set on the element inside the vector and
// not on a copy.
std::vector<Pen> Halos(const std::vector<REAL>& widths)
{
    std::vector<Pen> halos;
    for (REAL width : widths)
        halos.emplace_back(kHalo, width).SetLineJoin(LineJoinRound);
    return halos;
}

// The path drawn straight onto black through a buffer over a plot with that
// corner, outlined as the halos of those widths and then filled if asked.
QImage DrawnDirectly(const GraphicsPath& path, QSize size, CPoint plotCorner, const std::vector<REAL>& widths,
                     bool filled)
{
    QImage direct(size, QImage::Format_RGB32);
    direct.fill(Qt::black);
    QPainter painter(&direct);
    painter.setRenderHint(QPainter::Antialiasing);
    // Qt puts pixel centres on halves, while the contexts under test have them on whole numbers.
    // With the corner (35, 10), the logical point (35, 10) lands on (0.5, 0.5), the centre of the
    // first pixel.
    painter.translate(0.5 - plotCorner.x, 0.5 - plotCorner.y);
    for (const REAL width : widths) {
        // QColor takes alpha last, whereas Color takes it first, so the channels are passed one by
        // one.
        QPen pen(QColor(kHalo.GetR(), kHalo.GetG(), kHalo.GetB(), kHalo.GetA()));
        pen.setWidthF(width);
        // QPen starts with square caps and bevel joins; both are replaced so that the stroke has
        // the shape of the pens from Halos.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(path.Shape().outline, pen);
    }
    // The fill goes on last and covers the inner half of the halos, so swapping it with the
    // strokes would change the picture.
    if (filled)
        painter.fillPath(path.Shape().outline, QColor(kHaloFill.GetR(), kHaloFill.GetG(), kHaloFill.GetB()));
    return direct;
}

class SmoothDrawing : public ::testing::Test {
protected:
    // GoogleTest runs this before each test of the suite, so the application is there before any
    // font or painter is used.
    void SetUp() override { EnsureTestApplication(); }
};

}  // namespace

TEST_F(SmoothDrawing, CurvesDrawInTheContextsLogicalCoordinatesWithPixelCentresOnWholeNumbers)
{
    // A buffer over a plot whose top-left corner is (35, 10), as the graph draws.
    Canvas canvas(40, 20, kBlack);
    canvas.dc.SetWindowOrg(35, 10);
    Graphics graphics(canvas.dc);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    Pen pen(Color(255, 255, 0, 0), 2.0f);
    // The line starts left of the window's corner at 35 and ends past its right side at 75, so its
    // ends stay outside the canvas and cannot affect the column that is read.
    const PointF points[] = {{30, 15}, {80, 15}};
    ASSERT_EQ(graphics.DrawLines(&pen, points, 2), Ok);
    // Logical y 15 less the origin 10 is row 5. The pen of width 2 covers 14 to 16, and row 5
    // spans 14.5 to 15.5, so it is covered whole. Rows 4 and 6 are half covered and blend; rows 3
    // and 7 are not touched.
    EXPECT_EQ(canvas.At(10, 5), kRed);
    EXPECT_TRUE(Between(canvas.At(10, 4), kBlack, kRed));
    EXPECT_TRUE(Between(canvas.At(10, 6), kBlack, kRed));
    EXPECT_EQ(canvas.At(10, 3), kBlack);
    EXPECT_EQ(canvas.At(10, 7), kBlack);
}

TEST_F(SmoothDrawing, TheClipRectangleReplacesAnyEarlierOneAndTheTranslationMovesTheWorld)
{
    Canvas canvas(20, 10, kBlack);
    Graphics graphics(canvas.dc);
    graphics.SetClip(Rect{0, 0, 2, 2});
    // If the two rectangles were intersected, only the first 2 by 2 pixels could be painted and
    // (9, 5) would stay black. Column 9 is the last one inside the new rectangle and column 10 the
    // first outside.
    graphics.SetClip(Rect{0, 0, 10, 10});
    graphics.TranslateTransform(0, 0);
    Pen pen(Color(255, 255, 0, 0), 3.0f);
    const PointF across[] = {{0, 5}, {19, 5}};
    graphics.DrawLines(&pen, across, 2);
    EXPECT_EQ(canvas.At(9, 5), kRed);
    EXPECT_EQ(canvas.At(10, 5), kBlack);

    graphics.ResetClip();
    // The line at y 5 now lands on row 8, and the pen of width 3 reaches rows 7 to 9. Column 15 is
    // read because the first line was clipped before it, so row 5 is still black there.
    graphics.TranslateTransform(0, 3);
    graphics.DrawLines(&pen, across, 2);
    EXPECT_EQ(canvas.At(15, 8), kRed);
    EXPECT_EQ(canvas.At(15, 5), kBlack);
}

TEST_F(SmoothDrawing, SmoothingBlendsEdgesAndAlphaBlendsColours)
{
    for (SmoothingMode mode : {SmoothingModeAntiAlias, SmoothingModeNone}) {
        Canvas canvas(30, 30, kBlack);
        Graphics graphics(canvas.dc);
        graphics.SetSmoothingMode(mode);
        Pen pen(Color(255, 255, 255, 255), 2.0f);
        // A slanted line crosses pixels at many different offsets, so smoothing must leave partly
        // covered pixels along it. Without smoothing each pixel is wholly white or wholly black.
        const PointF diagonal[] = {{0, 3}, {29, 20}};
        graphics.DrawLines(&pen, diagonal, 2);
        int blended = 0;
        for (COLORREF pixel : canvas.Pixels())
            blended += Between(pixel, kBlack, RGB(255, 255, 255));
        if (mode == SmoothingModeAntiAlias)
            EXPECT_GT(blended, 10);
        else
            EXPECT_EQ(blended, 0);
    }
    Canvas canvas(10, 10, kBlack);
    Graphics graphics(canvas.dc);
    Pen faint(Color(32, 94, 104, 116), 4.0f);
    const PointF across[] = {{0, 5}, {9, 5}};
    graphics.DrawLines(&faint, across, 2);
    const COLORREF blended = canvas.At(5, 5);
    // Over black, only the pen's share remains: 94 * 32 / 255 is about 11.8, and the other two
    // channels come to about 13.1 and 14.6. The pen is 4 wide, so the pixel on the line is fully
    // covered and alpha alone sets the result.
    EXPECT_NEAR(GetRValue(blended), 94 * 32 / 255.0, 1);
    EXPECT_NEAR(GetGValue(blended), 104 * 32 / 255.0, 1);
    EXPECT_NEAR(GetBValue(blended), 116 * 32 / 255.0, 1);
}

TEST_F(SmoothDrawing, BezierChainsTakeOnePointAndThreePerSegment)
{
    CRecordingDC dc(50, 50);
    Graphics graphics(dc);
    Pen pen(Color(220, 255, 0, 0), 2.0f);
    // A chain needs 1 + 3n points: 241 is 1 + 3 * 80. The 5 points tried afterwards are one
    // segment of 4 and one left over, so that call is refused.
    std::vector<PointF> points(241);
    for (int i = 0; i < 241; ++i)
        points[i] = PointF{i / 5.0f, 20.0f};
    EXPECT_EQ(graphics.DrawBeziers(&pen, points.data(), 241), Ok);
    EXPECT_EQ(graphics.DrawBeziers(&pen, points.data(), 5), InvalidParameter);
    // One record for two calls: the refused chain must leave nothing in the log.
    ASSERT_EQ(dc.Log().Records().size(), 1u);
    const DrawRecord& record = dc.Log().Records()[0];
    EXPECT_EQ(record.kind, DrawKind::SmoothLines);
    EXPECT_EQ(record.points.size(), 241u);
    EXPECT_EQ(record.flags, Color(220, 255, 0, 0).GetValue());
    EXPECT_FLOAT_EQ(record.penWidth, 2.0f);
}

TEST_F(SmoothDrawing, CentredTextPathsHangFromTheirOriginAndCentreOnIt)
{
    Canvas canvas(1, 1, kBlack);
    FontFamily arial("Arial");
    StringFormat centred;
    centred.SetAlignment(StringAlignmentCenter);
    for (const char* text : {"All Bypass", "直通"}) {
        GraphicsPath path;
        // The length -1 means that the text ends at its zero byte. With centred alignment the x of
        // 300 is the middle of the line, while the y of 36 is its top.
        ASSERT_EQ(path.AddString(text, -1, &arial, FontStyleRegular, 48, PointF{300, 36}, &centred), Ok);
        RectF bounds;
        path.GetBounds(&bounds);
        EXPECT_NEAR(bounds.X + bounds.Width / 2, 300, 3) << text;
        EXPECT_GT(bounds.Y, 36) << text;       // the ink starts below the line's top
        EXPECT_LT(bounds.Y, 36 + 16) << text;  // ... within the ascent's head room
        EXPECT_GT(bounds.Width, 60) << text;   // Chinese glyphs come from the Chinese face
    }
}

TEST_F(SmoothDrawing, OutlinedAndFilledPathsAreRecordedWithTheirText)
{
    CRecordingDC dc(200, 100);
    Graphics graphics(dc);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    FontFamily arial("Arial");
    StringFormat centred;
    centred.SetAlignment(StringAlignmentCenter);
    GraphicsPath path;
    // The rectangle has no width or height, so centring falls on its left edge at x 100 and the
    // text runs out to both sides of it.
    path.AddString("All Bypass", -1, &arial, FontStyleRegular, 48, RectF{100, 20, 0, 0}, &centred);
    for (int width = 1; width <= 7; ++width) {
        Pen halo(Color(32, 94, 104, 116), static_cast<REAL>(width));
        halo.SetLineJoin(LineJoinRound);
        graphics.DrawPath(&halo, &path);
    }
    SolidBrush fill(Color(155, 155, 155));
    graphics.FillPath(&fill, &path);
    // Seven halos and one fill, in the order drawn: record 6 is the halo of width 7 and the last
    // record is the fill.
    ASSERT_EQ(dc.Log().Records().size(), 8u);
    const DrawRecord& filled = dc.Log().Records().back();
    EXPECT_EQ(filled.kind, DrawKind::SmoothPath);
    EXPECT_EQ(filled.text, "All Bypass");
    EXPECT_EQ(filled.flags, Color(155, 155, 155).GetValue());
    EXPECT_NEAR(filled.rect.CenterPoint().x, 100, 3);
    EXPECT_FLOAT_EQ(dc.Log().Records()[6].penWidth, 7.0f);
    EXPECT_EQ(dc.GetPixel(filled.rect.CenterPoint().x, filled.rect.bottom + 20), RGB(0, 0, 0));
}

TEST_F(SmoothDrawing, ARepeatedTextOutlineLandsWhereDirectDrawingPutsIt)
{
    FontFamily arial("Arial");
    StringFormat centred;
    centred.SetAlignment(StringAlignmentCenter);
    // One outline twice at the same place (the second from the cache), then
    // moved by whole and by fractional pixels: each must match drawing it directly.
    for (PointF shift : {PointF{0, 0}, PointF{0, 0}, PointF{3, 4}, PointF{-2.5f, 0.25f}}) {
        Canvas canvas(120, 70, RGB(0, 0, 0));
        Graphics graphics(canvas.dc);
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        graphics.TranslateTransform(shift.X, shift.Y);
        // The path is built anew in each pass, so a repeat can be recognised only by what the
        // outline holds, not by the object.
        GraphicsPath path;
        path.AddString("直通", -1, &arial, FontStyleRegular, 48, PointF{60, 10}, &centred);
        Pen halo(Color(128, 94, 104, 116), 5.0f);
        halo.SetLineJoin(LineJoinRound);
        graphics.DrawPath(&halo, &path);

        QImage direct(120, 70, QImage::Format_RGB32);
        direct.fill(Qt::black);
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel for Qt's pixel centres, plus the shift given to the graphics. For the shift
        // of -2.5 this makes -2.
        painter.translate(0.5 + shift.X, 0.5 + shift.Y);
        QPen pen(QColor(94, 104, 116, 128));
        pen.setWidthF(5);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(path.Shape().outline, pen);
        // Painting is ended before the image is read for the comparison.
        painter.end();
        EXPECT_LE(Compare(canvas, direct).worst, 2) << shift.X << "," << shift.Y;
    }
}


TEST_F(SmoothDrawing, APathPreparedInTheBackgroundDrawsAsOneDrawnDirectly)
{
    struct Case {
        const char* text;
        CPoint plotCorner;  // of the buffer the graph draws through
        bool workersDone;   // or drawn at once, while they may still run
    };
    FontFamily arial("Arial");
    const std::vector<REAL> widths{2.0f, 6.0f};
    const std::vector<Pen> halos = Halos(widths);
    const SolidBrush fill(kHaloFill);
    for (const Case& c : {Case{"Prepared", {35, 10}, false}, Case{"直通", {35, 10}, true},
                          Case{"Prepared", {160, 47}, true}}) {
        GraphicsPath path;
        // The text is placed relative to the corner, so it lands at (5, 2) on the canvas in each
        // case. For the corner (160, 47) the logical origin is (165, 49).
        path.AddString(c.text, -1, &arial, FontStyleRegular, 40, PointF{c.plotCorner.x + 5.0f, c.plotCorner.y + 2.0f},
                       nullptr);
        // The pens and the brush are the ones used for drawing below; a layer prepared with
        // another width or colour would be of no use to it.
        PrepareSmoothPath(path, halos, fill);
        if (c.workersDone)
            FinishPreparedPaths();
        // Counted after the preparation and before the drawing, so an unchanged count below means
        // that painting rendered nothing itself. This holds only once the workers are done; in the
        // other case painting may have to render a layer.
        const int renderings = PaintRenderings();
        Canvas canvas(220, 70, kBlack);
        canvas.dc.SetWindowOrg(c.plotCorner.x, c.plotCorner.y);
        Graphics graphics(canvas.dc);
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        for (const Pen& halo : halos)
            graphics.DrawPath(&halo, &path);
        graphics.FillPath(&fill, &path);
        if (c.workersDone) {
            EXPECT_EQ(PaintRenderings(), renderings) << c.text << " at " << c.plotCorner.x;
        }
        const Difference difference = Compare(canvas, DrawnDirectly(path, {220, 70}, c.plotCorner, widths, true));
        EXPECT_LE(difference.worst, 2) << c.text << " at " << c.plotCorner.x;
        // Two black pictures would also match, so the text must have left a fair number of lit
        // pixels.
        EXPECT_GT(difference.lit, 500) << c.text << " at " << c.plotCorner.x;
    }
}

// More layers at once than the cache keeps, painted while they are prepared:
// each is painted whole, whoever renders it.
TEST_F(SmoothDrawing, LayersBeyondTheCachesSizePaintedWhilePreparedAreWhole)
{
    FontFamily arial("Arial");
    GraphicsPath path;
    path.AddString("Many", -1, &arial, FontStyleRegular, 30, PointF{4, 4}, nullptr);
    std::vector<REAL> widths;
    // Thirty widths from 0.25 to 7.5, all different, so that no two layers can share a rendering.
    for (int k = 1; k <= 30; ++k)
        widths.push_back(k * 0.25f);
    const std::vector<Pen> halos = Halos(widths);
    // The brush is a temporary that ends with this statement, so the preparation must not hold on
    // to its address. Nothing waits for the workers here, so the loop below may overtake them.
    PrepareSmoothPath(path, halos, SolidBrush(kHaloFill));
    for (size_t k = 0; k < halos.size(); ++k) {
        Canvas canvas(100, 50, kBlack);
        Graphics graphics(canvas.dc);
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        graphics.DrawPath(&halos[k], &path);
        // Each canvas holds a single halo and no fill, hence the one width and false. A layer
        // painted half finished would differ from the direct stroke by far more than 2.
        EXPECT_LE(Compare(canvas, DrawnDirectly(path, {100, 50}, {0, 0}, {widths[k]}, false)).worst, 2) << widths[k];
    }
}
