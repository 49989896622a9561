// The main view's delay read-outs, the held step buttons and the listening
// positions, offline and against the simulated device.

#include <cstring>

#include "link/LinkMessages.h"
#include "model/DeviceFrame.h"
#include "model/SystemItems.h"
#include "tests/app/DelayViewFixture.h"

namespace {

// Drives the delay controls of the main view by button and window messages and compares the six
// read-outs with the values behind them. A delay is a count from 0 to 960. The read-outs show
// either the row of g_positionDelays chosen by g_listenPosition or the outputs' own delays,
// depending on which was shown last. Held buttons are ticked by hand, which makes the step sizes
// independent of time. The online tests look at the tables the simulated device received and count
// from the number already there.
class ViewDelays : public DelayViewTest {
protected:
    // Presses the step button, lets it tick, and releases it; the view
    // handles each tick before the next.
    void Hold(int id, int ticks)
    {
        CWnd* button = view->GetDlgItem(id);
        button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        // The test gives the ticks itself.
        button->KillTimer(TIMER_XPBUTTON_REPEAT);
        for (int tick = 0; tick < ticks; ++tick) {
            button->SendMessage(WM_TIMER, TIMER_XPBUTTON_REPEAT);
            PumpFor(1);
        }
        // With ticks at 0 the loop is skipped and this is a bare press and release, which must
        // step nothing.
        button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        PumpFor(1);
    }

    // The position tables the device was sent, in order.
    std::vector<PositionDelays> SentTables()
    {
        // The tables are copied out within the call, so a test compares its own values and not a
        // list that grows as more requests arrive.
        return Device([](DeviceSimulator& d) {
            std::vector<PositionDelays> tables;
            for (const ReceivedRequest& r : d.Received()) {
                // Shorter payloads are passed over because the copy below reads the bytes of a
                // full table.
                if (r.header.operation != FRAME_OP_WRITE || r.header.blockType != BLOCK_SYSTEM ||
                    r.header.channel != SYS_POSITION_DELAYS || r.payload.size() < sizeof(PositionDelays))
                    continue;
                PositionDelays table{};
                std::memcpy(&table, r.payload.data(), sizeof table);
                tables.push_back(table);
            }
            return tables;
        });
    }

