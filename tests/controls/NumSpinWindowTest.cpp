// The numeric spin as a window: its buddy field, its steps, the frequency
// grid, and when it tells its page, with the mouse held or not.

#include <gtest/gtest.h>

#include "controls/NumSpin.h"
#include "model/SessionFlags.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/controls/FieldTestPage.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

constexpr UINT kFieldId = 1020;
constexpr UINT kSpinId = 1021;

// A spin with its buddy field on a page. Input is sent as messages straight to the spin, so a test
// decides exactly when a press, a hold tick or a release happens.
struct NumSpinWindow : testing::Test {
    FieldTestPage page;
    CNumEdit field;
    CNumSpin spin;

    void SetUp() override
    {
        page.CreatePage();
        ASSERT_TRUE(page.AddEdit(field, kFieldId, 0));
        // UDS_ARROWKEYS makes the spin handle the up and down keys, which KeyStep depends on.
        ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS, CRect(200, 10, 216, 30), &page, kSpinId));
        SetUp(NET_PERCENT, 0, 100);
        // Starts in the middle, so a step in either direction has room to move.
        spin.SetPos(50);
        ProcessEvents();
        // Drops what the set-up may have sent, so the tests count their own notifications.
        page.commands.clear();
    }
    void SetUp(NumEditType type, int min, int max)
    {
        field.SetType(type, "");
        field.SetScale(1.0);
        // The buddy is attached before the range is set, because setting the range also resets the
        // buddy field to the lower end.
        spin.SetBuddy(&field);
        spin.SetRange32(min, max);
    }
    // One arrow step from the keyboard.
    void KeyStep(UINT key) { spin.SendMessage(WM_KEYDOWN, key, 1); }
    // The mouse on the upper arrow.
    void PressUp() { spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 2)); }
    void Release() { spin.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 2)); }
    // Stands in for the hold timer, so no test has to wait for real time to pass.
    void Tick() { spin.SendMessage(WM_TIMER, TIMER_SPIN_HOLD, 0); }
    // The expected list names the spin as the sender, not its buddy field.
    std::vector<SeenCommand> Commands(size_t count) const
    {
        return std::vector<SeenCommand>(count, ValueCommandOf(spin));
    }
};

TEST_F(NumSpinWindow, AKeyStepWritesTheFieldAndNotifiesAtOnce)
{
    KeyStep(VK_UP);
    EXPECT_EQ(TextOf(field), "51%");
    EXPECT_EQ(spin.GetPos(), 51);
    EXPECT_EQ(page.commands, Commands(1));
}

TEST_F(NumSpinWindow, AKeyStepAtTheEndOfTheRangeStillNotifies)
{
    spin.SetPos(100);
    KeyStep(VK_UP);
    EXPECT_EQ(spin.GetPos(), 100);
    // With the keys the page is told even though 100 could not rise; with the mouse held the same
    // situation stays silent.
    EXPECT_EQ(page.commands, Commands(1));
}

TEST_F(NumSpinWindow, AClickNotifiesOnceAtRelease)
{
    PressUp();
    EXPECT_EQ(TextOf(field), "51%");
    // The field already shows the new value while the button is down, but the page hears of it at
    // release.
    EXPECT_TRUE(page.commands.empty());
    Release();
    EXPECT_EQ(page.commands, Commands(1));
}

TEST_F(NumSpinWindow, WhileHeldTheTimerNotifiesOnlyAfterAChange)
{
    PressUp();
    Tick();
    EXPECT_EQ(page.commands, Commands(1));
    // Nothing moved since the last tick, so neither this tick nor the release adds a second
    // notification.
    Tick();
    Release();
    EXPECT_EQ(page.commands, Commands(1));
}

TEST_F(NumSpinWindow, HeldAtTheEndOfTheRangeNothingIsSent)
{
    spin.SetPos(100);
    PressUp();
    Tick();
    Release();
    EXPECT_TRUE(page.commands.empty());
    EXPECT_EQ(spin.GetPos(), 100);
}

