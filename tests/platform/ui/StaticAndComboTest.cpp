// Statics let the mouse through unless SS_NOTIFY; combo boxes notify only
// the user's choices and keep their closed height.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Static.h"
#include "tests/platform/ui/TestWindows.h"

TEST(StaticControl, WithoutNotifyTheMouseGoesToTheWindowBeneath)
{
    RecordingWnd parent;
    CreatePopup(parent, 200, 100);
    CStatic label;
    label.Create("Gain", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &parent, 1470);
    // The click goes to the native window, not to a chosen widget, so hit testing decides who gets
    // it. The point 20,20 lies inside the label.
    QTest::mouseClick(WidgetOf(parent)->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(parent.Count(WM_LBUTTONDOWN), 1u);
    parent.Clear();
    label.ModifyStyle(0, SS_NOTIFY);
    QTest::mouseClick(WidgetOf(parent)->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // With SS_NOTIFY the label takes the click itself, and the parent gets STN_CLICKED in its
    // place.
    EXPECT_EQ(parent.Count(WM_LBUTTONDOWN), 0u);
    const std::vector<WORD> clicked = {STN_CLICKED};
    EXPECT_EQ(parent.CommandCodes(1470), clicked);
}

TEST(ComboControl, OnlyTheUsersChoiceNotifies)
{
    RecordingWnd parent;
    CreatePopup(parent, 200, 200);
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(10, 10, 110, 150), &parent, 1861);
    EXPECT_EQ(combo.AddString("Pol+"), 0);
    EXPECT_EQ(combo.AddString("Pol-"), 1);
    // Adding strings selects nothing.
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_TRUE(parent.CommandCodes(1861).empty());
    combo.SetFocus();
    // Drops what was recorded so far, so that the first code below comes from the key press.
    parent.Clear();
    QTest::keyClick(WidgetOf(combo), Qt::Key_Up);
    EXPECT_EQ(combo.GetCurSel(), 0);
    ASSERT_FALSE(parent.CommandCodes(1861).empty());
    EXPECT_EQ(parent.CommandCodes(1861).front(), CBN_SELCHANGE);
    CString text;
    combo.GetLBText(0, text);
    EXPECT_EQ(text, "Pol+");
    // The search ignores case, and -1 starts it at the first item.
    EXPECT_EQ(combo.FindStringExact(-1, "pol-"), 1);
    // The window is as high as the closed box, not the template's list height.
    CRect rect;
    // The box was created 140 high to make room for its list.
    combo.GetWindowRect(&rect);
    EXPECT_LT(rect.Height(), 60);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    // An emptied list has no item 0, so selecting it fails.
    EXPECT_EQ(combo.SetCurSel(0), CB_ERR);
}
