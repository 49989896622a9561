// The gradient progress bar's stored position and its painted bar.

#include <gtest/gtest.h>

#include "controls/GradientProgressCtrl.h"
#include "platform/ui/SysColors.h"
#include "tests/controls/ControlTestWindows.h"

namespace {

// One pixel per band of the default red-to-blue gradient.
constexpr int kWidth = 255;

class BarOnWindow : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(300, 60);
        ASSERT_TRUE(bar.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + kWidth, 30), &parent, 1414));
    }

    // Paints first, so the pixel reflects the current position. Row 10 is the middle of the
    // 20-pixel-high bar.
    COLORREF Painted(int x)
    {
        PaintNow(bar);
        return PixelAt(bar, x, 10);
    }

    RecordingParent parent;
    CGradientProgressCtrl bar;
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
};

TEST_F(BarOnWindow, AFullBarRunsFromTheStartColourToOneStepShortOfTheEndColour)
{
    bar.SetPos(100);
    EXPECT_EQ(Painted(0), RGB(255, 0, 0));
    // Band x has red 255 - x and blue x, so the last column, x = 254, still keeps one step of red.
    EXPECT_EQ(Painted(kWidth - 1), RGB(1, 0, 254));  // band 254 of 255
}

TEST_F(BarOnWindow, HalfwayTheGradientFillsHalfTheBarAndTheRestIsBackground)
{
    bar.SetPos(50);
    PaintNow(bar);
    const int filled = kWidth / 2;  // 127.5 truncated
    // Both loops meet at column 127, so one pixel too many or too few in the fill is caught.
    for (int x = 0; x < filled; ++x)
        ASSERT_EQ(PixelAt(bar, x, 10), RGB(255 - x, 0, x)) << x;
    for (int x = filled; x < kWidth; ++x)
        ASSERT_EQ(PixelAt(bar, x, 10), background) << x;
}

TEST_F(BarOnWindow, APositionAboveTheRangeStopsAtTheUpperBoundAndOneBelowItShowsOnlyTheBackground)
{
    bar.SetPos(150);
    EXPECT_EQ(bar.GetPos(), 100);
    bar.SetPos(-5);
    // The lower bound is not applied when the position is stored: -5 is kept, and the painting has
    // to cope with it.
    EXPECT_EQ(bar.GetPos(), -5);
    EXPECT_EQ(Painted(0), background);
    EXPECT_EQ(Painted(kWidth - 1), background);
}

TEST_F(BarOnWindow, EqualColoursDrawAPlainBar)
{
    // With equal ends there is no colour difference to spread over bands, so the fill must not
    // depend on one. Black covers the case where every channel is zero as well.
    for (const COLORREF color : {RGB(0, 0, 0), RGB(0, 128, 0)}) {
        bar.SetStartColor(color);
        bar.SetEndColor(color);
        bar.SetPos(50);
        EXPECT_EQ(Painted(0), color);
        EXPECT_EQ(Painted(kWidth / 2 - 1), color);
        EXPECT_EQ(Painted(kWidth / 2), background);
    }
}

TEST_F(BarOnWindow, EqualBoundsDrawThePlainBackgroundWithoutAPercentage)
{
    bar.ShowPercent(TRUE);
    // The range has no width, so a share of it would mean dividing by zero; neither bar nor
    // percentage may be drawn.
    bar.SetRange(5, 5);
    bar.SetPos(5);
    const CDrawingLog log = PaintLogged(bar);
    EXPECT_EQ(PixelAt(bar, 0, 10), background);
    for (const DrawRecord& record : log.Records())
        EXPECT_NE(record.kind, DrawKind::FormattedText);
}

TEST_F(BarOnWindow, ThePercentageIsWrittenOverTheBar)
{
    bar.ShowPercent(TRUE);
    bar.SetRange(0, 200);
    bar.SetPos(50);
    // 50 of 200 is 25 %; the text is matched with its leading space.
    EXPECT_NE(PaintLogged(bar).FindText(" 25 %"), nullptr);
}

TEST(GradientProgress, SettingTheRangeRewindsAndStepsAddToThePosition)
{
    // No window is created: position and range have to work on the bare object.
    CGradientProgressCtrl bar;
    bar.SetRange(10, 40);
    // SetRange moves the position to the new lower bound. From 10 a step of 25 gives 35, and the
    // next would give 60 but stops at 40.
    EXPECT_EQ(bar.GetPos(), 10);
    EXPECT_EQ(bar.GetUpper(), 40);
    bar.SetStep(25);
    bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 35);
    bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 40);
}

}  // namespace
