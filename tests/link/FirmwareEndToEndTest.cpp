#include <gtest/gtest.h>

#include <algorithm>

#include "link/FirmwareDone.h"
#include "link/FirmwareFlags.h"
#include "link/FirmwareStages.h"
#include "link/FirmwareUpdate.h"
#include "link/LinkMessages.h"
#include "tests/link/FirmwareFiles.h"
#include "tests/link/LinkFixture.h"
#include "tests/support/DeviceSimulator.h"
#include "tests/support/FirmwareLoader.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/SimulatedExchange.h"

namespace {

class QuietLink : public ILinkControl {
public:
    int StopIoWorker(int pause) override { return pause; }
    void CloseHid() override {}
    void DisconnectWifi() override {}
    void CloseComLink() override {}
};

class FirmwareAgainstLoader : public LinkTest {
protected:
    void TearDown() override
    {
        g_firmwareMode = 0;
        LinkTest::TearDown();
    }

    // A fresh device whose loader follows what it receives.
    void NewDevice()
    {
        device = DeviceSimulator();
        loader = FirmwareLoader();
        device.SetFrameObserver([this](const ReceivedRequest& frame) { loader.Take(frame); });
    }

    void Start(const std::vector<BYTE>& file)
    {
        std::optional<FirmwareImages> images = ParseFirmwareFile(file);
        ASSERT_TRUE(images);
        update.Load(std::move(*images));
        g_firmwareMode = 1;
    }

    // The worker's firmware exchanges without their timing: packets are asked
    // for whenever the queue is empty, the handshake (never answered) is
    // dropped, and the run stops when a packet goes unanswered or the end
    // is acknowledged.
    void Run()
    {
        for (int guard = 0; guard < 10000; ++guard) {
            if (!command.GetHead())
                update.StartFirmwareUpdate(command);
            if (!command.GetHead())
                return;
            if (command.GetHeadStage() == FW_HANDSHAKE) {
                command.RemoveHead();
                continue;
            }
            const int answered = ExchangeOverHid(command, device);
            if (g_firmwareDone || !answered)
                return;
        }
        ADD_FAILURE() << "the update does not end";
    }

    int CountPosted(UINT message) const
    {
        const std::vector<PostedMessage> messages = Posted();
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                              [message](const PostedMessage& m) { return m.message == message; }));
    }

    // The view's message loop handing the end notices to the view.
    void DeliverEndNotices()
    {
        for (const PostedMessage& m : Posted())
            if (m.message == WM_LINK_FIRMWARE_DONE)
                FinishFirmwareUpdate(m.lParam, link);
    }

    FirmwareUpdate update;
    DeviceSimulator device;
    FirmwareLoader loader;
    MessageBoxRecorder boxes;
    QuietLink link;
};

}  // namespace

TEST_F(FirmwareAgainstLoader, EveryFileFormArrivesWholeAndEndsOnce)
{
    const std::vector<FirmwareFileForm> cases = FileForms(4 + 1000, 1);
    ASSERT_NE(cases[0].mcu.back(), 0xFF);  // the loader cannot tell a trailing 0xFF from fill
    for (const FirmwareFileForm& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        NewDevice();
        Start(c.file);
        Run();
        EXPECT_EQ(loader.Dsp(), c.dsp);
        EXPECT_EQ(loader.Mcu(), c.mcu);
        EXPECT_EQ(loader.EndChecksumMatches(), true);
        EXPECT_EQ(device.BadFrames(), 0);
        EXPECT_EQ(command.GetCount(), 0);
        // One bar step per answered packet: the bar is full when the update ends.
        EXPECT_EQ(CountPosted(WM_LINK_FIRMWARE_PROGRESS), update.GetProgressTotal());
        ASSERT_EQ(CountPosted(WM_LINK_FIRMWARE_DONE), 1);
        EXPECT_EQ(Posted().back(), (PostedMessage{kOwner, WM_LINK_FIRMWARE_DONE, 0, FW_END}));

        const size_t before = boxes.Count();
        DeliverEndNotices();
        ASSERT_EQ(boxes.Count(), before + 1);
        EXPECT_EQ(boxes.Boxes().back().text, "Update successfully!");
        EXPECT_EQ(g_firmwareMode, 0);
    }
}

TEST_F(FirmwareAgainstLoader, SuccessOnlyOnTheEndPacketsAcknowledgement)
{
    const std::vector<BYTE> mcu = ImageBytes(4 + 60, 5);
    const struct {
        const char* name;
        std::vector<ReplyPlan> endReplies;
        int ends;
        bool done;
    } cases[] = {
        {"resent, then lost", {{.resend = true}, {.noReply = true}}, 2, false},
        {"lost", {{.noReply = true}}, 1, false},
        {"resent, then acknowledged", {{.resend = true}}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        NewDevice();
        for (ReplyPlan plan : c.endReplies) {
            plan.match = RequestFor(BLOCK_SYSTEM, FW_END);
            device.Script(std::move(plan));
        }
        Start(Tagged("WMCU", mcu));
        Run();
        EXPECT_EQ(std::count(loader.Stages().begin(), loader.Stages().end(), FW_END), c.ends);
        EXPECT_EQ(CountPosted(WM_LINK_FIRMWARE_DONE), c.done ? 1 : 0);
        EXPECT_EQ(g_firmwareDone, c.done ? 1 : 0);
        EXPECT_EQ(command.GetHeadStage(), c.done ? 0 : FW_END);
        const size_t before = boxes.Count();
        DeliverEndNotices();
        EXPECT_EQ(boxes.Count(), before + (c.done ? 1 : 0));
        EXPECT_EQ(g_firmwareMode, c.done ? 0 : 1);
    }
}
