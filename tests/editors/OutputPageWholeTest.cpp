/*
 * Drives the two actions that change a whole output at once, bypass-all and the PEQ/GEQ switch,
 * through their question boxes. Outputs 0 and 1 form one link group, so a confirmed action must
 * reach both, while a declined one must leave the record and the page as they were. The harness
 * collects every box and gives the preset answer, which therefore has to be set before the click.
 */
#include <gtest/gtest.h>

#include "model/LookupTables.h"
#include "tests/editors/OutputPageFixture.h"

namespace {

// One expected box. The button set differs between questions, so each row names both the answer
// that declines it and the type it must have.
struct Question {
    int chinese;
    int declineWith;
    const char* text;
    UINT type;
    int startGeq = 1;  // the PEQ/GEQ switch's questions depend on the mode
};

class OutputPageWholeTest : public OutputPageTest {
protected:
    void SetUp() override
    {
        OutputPageTest::SetUp();
        LinkOutputs({0, 1});
        // Without one live band the output would count as all bypassed from the start, and the
        // bypass-all click would ask nothing.
        Band(0, 2).SetGainIndex(250);  // CH1 is live, not all bypassed
        Band(0, 3).SetFreq(700, 0);
        harness->Select(0);
    }

    // Clicks the control in the question's language, declines the one box
    // it asks, and checks that box.
    void ClickAndDecline(int id, const Question& q)
    {
        g_langChinese = q.chinese;
        // Boxes pile up across clicks, so the list is emptied to make index 0 the box of this
        // click.
        harness->boxes.clear();
        harness->AnswerBoxes(q.declineWith);
        harness->Command(id);
        ASSERT_EQ(harness->boxes.size(), 1u);
        EXPECT_EQ(harness->boxes[0].text, q.text);
        // The low four bits of a message box type hold its button set; the mask drops icon and
        // default-button flags.
        EXPECT_EQ(harness->boxes[0].type & 0xF, q.type);
    }

