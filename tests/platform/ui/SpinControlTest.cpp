// The up-down control: range and position, steps offered to the parent as
// UDN_DELTAPOS, repeat while held, and the buddy's arrow keys.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "platform/ui/Edit.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Answers every UDN_DELTAPOS with `answer` and keeps the deltas it saw.
class SpinOwner : public RecordingWnd {
public:
    LRESULT answer = 0;
    std::vector<std::pair<int, int>> steps;  // (iPos, iDelta)

protected:
    // NMHDR is the first member of NMUPDOWN, so the header pointer can be cast to the whole
    // structure. The result written here decides the step: zero lets it happen, non-zero refuses
    // it.
    afx_msg void OnDeltaPos(NMHDR* header, LRESULT* result)
    {
        const auto* change = reinterpret_cast<NMUPDOWN*>(header);
        steps.emplace_back(change->iPos, change->iDelta);
        *result = answer;
    }
    DECLARE_MESSAGE_MAP()
};

// The map listens to control id 20 only, so a spin must be created with that id for its steps to
// be recorded.
BEGIN_MESSAGE_MAP(SpinOwner, RecordingWnd)
    ON_NOTIFY(UDN_DELTAPOS, 20, OnDeltaPos)
END_MESSAGE_MAP()

// Takes its own steps (reflection), as the program's numeric spin does.
class OwnStepsSpin : public CSpinButtonCtrl {
public:
    int steps = 0;

protected:
    // A zero result accepts the step, so the spin still moves after counting it.
    afx_msg void OnDeltaPos(NMHDR*, LRESULT* result)
    {
        ++steps;
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnStepsSpin, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

struct SpinFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the spin and the edit go before their parent.
    SpinOwner parent;
    CEdit buddy;
    CSpinButtonCtrl spin;
    void SetUp() override
    {
        CreatePopup(parent, 300, 200);
        buddy.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 30), &parent, 19);
        // The spin is 16 by 20 pixels: y 3 falls on the upper arrow and y 17 on the lower one.
        spin.Create(WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS, CRect(120, 10, 136, 30), &parent, 20);
        spin.SetRange32(0, 10);
        spin.SetPos32(5);
        ProcessEvents();
    }
    void ClickUpperHalf() { QTest::mouseClick(WidgetOf(spin), Qt::LeftButton, Qt::NoModifier, QPoint(8, 3)); }
};

}  // namespace

TEST_F(SpinFixture, APressStepsOnceAfterAskingTheParent)
{
    ClickUpperHalf();
    EXPECT_EQ(spin.GetPos32(), 6);
    ASSERT_EQ(parent.steps.size(), 1u);
    // The notification carries the position before the step, 5, and the change, +1; the position
    // becomes 6 afterwards.
    EXPECT_EQ(parent.steps[0], std::make_pair(5, 1));
    QTest::mouseClick(WidgetOf(spin), Qt::LeftButton, Qt::NoModifier, QPoint(8, 17));
    EXPECT_EQ(spin.GetPos32(), 5);
    // A parent that answers non-zero keeps the position.
    parent.answer = 1;
    ClickUpperHalf();
    EXPECT_EQ(spin.GetPos32(), 5);
}

TEST_F(SpinFixture, ThePositionStaysInTheRangeButEveryStepIsOffered)
{
    spin.SetPos32(10);
    // The position is already at the upper limit, yet the parent still gets one notification.
    ClickUpperHalf();
    EXPECT_EQ(spin.GetPos32(), 10);
    EXPECT_EQ(parent.steps.size(), 1u);
    // A position set from code is clamped too: 99 becomes 10.
    spin.SetPos32(99);
    EXPECT_EQ(spin.GetPos32(), 10);
    int lower = -1, upper = -1;
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 10);
}

TEST_F(SpinFixture, HoldingAnArrowRepeatsTheStep)
{
    // The wide range leaves the position room to move on every repeat.
    spin.SetRange32(0, 1000);
    QTest::mousePress(WidgetOf(spin), Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
    QElapsedTimer clock;
    clock.start();
    // The repeat needs a running event loop, so events are handled here instead of sleeping.
    while (clock.elapsed() < 800)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::mouseRelease(WidgetOf(spin), Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
    EXPECT_GE(parent.steps.size(), 3u);
    // Releasing the button must end the repeat: a further 250 ms may add no step.
    const size_t afterRelease = parent.steps.size();
    QTest::qWait(250);
    EXPECT_EQ(parent.steps.size(), afterRelease);
}

TEST_F(SpinFixture, TheAccelerationTableSetsTheStep)
{
    // One entry: from second 0 on, each step is 3, so 5 becomes 8.
    UDACCEL accel[] = {{0, 3}};
    spin.SetAccel(1, accel);
    ClickUpperHalf();
    EXPECT_EQ(parent.steps.back(), std::make_pair(5, 3));
    EXPECT_EQ(spin.GetPos32(), 8);
}

TEST_F(SpinFixture, TheBuddysArrowKeysStepTheSpinEvenWhileItIsHidden)
{
    spin.SetBuddy(&buddy);
    spin.ShowWindow(SW_HIDE);
    buddy.SetFocus();
    // Two steps up and one down from 5 give 6, and each key is offered to the parent, which makes
    // three notifications.
    QTest::keyClick(WidgetOf(buddy), Qt::Key_Up);
    QTest::keyClick(WidgetOf(buddy), Qt::Key_Up);
    QTest::keyClick(WidgetOf(buddy), Qt::Key_Down);
    EXPECT_EQ(spin.GetPos32(), 6);
    EXPECT_EQ(parent.steps.size(), 3u);
    EXPECT_EQ(spin.GetBuddy(), &buddy);
}

TEST_F(SpinFixture, SetBuddyIntWritesThePositionIntoTheBuddy)
{
    // The style is set before the position, so that SetPos32 writes the text, with a thousands
    // separator.
    spin.ModifyStyle(0, UDS_SETBUDDYINT);
    spin.SetBuddy(&buddy);
    spin.SetRange32(0, 5000);
    spin.SetPos32(1234);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ(text, "1,234");
    // The link works both ways: GetPos32 takes the number from the buddy's text, 77, instead of
    // the 1234 set before.
    buddy.SetWindowText("77");
    EXPECT_EQ(spin.GetPos32(), 77);
}

TEST_F(SpinFixture, AlignRightPutsTheSpinAtTheBuddysRightEdge)
{
    spin.ModifyStyle(0, UDS_ALIGNRIGHT);
    spin.SetBuddy(&buddy);
    CRect edit, arrows;
    buddy.GetWindowRect(&edit);
    spin.GetWindowRect(&arrows);
    // The edit was 100 wide and gives up the spin's 16, leaving 84; the spin then starts where the
    // edit ends.
    EXPECT_EQ(edit.Width(), 84);
    EXPECT_EQ(arrows.left, edit.right);
    EXPECT_EQ(arrows.Height(), edit.Height());
}

TEST(SpinReflection, AReflectedDeltaPosIsTheSpinsOwn)
{
    SpinOwner parent;
    CreatePopup(parent);
    OwnStepsSpin spin;
    spin.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 16, 20), &parent, 20);
    spin.SetRange32(0, 10);
    // The spin handles its own notification by reflection, so the parent records nothing, while
    // the position still goes from 0 to 1.
    QTest::mouseClick(WidgetOf(spin), Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
    EXPECT_EQ(spin.steps, 1);
    EXPECT_TRUE(parent.steps.empty());
    EXPECT_EQ(spin.GetPos32(), 1);
}
