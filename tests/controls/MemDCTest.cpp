// The off-screen context: its picture reaches the target once, in the
// target's logical coordinates.

#include <gtest/gtest.h>

#include <QPrinter>

#include <memory>

#include "controls/memdc.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/PrinterSurface.h"

namespace {

// Three distinct colours tell apart an untouched pixel, a drawn one and one filled by the buffer.
const COLORREF kPaper = RGB(10, 20, 30);
const COLORREF kInk = RGB(200, 40, 40);
const COLORREF kBack = RGB(0, 90, 255);

// A 40 by 30 memory context in one colour with a marked corner.
class Target {
public:
    Target()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 40, 30);
        // The bitmap must be selected before the first drawing, since a new memory context holds
        // just one monochrome pixel.
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 40, 30, kPaper);
        dc.SetPixel(5, 5, kInk);
        dc.SetBkColor(kBack);
    }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }

    CDC dc;

private:
    CBitmap bitmap;
};

TEST(MemDC, WithTheBackgroundCopiedDrawingNothingLeavesTheTargetAsItWas)
{
    Target target;
    // Right and bottom are exclusive: pixels 2 to 19 are covered in each direction, and 20 is the
    // first outside.
    const CRect area(2, 2, 20, 20);
    { CMemDC buffer(&target.dc, &area, true); }
    // The mark would be lost if the buffer did not start with the target's own pixels.
    EXPECT_EQ(target.At(5, 5), kInk);
    EXPECT_EQ(target.At(10, 10), kPaper);
}

TEST(MemDC, WithoutItTheRectangleStartsInTheTargetsBackgroundColour)
{
    Target target;
    const CRect area(2, 2, 20, 20);
    { CMemDC buffer(&target.dc, &area); }
    EXPECT_EQ(target.At(5, 5), kBack);
    EXPECT_EQ(target.At(19, 19), kBack);
    EXPECT_EQ(target.At(20, 20), kPaper);
}

TEST(MemDC, WithoutARectangleTheTargetsClipBoxIsCovered)
{
    Target target;
    target.dc.IntersectClipRect(0, 0, 10, 10);
    { CMemDC buffer(&target.dc); }
    // The clip has to go before the check, because GetPixel gives CLR_INVALID outside the clip
    // region and (10, 10) lies just beyond it.
    target.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(target.At(9, 9), kBack);
    EXPECT_EQ(target.At(10, 10), kPaper);
}

TEST(MemDC, DrawingLandsWhereItWouldOnTheTargetWhateverTheTargetsWindowOrigin)
{
    Target direct, buffered;
    // With this origin logical (15, 10) is device (5, 5), and the area below is device (2, 2) to
    // (20, 20). A buffer that ignored the origin would shift the block by 10 and 5 pixels.
    for (Target* target : {&direct, &buffered})
        target->dc.SetWindowOrg(10, 5);
    const CRect area(12, 7, 30, 25);  // logical
    direct.dc.FillSolidRect(15, 10, 4, 3, kInk);
    {
        CMemDC buffer(&buffered.dc, &area, true);
        buffer->FillSolidRect(15, 10, 4, 3, kInk);
    }
    // At reads logical coordinates as well, so both targets are compared at the same places, the
    // whole drawn block included.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(buffered.At(x, y), direct.At(x, y)) << x << "," << y;
    EXPECT_EQ(buffered.At(15, 10), kInk);
}

TEST(MemDC, AFlushedPictureIsNotCopiedAgainAtTheEnd)
{
    Target target;
    const CRect area(0, 0, 20, 20);
    {
        CMemDC buffer(&target.dc, &area, true);
        buffer.FillSolidRect(0, 0, 20, 20, kInk);
        buffer.Flush();
        EXPECT_EQ(target.At(10, 10), kInk);
        // A second copy when the buffer goes out of scope would paint this pixel with ink again.
        target.dc.SetPixel(10, 10, kPaper);  // drawn after the flush
    }
    EXPECT_EQ(target.At(10, 10), kPaper);
}

TEST(MemDC, OnAPrinterItDrawsStraightToTheTargetAndLeavesItsContextAlone)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::PrinterResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    CDC dc;
    // The printer moves into the context, and dc holds that context from here on.
    ASSERT_TRUE(dc.Attach(CreatePrinterContext(std::move(printer))));
    CDrawingLog log;
    dc.SetDrawingLog(&log);
    const CRect area(0, 0, 100, 100);
    {
        CMemDC buffer(&dc, &area, true);
        EXPECT_TRUE(buffer.IsPrinting());
        // Sharing the handle means there is no picture to copy, so the text is looked for while
        // the buffer still exists.
        EXPECT_EQ(buffer.GetSafeHdc(), dc.GetSafeHdc());
        buffer.TextOut(10, 10, CString("straight"));
        EXPECT_NE(log.FindText("straight"), nullptr);
    }
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER) << "the target's context is still there";
    // The log is declared after dc and destroyed before it, so dc must let go of it first.
    dc.SetDrawingLog(nullptr);
}

}  // namespace
