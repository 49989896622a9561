// The effect page's bypass-all: the question in both languages, its
// answers, and the whole effect block it sends.

#include <gtest/gtest.h>

#include <cstring>

#include "model/BlockLayouts.h"
#include "model/DeviceFrame.h"
#include "tests/editors/EffectPageFixture.h"
#include "tests/link/LinkSessionFixture.h"

namespace {

class EffectPageBypassTest : public EffectPageTest {
protected:
    void SetUp() override
    {
        EffectPageTest::SetUp();
        Band(1).SetGainIndex(260);  // the effect is live, not all bypassed
        Page().LoadData();
    }

    void ClickAllBypass(int chinese, int answer)
    {
        g_langChinese = chinese;
        harness->boxes.clear();
        harness->AnswerBoxes(answer);
        harness->Click(IDC_FX_ALL_BYPASS);
    }

    int AllBypassShown() { return Page().AllBypassCheck().GetCheck() == BST_CHECKED; }
};

TEST_F(EffectPageBypassTest, TheQuestionIsYesNoInBothLanguagesAndNoLeavesEverything)
{
    struct Question {
        int chinese;
        const char* bypass;
        const char* restore;
    };
    for (const Question& q : {Question{0, "ByPass All EQ?", "Restore All EQ?"},
                              Question{1, "旁路所有均衡？", "恢复所有均衡？"}}) {
        ClickAllBypass(q.chinese, IDNO);
        ASSERT_EQ(harness->boxes.size(), 1u);
        EXPECT_EQ(harness->boxes[0].text, q.bypass);
        EXPECT_EQ(harness->boxes[0].type & 0xF, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(Effect().IsAllBypassed(), 0);
        EXPECT_EQ(Band(1).GetGainIndex(), 260);
        EXPECT_EQ(AllBypassShown(), 0);
        EXPECT_EQ(Column(1).bypass.GetCheck(), BST_UNCHECKED);

        ClickAllBypass(q.chinese, IDYES);
        EXPECT_EQ(Effect().IsAllBypassed(), 1);
        EXPECT_EQ(AllBypassShown(), 1);
        EXPECT_EQ(Column(1).bypass.GetCheck(), BST_CHECKED);
        EXPECT_EQ(Column(1).fader.GetValue(), 200);

        ClickAllBypass(q.chinese, IDNO);
        ASSERT_EQ(harness->boxes.size(), 1u);
        EXPECT_EQ(harness->boxes[0].text, q.restore);
        EXPECT_EQ(harness->boxes[0].type & 0xF, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(Effect().IsAllBypassed(), 1);
        EXPECT_EQ(AllBypassShown(), 1);

        ClickAllBypass(q.chinese, IDYES);
        EXPECT_EQ(Effect().IsAllBypassed(), 0);
        EXPECT_EQ(AllBypassShown(), 0);
        EXPECT_EQ(Column(1).bypass.GetCheck(), BST_UNCHECKED);
        EXPECT_EQ(Column(1).gainSpin.GetPos(), 260);
        EXPECT_EQ(Column(1).fader.GetValue(), 260);
    }
}

TEST_F(EffectPageBypassTest, RestoringFiltersThatAreEachOffAsksNothing)
{
    Band(1).SetGainIndex(200);
    for (CFilter* filter : {Effect().GetHPF(), Effect().GetLPF()})
        filter->SetBandOff(1);
    Page().LoadData();
    ASSERT_EQ(Effect().IsAllBypassed(), 1);
    ASSERT_EQ(AllBypassShown(), 1);
    ClickAllBypass(0, IDYES);
    EXPECT_TRUE(harness->boxes.empty());
    EXPECT_EQ(AllBypassShown(), 1);
    EXPECT_EQ(Effect().IsAllBypassed(), 1);
}

TEST_F(EffectPageBypassTest, ABandEditEndsTheAllBypassedState)
{
    ClickAllBypass(0, IDYES);
    ASSERT_EQ(AllBypassShown(), 1);
    Column(0).gainSpin.SetPos(150);
    harness->Command(IDC_FX_BAND_GAIN_SPIN + 0);
    EXPECT_EQ(AllBypassShown(), 0);
    EXPECT_EQ(Effect().IsAllBypassed(), 0);
}

TEST_F(EffectPageBypassTest, NothingIsQueuedWhileTheLinkIsNotConnected)
{
    ClickAllBypass(0, IDYES);
    ASSERT_EQ(Effect().IsAllBypassed(), 1);
    EXPECT_EQ(session.GetCommand().GetCount(), 0);
}

// With a device on the link: only a confirmed bypass-all sends, and it sends
// the whole effect block once.
class EffectPageSendsTest : public LinkSessionTest {
protected:
    void SetUp() override
    {
        LinkSessionTest::SetUp();
        ASSERT_TRUE(ConnectOnline());
        data->GetEffect()->GetBand(0)->SetGainIndex(280);
        harness = std::make_unique<EffectPageHarness>(*session, *data);
        harness->Show();
        MarkRequests();
    }

    void TearDown() override
    {
        harness.reset();
        LinkSessionTest::TearDown();
    }

    std::vector<ReceivedRequest> EffectBlocks()
    {
        std::vector<ReceivedRequest> blocks;
        for (const ReceivedRequest& r : Requests())
            if (r.header.blockType == BLOCK_EFFECT)
                blocks.push_back(r);
        return blocks;
    }

    std::unique_ptr<EffectPageHarness> harness;
};

TEST_F(EffectPageSendsTest, AConfirmedBypassAllSendsTheWholeEffectBlockOnce)
{
    harness->AnswerBoxes(IDNO);
    harness->Click(IDC_FX_ALL_BYPASS);
    harness->AnswerBoxes(IDYES);
    harness->Click(IDC_FX_ALL_BYPASS);
    view.PumpUntil([&] { return !EffectBlocks().empty(); });
    const auto blocks = EffectBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].header.channel, 0);
    ASSERT_GE(blocks[0].payload.size(), 3 * sizeof(BandRecord));
    for (int b = 0; b < kEffectBandCount; ++b) {
        BandRecord band{};
        std::memcpy(&band, blocks[0].payload.data() + b * sizeof band, sizeof band);
        EXPECT_EQ(band.gainCode, 600) << b;  // bypassed
    }
}

}  // namespace
