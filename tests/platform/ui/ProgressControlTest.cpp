// A progress bar keeps its position within the range, steps round to the
// start after the end and shows the filled part in the bar colour.

#include <gtest/gtest.h>

#include "platform/ui/ProgressCtrl.h"
#include "tests/platform/ui/TestWindows.h"

TEST(ProgressControl, PositionStaysInRangeAndStepsRound)
{
    RecordingWnd parent;
    CreatePopup(parent, 220, 60);
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), &parent, 1520));
    bar.SetRange32(0, 100);
    bar.SetStep(30);
    EXPECT_EQ(bar.SetPos(250), 0);
    EXPECT_EQ(bar.GetPos(), 100);
    bar.SetPos(90);
    bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 20);
    bar.OffsetPos(-50);
    EXPECT_EQ(bar.GetPos(), 0);
    int low = -1;
    int high = -1;
    bar.GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
}

TEST(ProgressControl, ShowsTheFilledPartInTheBarColour)
{
    RecordingWnd parent;
    CreatePopup(parent, 220, 60);
    CProgressCtrl bar;
    bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), &parent, 1520);
    bar.SetRange(0, 10);
    bar.SetBarColor(RGB(0, 200, 0));
    bar.SetBkColor(RGB(40, 40, 40));
    bar.SetPos(5);
    ProcessEvents();
    EXPECT_EQ(ShownAt(bar, QPoint(50, 10)), QColor(0, 200, 0));
    EXPECT_EQ(ShownAt(bar, QPoint(150, 10)), QColor(40, 40, 40));
}