    std::array<int, 4> PositionChecks() const
    {
        std::array<int, 4> checks{};
        for (int q = 0; q < 4; ++q)
            checks[static_cast<size_t>(q)] = view->PositionButton(q).GetCheck();
        return checks;
    }
};

TEST_F(ViewDelays, StartShowsPositionZeroWithItsButtonAndName)
{
    EXPECT_EQ(Readouts(), TextsOf(Row(0)));
    EXPECT_EQ(PositionChecks(), (std::array<int, 4>{1, 0, 0, 0}));
    // A doubled ampersand is how a Windows caption shows a single one; a lone one would underline
    // the next letter.
    EXPECT_EQ(TextOf(view->PositionCaption()), "L&&Front");
    // Only the read-outs and the delay manager button are shown.
    EXPECT_TRUE(view->GetDlgItem(8960)->IsWindowVisible());
    EXPECT_TRUE(view->GetDlgItem(2246)->IsWindowVisible());
    for (const int id : {8910, 8925, 2064, 2066, 2070, 2071, 2072})
        EXPECT_FALSE(view->GetDlgItem(id)->IsWindowVisible()) << id;
}

TEST_F(ViewDelays, ChoosingAPositionShowsItsRowButtonAndNameInEitherLanguage)
{
    struct Case {
        int position;
        int chinese;
        const char* name;
    };
    // The start is position 0 and each case moves to a different position, so none of them repeats
    // the current choice. Position 2, for example, is button 2066 + 2 = 2068.
    for (const Case c : {Case{2, 0, "R&&Front"}, Case{3, 1, "后中置"}, Case{1, 1, "前中置"}, Case{0, 0, "L&&Front"}}) {
        g_langChinese = c.chinese;
        Click(2066 + c.position);
        EXPECT_EQ(g_listenPosition, c.position);
        EXPECT_EQ(Readouts(), TextsOf(Row(c.position))) << c.position;
        std::array<int, 4> checks{};
        checks[static_cast<size_t>(c.position)] = 1;
        EXPECT_EQ(PositionChecks(), checks);
        EXPECT_EQ(TextOf(view->PositionCaption()), c.name);
    }
    // Offline a choice sets nothing pending and nothing is sent.
    EXPECT_EQ(g_positionDelaysPending, 0);
}

TEST_F(ViewDelays, AHeldButtonStepsTheRowEntryFasterTheLongerItIsHeld)
{
    // Ten ticks of 1, ten of 20, then 30 a tick.
    Hold(8910 + 2, 25);
    // The entry starts at 21, so the sum is 21 + 10 + 200 + 150 = 381, from which the downward
    // hold sets out.
    EXPECT_EQ(Row(0)[2], 21 + 10 * 1 + 10 * 20 + 5 * 30);
    EXPECT_EQ(Readouts()[2], CRT6600View::FormatDelay(Row(0)[2]));
    // Down mirrors it; a press let go before the first tick changes nothing.
    Hold(8920 + 2, 12);
    // The step size starts small again with the new press: ten ticks of 1 and two of 20 give 381 -
    // 50 = 331.
    EXPECT_EQ(Row(0)[2], 381 - 10 - 2 * 20);
    Hold(8920 + 2, 0);
    EXPECT_EQ(Row(0)[2], 331);
    // Only the table changes, never an output.
    EXPECT_EQ(OutputDelays()[2], 0);
    EXPECT_EQ(g_positionDelaysPending, 0);
}

TEST_F(ViewDelays, StepsStopAtBothEnds)
{
    g_positionDelays.memories[0].delays[1] = 950;
    g_positionDelays.memories[0].delays[4] = 10;
    // From 950 the ten small steps already reach 960, so the thirty larger ones that follow have
    // to be stopped there. Going down from 10 meets 0 in the same way.
    Hold(8911, 40);
    Hold(8924, 40);
    EXPECT_EQ(Row(0)[1], 960);
    EXPECT_EQ(Row(0)[4], 0);
    EXPECT_EQ(Readouts()[1], "20.000MS");
    EXPECT_EQ(Readouts()[4], "0.000MS");
}

TEST_F(ViewDelays, ValuesBeyondTheRangeShowTheNearestEndAndStepFromIt)
{
    // From a device report: above 960, and a count that reads as negative.
    g_positionDelays.memories[0].delays[1] = 2000;
    g_positionDelays.memories[0].delays[2] = 0xFFFF;
    view->ShowPositionDelays();
    EXPECT_EQ(Readouts()[1], "20.000MS");
    EXPECT_EQ(Readouts()[2], "0.000MS");
    view->SendMessage(WM_XPBUTTON_REPEAT, 8921, 0);
    view->SendMessage(WM_XPBUTTON_REPEAT, 8912, 0);
    // The value is limited before the step: 2000 counts as 960 and becomes 959, and 0xFFFF counts
    // as 0 and becomes 1.
    EXPECT_EQ(Row(0)[1], 959);
    EXPECT_EQ(Row(0)[2], 1);
    // An output record beyond the range.
    SetOutputDelays({1000, 960, 0, 0, 0, 0});
    view->ShowOutputDelays();
    EXPECT_EQ(Readouts()[0], "20.000MS");
    EXPECT_EQ(Readouts()[1], "20.000MS");
}

TEST_F(ViewDelays, TheLanguageSwitchReTextsTheReadoutsInTheirUnit)
{
    struct Case {
        int unit;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {DELAY_UNIT_MS, "20.000毫秒", "20.000MS"},
        {DELAY_UNIT_CM, "692.00厘米", "692.00CM"},
    };
    g_positionDelays.memories[0].delays[1] = 960;
    for (const Case& c : cases) {
        g_delayUnit = c.unit;
        view->ShowPositionDelays();
        // Control 8800 switches the language; the second press below returns to English, ready for
        // the next unit.
        view->SendMessage(WM_COMMAND, MAKEWPARAM(8800, BN_CLICKED), 0);
        EXPECT_EQ(Readouts()[1], c.chinese);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(8800, BN_CLICKED), 0);
        EXPECT_EQ(Readouts()[1], c.english);
    }
}

