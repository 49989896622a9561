// What reaches the device when the compact page's bypass-all is confirmed:
// the current output's gain and whole block, then each other member of its
// link group forced alike and sent whole; the success box only after a
// bypass.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editors/EditorSelection.h"
#include "editors/SLRCENDlg.h"
#include "model/BlockLayouts.h"
#include "model/DeviceFrame.h"
#include "model/LinkGroups.h"
#include "tests/editors/BandPageHarness.h"
#include "tests/link/LinkSessionFixture.h"

namespace {

class CompactPageSendsTest : public LinkSessionTest {
protected:
    void SetUp() override
    {
        LinkSessionTest::SetUp();
        ASSERT_TRUE(ConnectOnline());
        g_currentChannel = 2;
        // CH3 and CH4 in one group.
        g_linkGroup[3] = 2;
        data->GetOutput(2)->GetBand(1)->SetGainIndex(260);
        data->GetOutput(3)->GetBand(1)->SetGainIndex(260);
        harness = std::make_unique<BandPageHarness<CSLRCENDlg>>(*session, *data);
        harness->Show();
        MarkRequests();
    }

    void TearDown() override
    {
        harness.reset();
        g_currentChannel = 0;
        g_linkGroup[3] = 3;
        LinkSessionTest::TearDown();
    }

    // "c<channel> block" for each whole output block, "c<channel> basic"
    // for each basic item, once count blocks have arrived.
    std::vector<std::string> OutputWrites(size_t count)
    {
        size_t blocks = 0;
        std::vector<std::string> writes;
        view.PumpUntil([&] {
            writes.clear();
            blocks = 0;
            for (const ReceivedRequest& r : Requests()) {
                if (r.header.blockType != BLOCK_OUTPUT)
                    continue;
                const std::string channel = "c" + std::to_string(r.header.channel);
                if (r.payload.size() == sizeof(OutputBlock)) {
                    writes.push_back(channel + " block");
                    ++blocks;
                }
                else if (r.header.item == OUT_ITEM_BASIC)
                    writes.push_back(channel + " basic");
            }
            return blocks >= count;
        });
        return writes;
    }

    std::unique_ptr<BandPageHarness<CSLRCENDlg>> harness;
};

TEST_F(CompactPageSendsTest, ABypassAndARestoreReachTheCurrentOutputThenItsGroup)
{
    harness->AnswerBoxes(IDYES);
    harness->Click(IDC_CP_ALL_BYPASS);
    EXPECT_EQ(data->GetOutput(3)->IsAllBypassed(), 1);
    ASSERT_EQ(harness->boxes.size(), 2u);
    EXPECT_EQ(std::string(harness->boxes[1].text), "All ByPass EQ success!");
    harness->boxes.clear();
    harness->Click(IDC_CP_ALL_BYPASS);
    EXPECT_EQ(data->GetOutput(3)->IsAllBypassed(), 0);
    EXPECT_EQ(harness->boxes.size(), 1u);  // a restore reports nothing
    const std::vector<std::string> writes = OutputWrites(4);
    // Each time: the current output's gain first, its block, then CH4's block.
    std::vector<std::string> blocks;
    for (const std::string& w : writes)
        if (w.find("block") != std::string::npos)
            blocks.push_back(w);
    const std::vector<std::string> expected = {"c2 block", "c3 block", "c2 block", "c3 block"};
    EXPECT_EQ(blocks, expected);
    EXPECT_EQ(writes.front(), "c2 basic");
    EXPECT_EQ(data->GetOutput(4)->IsAllBypassed(), 0);
}

TEST_F(CompactPageSendsTest, ADeclinedBypassSendsNothing)
{
    harness->AnswerBoxes(IDNO);
    harness->Click(IDC_CP_ALL_BYPASS);
    EXPECT_EQ(data->GetOutput(2)->IsAllBypassed(), 0);
    EXPECT_EQ(data->GetOutput(3)->IsAllBypassed(), 0);
    // A later confirmed one shows that nothing came before it.
    harness->AnswerBoxes(IDYES);
    harness->Click(IDC_CP_ALL_BYPASS);
    const std::vector<std::string> writes = OutputWrites(1);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), "c2 basic");
}

}  // namespace
