// What reaches the device when the output page sends a link group whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/BlockLayouts.h"
#include "model/DeviceFrame.h"
#include "model/LinkGroups.h"
#include "model/LookupTables.h"
#include "tests/editors/OutputPageHarness.h"
#include "tests/link/LinkSessionFixture.h"

namespace {

class OutputPageSendsTest : public LinkSessionTest {
protected:
    void SetUp() override
    {
        LinkSessionTest::SetUp();
        ASSERT_TRUE(ConnectOnline());
        harness = std::make_unique<OutputPageHarness>(*session, *data);
        harness->AnswerBoxes(IDOK);
    }

    void TearDown() override
    {
        harness.reset();
        LinkSessionTest::TearDown();
    }

    // The outputs join one link group, each with the mute byte given, and
    // the page shows the first.
    void LinkMuted(std::vector<std::pair<int, int>> outputs)
    {
        for (const auto& [channel, mute] : outputs) {
            g_linkGroup[static_cast<size_t>(channel)] = outputs.front().first;
            data->GetOutput(channel)->SetMute(mute);
            data->GetOutput(channel)->SetBasicDirty(0);
        }
        harness->Select(outputs.front().first);
        MarkRequests();
    }

    // The output writes as "c<channel> mute <byte>" and "c<channel> block",
    // once `count` of them have arrived.
    std::vector<std::string> OutputWrites(size_t count)
    {
        std::vector<std::string> writes;
        view.PumpUntil([&] {
            writes.clear();
            m_blocks.clear();
            for (const ReceivedRequest& r : Requests()) {
                if (r.header.blockType != BLOCK_OUTPUT)
                    continue;
                const std::string channel = "c" + std::to_string(r.header.channel);
                if (r.payload.size() == sizeof(OutputBlock)) {
                    writes.push_back(channel + " block");
                    OutputBlock block{};
                    std::memcpy(&block, r.payload.data(), sizeof block);
                    m_blocks.push_back(block);
                } else if (r.header.item == OUT_ITEM_BASIC) {
                    writes.push_back(channel + " mute " + std::to_string(r.payload.at(0)));
                }
            }
            return writes.size() >= count;
        });
        return writes;
    }

    const std::vector<OutputBlock>& Blocks() const { return m_blocks; }

    std::unique_ptr<OutputPageHarness> harness;

private:
    std::vector<OutputBlock> m_blocks;
};

TEST_F(OutputPageSendsTest, BypassAllSendsEachMemberWholeWithTheGroupMuted)
{
    data->GetOutput(0)->GetBand(4)->SetGainIndex(260);
    LinkMuted({{0, 1}, {1, 0}});
    harness->Command(IDC_ALL_BYPASS);
    const std::vector<std::string> expected = {
        "c0 mute 0", "c1 mute 0",                            // the group muted
        "c0 mute 0", "c0 block", "c0 mute 0",                // CH1 whole
        "c1 mute 0", "c1 block", "c1 mute 0",                // CH2 whole
        "c0 mute 1", "c1 mute 0",                            // the mute bytes back
    };
    EXPECT_EQ(OutputWrites(expected.size()), expected);
    ASSERT_EQ(Blocks().size(), 2u);
    for (const OutputBlock& block : Blocks())
        for (const BandRecord& band : block.bands)
            EXPECT_EQ(band.gainCode, 600);  // bypassed
    EXPECT_EQ(data->GetOutput(0)->GetMute(), 1);
}

TEST_F(OutputPageSendsTest, AnEqModeSwitchSendsTheResetGroupWithItMuted)
{
    data->GetOutput(2)->GetBand(5)->SetGainIndex(330);
    data->GetOutput(3)->GetBand(6)->SetFreq(4444, 0);
    LinkMuted({{2, 1}, {3, 1}});
    const int geq = !data->GetOutput(2)->GetGEQMode();
    harness->Command(IDC_EQ_MODE);
    // The switch also marks the basic items pending, which the link may send
    // before or after the group; the group's own writes start muted.
    const std::vector<std::string> expected = {"c2 mute 0", "c3 mute 0", "c2 block",
                                               "c3 block",  "c2 mute 1", "c3 mute 1"};
    std::vector<std::string> writes = OutputWrites(expected.size() + 2);
    const auto first = std::find(writes.begin(), writes.end(), "c2 mute 0");
    ASSERT_GE(std::distance(first, writes.end()), static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(expected.size())), expected);
    ASSERT_EQ(Blocks().size(), 2u);
    for (const OutputBlock& block : Blocks()) {
        EXPECT_EQ(block.basic.geqMode, geq);
        for (int b = 0; b < kOutputBandCount; ++b) {
            EXPECT_EQ(block.bands[b].freq, g_outputBandFreqs[b]) << b;
            EXPECT_EQ(block.bands[b].gainCode, 600) << b;
        }
    }
}

TEST_F(OutputPageSendsTest, BandEditsOnlyMarkTheBandsForTheLink)
{
    LinkMuted({{0, 0}, {1, 0}});
    harness->page.Column(10).gainSpin.SetPos(320);
    harness->Command(IDC_BAND_GAIN_SPIN + 10);
    // The link sends the pending band of each member as one band item.
    view.PumpUntil([&] { return Requests().size() >= 2; });
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const ReceivedRequest& r : requests) {
        EXPECT_EQ(r.header.blockType, BLOCK_OUTPUT);
        EXPECT_EQ(r.header.item, 10);
        BandRecord band{};
        std::memcpy(&band, r.payload.data(), sizeof band);
        EXPECT_EQ(band.gainCode, 320 + 400);
    }
}

}  // namespace