TEST_F(NumSpinWindow, OtherTimersAreNoHoldTicks)
{
    PressUp();
    // A timer with another id must not count as a hold tick, or the change would be sent before
    // the release.
    spin.SendMessage(WM_TIMER, TIMER_SPIN_HOLD + 1, 0);
    EXPECT_TRUE(page.commands.empty());
    Release();
    EXPECT_EQ(page.commands, Commands(1));
}

TEST_F(NumSpinWindow, SetRangeResetsTheFieldToTheLowerEnd)
{
    spin.SetRange32(10, 90);
    // The value 50 would fit the new range as well, yet the field goes to the lower end.
    EXPECT_EQ(field.GetValue(), 10);
    int lower = 0;
    int upper = 0;
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, 10);
    EXPECT_EQ(upper, 90);
}

TEST_F(NumSpinWindow, APositionOutsideTheRangeIsRefusedWithABox)
{
    // Must exist before the refused positions, so that their message boxes are recorded.
    MessageBoxRecorder boxes;
    g_langChineseCopy = 0;
    spin.SetPos(101);
    g_langChineseCopy = 1;
    spin.SetPos(-1);
    g_langChineseCopy = 0;
    // Both refused positions leave the old one in place; they are not limited to 100 or 0.
    EXPECT_EQ(spin.GetPos(), 50);
    ASSERT_EQ(boxes.Count(), 2u);
    // The number in the text is the id of the buddy field, 1020, not that of the spin, and the
    // language is the one set at the moment of the call.
    EXPECT_EQ(boxes.Boxes()[0].text, "1020ID:Set Pos Error!");
    EXPECT_EQ(boxes.Boxes()[1].text, "1020ID:设定Pos错误!");
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, MB_OK);
}

struct FrequencyStep {
    NumEditType type;
    int from;
    UINT key;
    const char* shown;
};

// Reuses the window fixture with a parameter, so the grid steps run through real key messages down
// to the field's text.
class NumSpinFrequency : public NumSpinWindow, public testing::WithParamInterface<FrequencyStep> {};

TEST_P(NumSpinFrequency, StepsToTheNeighbouringGridFrequency)
{
    const FrequencyStep& step = GetParam();
    SetUp(step.type, 20, 20000);
    spin.SetPos(step.from);
    KeyStep(step.key);
    EXPECT_EQ(TextOf(field), step.shown);
}
// Stepping down from 20 and up from 20000 stays at the end of the range, and the text keeps the
// form of its type, with or without Hz.
INSTANTIATE_TEST_SUITE_P(NumSpin, NumSpinFrequency, testing::Values(
    FrequencyStep{NET_FREQ_HZ, 1000, VK_UP, "1030Hz"},
    FrequencyStep{NET_FREQ_HZ, 1000, VK_DOWN, "972Hz"},
    FrequencyStep{NET_FREQ, 19585, VK_UP, "20000"},
    FrequencyStep{NET_FREQ, 20, VK_DOWN, "20"},
    FrequencyStep{NET_FREQ_HZ_TOP, 20000, VK_UP, "20000Hz"}));

// A typed number that is not yet committed is where the step starts from,
// on the Hz fields as on the plain ones.
TEST_F(NumSpinWindow, AStepStartsFromTypedText)
{
    for (const NumEditType type : {NET_FREQ, NET_FREQ_HZ, NET_FREQ_HZ_TOP}) {
        SetUp(type, 20, 20000);
        // The committed value differs from the typed 500 on purpose: a step that started from it
        // would give 1030 instead of 515.
        spin.SetPos(1000);
        field.SetFocus();
        field.SetSel(0, -1);
        TypeText(field, "500");
        KeyStep(VK_UP);
        EXPECT_EQ(field.GetValue(), 515) << "type " << type;
    }
}

} // namespace
