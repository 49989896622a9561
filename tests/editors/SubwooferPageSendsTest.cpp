// What reaches the device when the subwoofer page's bypass-all is confirmed:
// the current output alone, sent whole between its unmuted basic items,
// however its link group stands.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editors/EditorSelection.h"
#include "model/BlockLayouts.h"
#include "model/DeviceFrame.h"
#include "model/LinkGroups.h"
#include "tests/editors/SubwooferPageHarness.h"
#include "tests/link/LinkSessionFixture.h"

namespace {

class SubwooferPageSendsTest : public LinkSessionTest {
protected:
    void SetUp() override
    {
        LinkSessionTest::SetUp();
        ASSERT_TRUE(ConnectOnline());
        g_currentChannel = 5;
        // CH5 and CH6 in one group; the page leaves CH5 alone.
        g_linkGroup[4] = g_linkGroup[5] = 4;
        data->GetOutput(5)->SetMute(1);
        data->GetOutput(5)->GetBand(1)->SetGainIndex(260);
        data->GetOutput(5)->SetAllDirty(0);
        harness = std::make_unique<SubwooferPageHarness>(*session, *data);
        harness->Show();
        MarkRequests();
    }

    void TearDown() override
    {
        harness.reset();
        g_currentChannel = 0;
        g_linkGroup[4] = 4;
        g_linkGroup[5] = 5;
        LinkSessionTest::TearDown();
    }

    // "c<channel> mute <byte>" and "c<channel> block", once count have arrived.
    std::vector<std::string> OutputWrites(size_t count)
    {
        std::vector<std::string> writes;
        view.PumpUntil([&] {
            writes.clear();
            for (const ReceivedRequest& r : Requests()) {
                if (r.header.blockType != BLOCK_OUTPUT)
                    continue;
                const std::string channel = "c" + std::to_string(r.header.channel);
                if (r.payload.size() == sizeof(OutputBlock)) {
                    writes.push_back(channel + " block");
                    std::memcpy(&block, r.payload.data(), sizeof block);
                } else if (r.header.item == OUT_ITEM_BASIC) {
                    writes.push_back(channel + " mute " + std::to_string(r.payload.at(0)));
                }
            }
            return writes.size() >= count;
        });
        return writes;
    }

    std::unique_ptr<SubwooferPageHarness> harness;
    OutputBlock block{};
};

TEST_F(SubwooferPageSendsTest, AConfirmedBypassAllSendsTheCurrentOutputWholeAndADeclinedOneNothing)
{
    harness->AnswerBoxes(IDNO);
    harness->Click(IDC_SW_ALL_BYPASS);
    harness->AnswerBoxes(IDYES);
    harness->Click(IDC_SW_ALL_BYPASS);
    const std::vector<std::string> expected = {"c5 mute 0", "c5 block", "c5 mute 1"};
    EXPECT_EQ(OutputWrites(expected.size()), expected);
    for (const BandRecord& band : block.bands)
        EXPECT_EQ(band.gainCode, 600);  // bypassed
    EXPECT_EQ(data->GetOutput(4)->IsAllBypassed(), 0);
    ASSERT_FALSE(harness->boxes.empty());
    EXPECT_EQ(std::string(harness->boxes.back().text), "All ByPass EQ success!");
}

// A restore that was sent reports nothing: the box tells of a bypass.
TEST_F(SubwooferPageSendsTest, AConfirmedRestoreShowsNoSuccessBox)
{
    harness->AnswerBoxes(IDYES);
    harness->Click(IDC_SW_ALL_BYPASS);
    harness->boxes.clear();
    harness->Click(IDC_SW_ALL_BYPASS);
    ASSERT_EQ(harness->boxes.size(), 1u);
    EXPECT_EQ(std::string(harness->boxes[0].text), "Restore All EQ?");
    EXPECT_EQ(data->GetOutput(5)->IsAllBypassed(), 0);
}

}  // namespace
