// Buttons: BN_CLICKED on release over the button, the automatic kinds'
// check states, radio groups, and owner-drawn faces through DrawItem.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/Button.h"
#include "platform/ui/CDC.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Paints itself red while pressed and records the states it was drawn in.
class FaceButton : public CButton {
public:
    // Gains an entry on each DrawItem call, oldest first, so back() tells how the button looked at
    // its latest paint.
    std::vector<UINT> states;
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        states.push_back(item->itemState);
        CDC* dc = CDC::FromHandle(item->hDC);
        // The fill covers the whole item rectangle, so one pixel read inside it is enough to tell
        // the state: red for pressed, blue for released.
        dc->FillSolidRect(&item->rcItem, (item->itemState & ODS_SELECTED) ? RGB(255, 0, 0) : RGB(0, 0, 255));
    }
};

// The parent is a fixture member and the buttons are locals of the test bodies, so the buttons go
// first and the parent outlives them.
struct ButtonFixture : ::testing::Test {
    RecordingWnd parent;
    void SetUp() override { CreatePopup(parent, 300, 200); }
    // A failed ASSERT here leaves Make but not the test that called it. The default rectangle
    // gives a button 80 wide and 20 high.
    void Make(CButton& button, DWORD style, int id, const CRect& rect = CRect(10, 10, 90, 30))
    {
        ASSERT_TRUE(button.Create("B", WS_CHILD | WS_VISIBLE | style, rect, &parent, static_cast<UINT>(id)));
        ProcessEvents();
    }
    // The point is in the button's own coordinates and lies inside even the smallest buttons
    // clicked here, the radio buttons of 50 by 10.
    void Click(CButton& button) { QTest::mouseClick(WidgetOf(button), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
};

}  // namespace

TEST_F(ButtonFixture, AClickNotifiesOnReleaseOverTheButtonOnly)
{
    CButton button;
    Make(button, BS_PUSHBUTTON, 1881);
    Click(button);
    const std::vector<WORD> clicked = {BN_CLICKED};
    EXPECT_EQ(parent.CommandCodes(1881), clicked);
    // Drops the code of the first click, so that the check after the drag sees what the drag alone
    // produced.
    parent.Clear();
    QWidget* widget = WidgetOf(button);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The button is 80 by 20, so (150, 150) is well outside it: a press that began inside but is
    // released there must send no BN_CLICKED.
    QTest::mouseMove(widget, QPoint(150, 150));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_TRUE(parent.CommandCodes(1881).empty());
    // BM_CLICK is a click as well.
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(parent.CommandCodes(1881), clicked);
}

TEST_F(ButtonFixture, AutomaticCheckBoxesToggleAndPlainOnesLeaveItToTheOwner)
{
    CButton automatic;
    CButton plain;
    Make(automatic, BS_AUTOCHECKBOX, 1);
    Make(plain, BS_CHECKBOX, 2, CRect(10, 40, 90, 60));
    Click(automatic);
    Click(plain);
    EXPECT_EQ(automatic.GetCheck(), BST_CHECKED);
    EXPECT_EQ(plain.GetCheck(), BST_UNCHECKED);
    plain.SetCheck(BST_CHECKED);
    EXPECT_EQ(plain.GetCheck(), BST_CHECKED);
    Click(automatic);
    EXPECT_EQ(automatic.GetCheck(), BST_UNCHECKED);
}

TEST_F(ButtonFixture, AnAutomaticRadioUnchecksTheOthersOfItsGroupOnly)
{
    CButton a, b, c;
    // WS_GROUP starts a new group, so a and b share one and c begins the next.
    Make(a, BS_AUTORADIOBUTTON | WS_GROUP, 1, CRect(10, 10, 60, 20));
    Make(b, BS_AUTORADIOBUTTON, 2, CRect(10, 30, 60, 40));
    Make(c, BS_AUTORADIOBUTTON | WS_GROUP, 3, CRect(10, 50, 60, 60));
    // Checked beforehand, so that its mark surviving the clicks on a and b shows that the
    // unchecking stops at the group's border.
    c.SetCheck(BST_CHECKED);
    // Without this click a would be unchecked from the start, and finding it unchecked after the
    // click on b would prove nothing.
    Click(a);
    Click(b);
    EXPECT_EQ(a.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(b.GetCheck(), BST_CHECKED);
    EXPECT_EQ(c.GetCheck(), BST_CHECKED);
}

TEST_F(ButtonFixture, AnOwnerDrawnButtonIsDrawnByItsOwnerWithTheStateOfTheMoment)
{
    FaceButton button;
    Make(button, BS_PUSHBUTTON, 5, CRect(10, 10, 50, 30));
    // The button kind changes at run time, as the skinned buttons make themselves owner-drawn.
    button.ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    button.UpdateWindow();
    ASSERT_FALSE(button.states.empty());
    EXPECT_EQ(button.states.back() & ODS_SELECTED, 0u);
    // The button is 40 by 20, so (20, 10) is its middle. The grab renders the widget through
    // DrawItem and so shows the fill for the current state.
    EXPECT_EQ(WidgetOf(button)->grab().toImage().pixelColor(20, 10), QColor(0, 0, 255));
    button.SetState(TRUE);
    button.UpdateWindow();
    EXPECT_NE(button.states.back() & ODS_SELECTED, 0u);
    EXPECT_EQ(WidgetOf(button)->grab().toImage().pixelColor(20, 10), QColor(255, 0, 0));
    EXPECT_NE(button.GetState() & BST_PUSHED, 0u);
    // The pushed state is taken back before disabling, so the last part starts from a released
    // button.
    button.SetState(FALSE);
    button.EnableWindow(FALSE);
    button.UpdateWindow();
    EXPECT_NE(button.states.back() & ODS_DISABLED, 0u);
    // A click never checks an owner-drawn button.
    button.EnableWindow(TRUE);
    Click(button);
    EXPECT_EQ(button.GetCheck(), BST_UNCHECKED);
}
