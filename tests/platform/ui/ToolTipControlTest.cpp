// A tooltip control gives its tool window the tip text while it is active.

#include <gtest/gtest.h>

#include <QToolTip>

#include "platform/ui/ToolTipCtrl.h"
#include "tests/platform/ui/TestWindows.h"

TEST(ToolTipControl, TheToolShowsItsTextWhileActive)
{
    RecordingWnd parent;
    CreatePopup(parent, 200, 100);
    RecordingWnd button;
    CreateChild(button, parent, CRect(10, 10, 90, 40), 1100);
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&button));
    // The control's own window stays hidden; the text is shown through the tool's widget.
    EXPECT_FALSE(WidgetOf(tips)->isVisible());
    EXPECT_TRUE(tips.AddTool(&button, "Mute"));
    EXPECT_EQ(tips.GetToolCount(), 1);
    EXPECT_EQ(WidgetOf(button)->toolTip(), "Mute");
    tips.UpdateTipText("Unmute", &button);
    // Updating the text reaches the widget at once, without adding the tool again.
    EXPECT_EQ(WidgetOf(button)->toolTip(), "Unmute");
    tips.Activate(FALSE);
    // Switching off empties the widget's text, but the control remembers it, so switching on
    // brings back the updated text and not the first one.
    EXPECT_TRUE(WidgetOf(button)->toolTip().isEmpty());
    tips.Activate(TRUE);
    EXPECT_EQ(WidgetOf(button)->toolTip(), "Unmute");
    // The tooltip palette belongs to the whole application, so it is kept here and restored once
    // the colours are checked.
    const QPalette before = QToolTip::palette();
    tips.SetTipTextColor(RGB(1, 2, 3));
    tips.SetTipBkColor(RGB(250, 240, 200));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), QColor(1, 2, 3));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(250, 240, 200));
    QToolTip::setPalette(before);
    tips.DelTool(&button);
    EXPECT_EQ(tips.GetToolCount(), 0);
    // Removing the tool also clears the text it had put on the widget.
    EXPECT_TRUE(WidgetOf(button)->toolTip().isEmpty());
}
