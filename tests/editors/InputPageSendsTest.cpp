// What reaches the device from the input pages: a confirmed bypass-all or
// restore sends the input's whole block (channel 0, the input's one
// record), a declined one nothing; a source button sends one input-source
// item, the current source's button none.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editors/EditorSelection.h"
#include "editors/MICDlg.h"
#include "editors/MusicDlg.h"
#include "editors/SystemItemSends.h"
#include "model/BlockLayouts.h"
#include "model/DeviceFrame.h"
#include "link/BulkTransfers.h"
#include "model/DeviceImage.h"
#include "tests/editors/BandPageHarness.h"
#include "tests/link/LinkSessionFixture.h"

namespace {

// Runs the pages against a connected session and reads back what arrived. A test opens one page,
// drives it through its harness and compares the result of Sends with the exact list it expects.
class InputPageSendsTest : public LinkSessionTest {
protected:
    void SetUp() override
    {
        LinkSessionTest::SetUp();
        // A failed connection ends SetUp here. GoogleTest then skips the test body but still runs
        // TearDown, where resetting a page that was never opened does nothing.
        ASSERT_TRUE(ConnectOnline());
        // The current output is 4, so a request for channel 0 shows that the page did not take its
        // channel from the output view.
        g_currentChannel = 4;
        // Gain index 200 is 0.0 dB and counts as bypassed, so 260 leaves band 2 on and gives
        // bypass-all something to ask about.
        data->GetMic(0)->GetBand(2)->SetGainIndex(260);
        data->GetMusic(0)->GetBand(2)->SetGainIndex(260);
        MarkRequests();
    }

    // One page at a time: each harness answers the message boxes.
    void OpenMic()
    {
        mic = std::make_unique<BandPageHarness<CMICDlg>>(*session, *data);
        mic->Show();
    }

    void OpenMusic()
    {
        music = std::make_unique<BandPageHarness<CMusicDlg>>(*session, *data);
        // The source buttons change nothing on a page that has no sender, so it is set before any
        // button can be pressed.
        music->page.SetSystemSends(&systemSends);
        music->Show();
    }

    void TearDown() override
    {
        // The pages go first because they were built on the session and data that the base class
        // still owns. The two globals outlive the fixture and would otherwise carry over into the
        // next test.
        mic.reset();
        music.reset();
        g_currentChannel = 0;
        g_systemSettings[0] = 0;
        LinkSessionTest::TearDown();
    }

    // "block <type> c<channel>" for each whole input block, and
    // "source <byte>" for each input-source item, once count have arrived.
    std::vector<std::string> Sends(size_t count)
    {
        std::vector<std::string> sends;
        view.PumpUntil([&] {
            // PumpUntil may run this check many times, and each run rebuilds the list from all
            // requests; without the clear, earlier ones would be counted again.
            sends.clear();
            for (const ReceivedRequest& r : Requests()) {
                const BYTE type = r.header.blockType;
                // The size test keeps only whole blocks, so a shorter request of the same type is
                // not listed.
                if ((type == BLOCK_MIC || type == BLOCK_MUSIC) && r.payload.size() == sizeof(InputBlock))
                    sends.push_back("block " + std::to_string(type) + " c" + std::to_string(r.header.channel));
                // The byte is read from g_systemSettings at the time of the scan, not from the
                // request, so the text shows the value stored by then.
                if (type == BLOCK_SYSTEM && r.header.channel == SYS_INPUT_SOURCE)
                    sends.push_back("source " + std::to_string(g_systemSettings[0]));
            }
            // Waiting ends at count or more. Extra requests seen in the same scan stay in the list
            // and make the caller's comparison fail.
            return sends.size() >= count;
        });
        return sends;
    }

    // Initialised while the fixture is constructed, before SetUp runs, so session must already
    // point to an object by then.
    CSystemItemSends systemSends{*session};
    std::unique_ptr<BandPageHarness<CMICDlg>> mic;
    std::unique_ptr<BandPageHarness<CMusicDlg>> music;
};

TEST_F(InputPageSendsTest, MicBypassAllSendsTheBlockBothWaysAndADeclineNothing)
{
    // Three clicks answered No, Yes, Yes: the first changes nothing, the second bypasses all
    // bands, the third restores them. That makes three questions but only two blocks.
    OpenMic();
    mic->AnswerBoxes(IDNO);
    mic->Click(kMicPageIds.allBypass);
    mic->AnswerBoxes(IDYES);
    mic->Click(kMicPageIds.allBypass);
    EXPECT_EQ(data->GetMic(0)->IsAllBypassed(), 1);
    mic->Click(kMicPageIds.allBypass);
    EXPECT_EQ(data->GetMic(0)->IsAllBypassed(), 0);
    const std::string block = "block " + std::to_string(BLOCK_MIC) + " c0";
    const std::vector<std::string> expected = {block, block};
    EXPECT_EQ(Sends(expected.size()), expected);
    // The page reports nothing beyond its questions.
    EXPECT_EQ(mic->boxes.size(), 3u);
}

TEST_F(InputPageSendsTest, MusicBypassAllSendsTheBlockBothWaysAndADeclineNothing)
{
    OpenMusic();
    music->AnswerBoxes(IDNO);
    music->Click(kMusicPageIds.allBypass);
    music->AnswerBoxes(IDYES);
    music->Click(kMusicPageIds.allBypass);
    EXPECT_EQ(data->GetMusic(0)->IsAllBypassed(), 1);
    music->Click(kMusicPageIds.allBypass);
    EXPECT_EQ(data->GetMusic(0)->IsAllBypassed(), 0);
    const std::string block = "block " + std::to_string(BLOCK_MUSIC) + " c" + std::to_string(kMusicChannel);
    const std::vector<std::string> expected = {block, block};
    EXPECT_EQ(Sends(expected.size()), expected);
    EXPECT_EQ(music->boxes.size(), 3u);
}

TEST_F(InputPageSendsTest, OnlyANewSourceIsStoredZeroBasedAndSent)
{
    OpenMusic();
    // With byte 1 stored, button 1 is the current source, so pressing it must only leave it
    // checked. Had it sent an item as well, the list below would hold two entries instead of one.
    g_systemSettings[0] = 1;
    music->Command(IDC_MUSIC_SOURCE + 1);
    EXPECT_EQ(music->page.SourceButton(1).GetCheck(), 1);
    music->Command(IDC_MUSIC_SOURCE + 3);
    EXPECT_EQ(g_systemSettings[0], 3);
    const std::vector<std::string> expected = {"source 3"};
    EXPECT_EQ(Sends(expected.size()), expected);
    for (int k = 0; k < kMusicSources; ++k)
        EXPECT_EQ(music->page.SourceButton(k).GetCheck(), k == 3 ? 1 : 0);
}

}  // namespace
