// The level lamp's segments for level codes, read from what it shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/SLamp.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/WindowDC.h"
#include "tests/controls/ControlTestWindows.h"

namespace {

const COLORREF kBackground = RGB(76, 85, 118);
const COLORREF kGreen = RGB(61, 153, 36);
// The topmost segment, i == 9 in Shown(), is lit in this colour and the nine below it in kGreen,
// so a segment lit in the other's colour reads as '?'.
const COLORREF kTop = RGB(220, 208, 91);
// 105 rows: ten segments of 10 and 5 rows left over at the top.
constexpr int kHeight = 105;
constexpr int kSegment = 10;

class LampOnWindow : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(100, 150);
        ASSERT_TRUE(lamp.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 22, 10 + kHeight), &parent, 1404));
        lamp.InitLayout();
        PaintNow(lamp);
    }

    // Segment states from the bottom up: '1' lit in its colour, '0' dark.
    std::string Shown()
    {
        std::string pattern;
        for (int i = 0; i < 10; ++i) {
            // Reads the middle of each segment: segment 0 covers rows 95 to 104 and is read at 104
            // - 0 - 5 = 99, segment 9 at 104 - 90 - 5 = 9.
            const COLORREF pixel = PixelAt(lamp, 5, kHeight - 1 - i * kSegment - kSegment / 2);
            const COLORREF litColour = i == 9 ? kTop : kGreen;
            pattern += pixel == litColour ? '1' : pixel == kBackground ? '0' : '?';
        }
        return pattern;
    }

    // Declared before the lamp, so that the lamp is destroyed first, while its parent still
    // exists.
    RecordingParent parent;
    CSLamp lamp;
};

TEST_F(LampOnWindow, ANewLampShowsEverySegmentLitAndTheLeftOverRowsInTheBackground)
{
    EXPECT_EQ(Shown(), "1111111111");
    for (int y = 0; y < kHeight - 10 * kSegment; ++y)
        EXPECT_EQ(PixelAt(lamp, 5, y), kBackground) << y;
}

TEST_F(LampOnWindow, LevelCodesLightTheirSegmentsAndOtherCodesKeepThePattern)
{
    struct Step {
        int code;
        const char* shown;
    };
    // The order matters, because a code without a pattern keeps the one before: 26 and -4 still
    // show what 18 lit, and 12 what 17 lit. Code 20 lights the four lowest segments and the top
    // one.
    const std::vector<Step> steps = {
        {0, "0000000000"},  {9, "1111111110"},  {25, "1111111111"}, {17, "0000000001"}, {12, "0000000001"},
        {20, "1111000001"}, {2, "1100000000"},  {1, "0000000000"},  {18, "1100000001"}, {26, "1100000001"},
        {-4, "1100000001"}, {16, "0000000001"}, {15, "0000000001"},
    };
    for (const Step& step : steps) {
        lamp.SetLevel(step.code);
        EXPECT_EQ(Shown(), step.shown) << "code " << step.code;
    }
    lamp.Invalidate();
    PaintNow(lamp);
    EXPECT_EQ(Shown(), "0000000001") << "a paint shows the same";
}

TEST_F(LampOnWindow, ALampDrawsOnlyWhenItsPatternChanges)
{
    CDrawingLog log;
    SetWindowDrawingLog(lamp.m_hWnd, &log);
    // A new lamp is fully lit, so level 5 changes the pattern and has to draw; the same level
    // again and 12, which has no pattern, must not.
    lamp.SetLevel(5);
    EXPECT_FALSE(log.Records().empty());
    log.Clear();
    lamp.SetLevel(5);
    lamp.SetLevel(12);
    EXPECT_TRUE(log.Records().empty());
    // The log is local to the test and the lamp outlives it, so the window has to let go of it
    // here.
    SetWindowDrawingLog(lamp.m_hWnd, nullptr);
}

}  // namespace