    void ExpectSwitches(int on)
    {
        EXPECT_EQ(Page().AllBypassed(), on);
        EXPECT_EQ(Page().AllBypassButton().GetCheck(), on);
        EXPECT_EQ(Page().AllBypassCheck().GetCheck(), on ? BST_CHECKED : BST_UNCHECKED);
    }
};

TEST_F(OutputPageWholeTest, BypassAllAsksAndADeclineLeavesEverything)
{
    // English asks with OK/Cancel and Chinese with Yes/No, so the declining answer is IDCANCEL in
    // one row and IDNO in the other.
    const Question questions[] = {{0, IDCANCEL, "Whether ByPass All EQ?", MB_OKCANCEL},
                                  {1, IDNO, "是否直通所有均衡？", MB_YESNO}};
    for (const Question& q : questions) {
        ClickAndDecline(IDC_ALL_BYPASS, q);
        EXPECT_EQ(Band(0, 2).IsBypassed(), 0);
        EXPECT_EQ(Band(0, 2).GetGainIndex(), 250);
        EXPECT_EQ(Out(0).IsAllBypassed(), 0);
        EXPECT_EQ(Column(2).bypass.GetCheck(), 0);
        ExpectSwitches(0);
    }
}

TEST_F(OutputPageWholeTest, BypassAllAndRestoreAllCoverTheLinkGroup)
{
    harness->AnswerBoxes(IDOK);
    harness->Command(IDC_ALL_BYPASS_CHECK);  // the check box acts as the button does
    ExpectSwitches(1);
    EXPECT_EQ(Out(0).IsAllBypassed(), 1);
    EXPECT_EQ(Out(1).IsAllBypassed(), 1);
    EXPECT_EQ(Column(2).bypass.GetCheck(), 1);
    // The stored gain of 250 is shown as the flat 200 while bypassed and comes back as 250 after
    // the restore below.
    EXPECT_EQ(Column(2).gainSpin.GetPos(), 200);
    EXPECT_TRUE(harness->GraphHighlighted(-1));

    harness->Command(IDC_ALL_BYPASS);
    // The list was not cleared in between: box 0 belongs to the bypass, box 1 to the restore.
    ASSERT_EQ(harness->boxes.size(), 2u);
    EXPECT_EQ(harness->boxes[1].text, "Whether Restore All EQ?");
    ExpectSwitches(0);
    EXPECT_EQ(Band(0, 2).IsBypassed(), 0);
    EXPECT_EQ(Column(2).bypass.GetCheck(), 0);
    EXPECT_EQ(Column(2).gainSpin.GetPos(), 250);
    EXPECT_EQ(Column(2).fader.GetValue(), 250);
}

TEST_F(OutputPageWholeTest, RestoringAnOutputBypassedBandByBandAsksNothing)
{
    // Index 200 is flat, which counts as off. No forced bypass is in place, so there is nothing a
    // restore could bring back: the page skips the question and the switches stay on.
    Band(0, 2).SetGainIndex(200);  // now every filter is off on its own
    harness->Select(0);
    ExpectSwitches(1);
    harness->Command(IDC_ALL_BYPASS);
    EXPECT_TRUE(harness->boxes.empty());
    ExpectSwitches(1);
    EXPECT_EQ(Out(0).IsAllBypassed(), 1);
}

TEST_F(OutputPageWholeTest, ACancelledEqModeSwitchChangesNothing)
{
    const Question questions[] = {
        {0, IDCANCEL, "Whether the GEQMode convert to PEQMode?", MB_OKCANCEL},
        {1, IDCANCEL, "是否把图示均衡模式转换为参量均衡模式?", MB_OKCANCEL},
        {0, IDCANCEL, "Whether the PEQMode convert to GEQMode?", MB_OKCANCEL, 0},
        {1, IDCANCEL, "是否把参量均衡模式转换为图示均衡模式?", MB_OKCANCEL, 0},
    };
    for (const Question& q : questions) {
        Out(0).SetGEQMode(q.startGeq);
        // The mode was written straight into the record; the select makes the page load it, so
        // that the click asks about the right direction.
        harness->Select(0);
        ClickAndDecline(IDC_EQ_MODE, q);
        EXPECT_EQ(Out(0).GetGEQMode(), q.startGeq);
        EXPECT_EQ(Page().GeqMode(), q.startGeq);
        EXPECT_EQ(Page().EqModeButton().GetCheck(), q.startGeq);
        EXPECT_EQ(Column(0).freq.IsWindowEnabled(), !q.startGeq);
        EXPECT_EQ(Band(0, 3).GetFreq(), 700);
        EXPECT_EQ(Band(0, 2).GetGainIndex(), 250);
    }
}

TEST_F(OutputPageWholeTest, AnEqModeSwitchResetsTheWholeLinkGroupFlat)
{
    // Output 2 is outside the group. Its 900 must survive the reset, which the end of the test
    // checks.
    Band(2, 3).SetFreq(900, 0);
    harness->AnswerBoxes(IDOK);
    harness->Command(IDC_EQ_MODE);
    EXPECT_EQ(harness->boxes.at(0).text, "Whether the GEQMode convert to PEQMode?");
    EXPECT_EQ(Page().GeqMode(), 0);
    EXPECT_EQ(Page().EqModeButton().GetCheck(), 0);
    EXPECT_TRUE(Column(0).freq.IsWindowEnabled());
    EXPECT_TRUE(Column(30).width.IsWindowEnabled());
    for (int channel : {0, 1}) {
        EXPECT_EQ(Out(channel).GetGEQMode(), 0) << channel;
        for (int b = 0; b < kPageBands; ++b) {
            EXPECT_EQ(Band(channel, b).GetFreq(), g_outputBandFreqs[b]) << channel << " " << b;
            EXPECT_EQ(Band(channel, b).GetGainIndex(), 200) << channel << " " << b;
            EXPECT_EQ(Band(channel, b).IsBypassed(), 1) << channel << " " << b;
        }
    }
    // Band 3 was at 700 before the switch, so the column must have been reloaded from the reset
    // record.
    EXPECT_EQ(Column(3).freqSpin.GetPos(), g_outputBandFreqs[3]);
    EXPECT_EQ(Out(2).GetGEQMode(), 1);
    EXPECT_EQ(Band(2, 3).GetFreq(), 900);
    EXPECT_TRUE(harness->GraphHighlighted(-1));
}

}  // namespace