TEST_F(ViewDelays, TheRepeatMessageStepsByTheButtonsOwnCount)
{
    // The count the message carries is not the one used: the button is not held.
    view->SendMessage(WM_XPBUTTON_REPEAT, 8921, 25);
    view->SendMessage(WM_XPBUTTON_REPEAT, 8915, 25);
    for (const int other : {8909, 8916, 8919, 8926})
        view->SendMessage(WM_XPBUTTON_REPEAT, other, 25);
    // Button 8921 took entry 1 from 11 to 10 and 8915 took entry 5 from 51 to 52, one count each
    // despite the 25. The four other numbers lie just outside the two button ranges, 8910 to 8915
    // and 8920 to 8925, and change nothing.
    EXPECT_EQ(Row(0), (std::array<int, 6>{1, 10, 21, 31, 41, 52}));
}

TEST_F(ViewDelays, TheUnitButtonShowsTheRowInTheCurrentUnit)
{
    SetOutputDelays({900, 900, 900, 900, 900, 900});
    view->ShowOutputDelays();
    g_delayUnit = DELAY_UNIT_CM;
    Click(2064);
    // The row's first entry is 1 and 960 counts read 692.00 cm, so one count is 692 / 960 =
    // 0.7208, shown as 0.72. Had the outputs' 900 stayed on display, it would read 648.75.
    EXPECT_EQ(Readouts()[0], "0.72CM");
    // A unit number without a format gives empty texts.
    g_delayUnit = 5;
    Click(2064);
    EXPECT_EQ(Readouts(), std::vector<CString>(6, ""));
}

TEST_F(ViewDelays, SettingAnOutputDelayShowsItAndAnEqualValueIsLeftAlone)
{
    view->SetOutputDelay(480, 3);
    EXPECT_EQ(OutputDelays()[3], 480);
    // 960 counts read 20 ms, so 48 counts make one millisecond and 480 / 48 = 10.
    EXPECT_EQ(Readouts()[3], "10.000MS");
    view->ShowPositionDelays();
    view->SetOutputDelay(480, 3);
    // The equal value ended the call before the read-out was touched, so the position row's entry
    // still stands there and not 10.000MS.
    EXPECT_EQ(Readouts()[3], CRT6600View::FormatDelay(Row(0)[3]));
}

TEST_F(ViewDelays, AReportedTableIsShownAtItsPositionKeptWithinTheTable)
{
    g_listenPosition = 7;
    view->SendMessage(WM_LINK_POSITION_DELAYS, 0, 0);
    // The limit is written back to the global itself, because the same number picks the row of the
    // table.
    EXPECT_EQ(g_listenPosition, 3);
    EXPECT_EQ(PositionChecks(), (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(Readouts(), TextsOf(Row(3)));
    EXPECT_EQ(TextOf(view->PositionCaption()), "C&&Rear");
}

TEST_F(ViewDelays, OnlineAChoiceAndEachStepSendTheTableAndTheSameChoiceSendsNothing)
{
    ASSERT_TRUE(ConnectOnline());
    const size_t before = SentTables().size();
    Click(2067);
    ASSERT_TRUE(PumpUntil([&] { return SentTables().size() == before + 1; }));
    EXPECT_EQ(SentTables().back().listenPosition, 1);
    Click(2067);
    // That nothing is sent cannot be waited for as a condition, so the test allows a stray table
    // time to arrive before counting.
    PumpFor(100);
    EXPECT_EQ(SentTables().size(), before + 1);

    // The device's own table came in on connecting.
    const int entry = Row(1)[0];
    Hold(8910, 1);
    ASSERT_TRUE(PumpUntil([&] { return SentTables().size() == before + 2; }));
    EXPECT_EQ(SentTables().back().memories[1].delays[0], entry + 1);
    EXPECT_EQ(g_positionDelaysPending, 0);
}

TEST_F(ViewDelays, AReceivedPresetShowsTheOutputsDelays)
{
    Device([](DeviceSimulator& d) {
        for (int k = 0; k < kOutputCount; ++k)
            d.memory.live.outputs[k].basic.delay = static_cast<std::uint16_t>(100 + 96 * k);
    });
    ASSERT_TRUE(ConnectOnline());
    // The steps of 96 end at 100 + 96 * 5 = 580, inside the range, so no value is limited and two
    // swapped outputs would be noticed.
    EXPECT_EQ(OutputDelays(), (std::array<int, 6>{100, 196, 292, 388, 484, 580}));
    EXPECT_EQ(Readouts(), TextsOf(OutputDelays()));
}

}  // namespace
