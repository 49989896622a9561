// The skin button's tooltip shows after the mouse rests over its tool and goes on a press.

#include <gtest/gtest.h>

#include "controls/SkinButtonTip.h"
#include "tests/controls/ButtonTestWindows.h"

TEST(SkinButtonTip, ShowsItsTextAfterTheWaitAndHidesOnAPress)
{
    ButtonParent parent;
    parent.Open(200, 100);
    CWnd tool;
    tool.Create("Button", "OK", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 30), &parent, 1);
    SkinButtonTip tip;
    ASSERT_TRUE(tip.Create(&tool));
    ASSERT_TRUE(tip.AddTool(&tool, "Connect"));
    // Hands the tip a mouse message as the tool would receive it, without sending anything to the
    // tool itself.
    const auto relay = [&](UINT message) {
        const MSG record{tool.m_hWnd, message, 0, MAKELPARAM(5, 5), 0, POINT{5, 5}};
        tip.RelayEvent(&record);
    };

    relay(WM_MOUSEMOVE);
    // KillTimer returns FALSE if the timer is not running, so it shows that the move started no
    // wait.
    EXPECT_FALSE(tip.KillTimer(SkinButtonTip::kShowTimer)) << "an inactive tip waits for nothing";
    tip.Activate(TRUE);
    relay(WM_MOUSEMOVE);
    EXPECT_FALSE(tip.IsWindowVisible());
    // Sent by hand in place of the wait; the move before it must not show the tip yet.
    tip.SendMessage(WM_TIMER, SkinButtonTip::kShowTimer);
    EXPECT_TRUE(tip.IsWindowVisible());
    tip.UpdateTipText("Disconnect", &tool);
    EXPECT_STREQ(tip.Text(), "Disconnect");
    relay(WM_LBUTTONDOWN);
    EXPECT_FALSE(tip.IsWindowVisible());
}
