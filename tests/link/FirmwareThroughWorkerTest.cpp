// A firmware update as the program runs it: the USB worker's firmware
// exchanges against the simulated device's loader, which restarts after the
// enter packet, with the end and the cancel handled as the view does.

#include <gtest/gtest.h>

#include <algorithm>

#include "link/FirmwareFile.h"
#include "link/FirmwareStages.h"
#include "link/FirmwareUpdate.h"
#include "link/LinkMessages.h"
#include "link/LinkViewMessages.h"
#include "platform/core/MessageBoxHook.h"
#include "tests/link/FirmwareFiles.h"
#include "tests/link/LinkSessionFixture.h"

namespace {

class FirmwareThroughWorker : public LinkSessionTest {
protected:
    void SetUp() override
    {
        session->SetFirmwareSource([this](CKTVCommand& command) { update.StartFirmwareUpdate(command); });
        LinkSessionTest::SetUp();
        hid->EnterLoaderMode(kLoaderRestartMs);
    }

    void Load(const std::vector<BYTE>& file)
    {
        std::optional<FirmwareImages> images = ParseFirmwareFile(file);
        ASSERT_TRUE(images);
        update.Load(std::move(*images));
    }

    // What the Update button does with a checked file while no link is up.
    void StartUpdate(const std::vector<BYTE>& file)
    {
        Load(file);
        ASSERT_EQ(session->ReconnectAfterUpgrade(0), 1);
    }

    bool UpdateEnds() { return view.PumpUntil([] { return g_firmwareMode == 0; }, 20000); }

    // Where the message of this kind (and, when given, this wParam) was
    // handled first, from the index given on; -1: not from there.
    long HandledAt(long from, UINT message, std::optional<WPARAM> wParam = std::nullopt) const
    {
        const std::vector<PostedMessage> handled = view.Handled();
        const auto it = std::find_if(handled.begin() + from, handled.end(), [&](const PostedMessage& m) {
            return m.message == message && (!wParam || m.wParam == *wParam);
        });
        return it == handled.end() ? -1 : it - handled.begin();
    }

    int PacketsOf(int stage)
    {
        return hid->WithLoader([stage](const FirmwareLoader& loader) {
            return static_cast<int>(std::count(loader.Stages().begin(), loader.Stages().end(), stage));
        });
    }

    FirmwareUpdate update;
};

// Notes, for each box, whether the device had then answered the end packet
// and the host had read that answer.
class EndAnsweredAtBoxes {
public:
    explicit EndAnsweredAtBoxes(SimulatedHidTransport& hid)
    {
        m_previous = SetMessageBoxFunction([this, &hid](const CString& text, const CString&, UINT) {
            const bool answered = hid.WithDevice([](DeviceSimulator& d) {
                return !d.Received().empty() && d.Received().back().header.channel == FW_END && !d.HasPendingReply();
            });
            m_seen.emplace_back(text, answered);
            return IDOK;
        });
    }
    ~EndAnsweredAtBoxes() { SetMessageBoxFunction(m_previous); }
    EndAnsweredAtBoxes(const EndAnsweredAtBoxes&) = delete;
    EndAnsweredAtBoxes& operator=(const EndAnsweredAtBoxes&) = delete;

    // Touched only on the pumping thread, where the view's handlers show the boxes.
    std::vector<std::pair<CString, bool>> m_seen;

private:
    MessageBoxFunction m_previous;
};

}  // namespace

TEST_F(FirmwareThroughWorker, TheLoaderRebuildsTheFilesImagesAndSuccessFollowsTheEndsAnswer)
{
    const std::vector<FirmwareFileForm> cases = FileForms(4 + 500, 2);
    ASSERT_NE(cases[0].mcu.back(), 0xFF);  // the loader cannot tell a trailing 0xFF from fill
    for (const FirmwareFileForm& c : cases) {
        SCOPED_TRACE(c.name);
        const int restartsBefore = hid->Restarts();
        const int opensBefore = hid->OpenCount();
        const long handledBefore = static_cast<long>(view.Handled().size());
        const int progressBefore = view.Count(WM_LINK_FIRMWARE_PROGRESS);
        EndAnsweredAtBoxes seen(*hid);
        StartUpdate(c.file);
        ASSERT_TRUE(UpdateEnds());

        hid->WithLoader([&](const FirmwareLoader& loader) {
            EXPECT_EQ(loader.Dsp(), c.dsp);
            EXPECT_EQ(loader.Mcu(), c.mcu);
            EXPECT_EQ(loader.EndChecksumMatches(), true);
        });
        // One restart into the loader, found again by the worker's reopen.
        EXPECT_EQ(hid->Restarts(), restartsBefore + 1);
        EXPECT_EQ(hid->OpenCount(), opensBefore + 2);
        EXPECT_EQ(view.Count(WM_LINK_FIRMWARE_PROGRESS) - progressBefore, update.GetProgressTotal());
        const long endAnswered = HandledAt(handledBefore, WM_LINK_FIRMWARE_PROGRESS, FW_END);
        EXPECT_GE(endAnswered, 0);
        EXPECT_LT(endAnswered, HandledAt(handledBefore, WM_LINK_FIRMWARE_DONE));
        ASSERT_EQ(seen.m_seen.size(), 1u);
        EXPECT_EQ(seen.m_seen[0], (std::pair<CString, bool>{"Update successfully!", true}));
        // The device restarts into its new firmware: the link is closed.
        EXPECT_EQ(session->GetWorker().IsAwake(), 0);
        EXPECT_FALSE(hid->IsOpen());
        EXPECT_EQ(session->IsConnected(), 0);
    }
}

TEST_F(FirmwareThroughWorker, AnEndPacketNotAcknowledgedNeverReportsSuccess)
{
    const struct {
        const char* name;
        std::vector<ReplyPlan> endReplies;
        int endsWritten;
        const char* box;
    } cases[] = {
        {"lost", {{.noReply = true}}, 1, "Connection failure!"},
        {"resent until the writes run out", {{.resend = true}, {.resend = true}}, 2, "Connection failure!"},
        {"resent, then lost", {{.resend = true}, {.noReply = true}}, 2, "Connection failure!"},
        {"resent once, then acknowledged", {{.resend = true}}, 2, "Update successfully!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int endsBefore = PacketsOf(FW_END);
        const size_t boxesBefore = boxes.Count();
        Device([&c](DeviceSimulator& d) {
            for (ReplyPlan plan : c.endReplies) {
                plan.match = RequestFor(BLOCK_SYSTEM, FW_END);
                d.Script(std::move(plan));
            }
        });
        StartUpdate(Tagged("WMCU", ImageBytes(4 + 100, 6)));
        ASSERT_TRUE(UpdateEnds());
        view.PumpFor(50);
        EXPECT_EQ(PacketsOf(FW_END) - endsBefore, c.endsWritten);
        const std::vector<CString> texts = boxes.Texts();
        EXPECT_EQ(std::vector<CString>(texts.begin() + static_cast<long>(boxesBefore), texts.end()),
                  std::vector<CString>{CString(c.box)});
        EXPECT_EQ(Device([](DeviceSimulator& d) { return d.ScriptedPlansLeft(); }), 0);
        EXPECT_FALSE(hid->IsOpen());
    }
}

TEST_F(FirmwareThroughWorker, CancellingMidwayPausesTheWorkerClosesTheLinkAndSaysItFailed)
{
    hid->SetReportPace(1);
    StartUpdate(LongFile(ImageBytes(kDspImageSize, 4), Tagged("WMCU", ImageBytes(4 + 60, 8))));
    ASSERT_TRUE(view.PumpUntil([this] { return PacketsOf(FW_DSP_DATA) >= 20; }));
    // What the dialog's Quit does while an update runs.
    g_upgradeAbort = 1;
    session->AbortFirmwareUpdate();
    g_upgradeAbort = 0;

    EXPECT_EQ(session->GetWorker().IsAwake(), 0);
    EXPECT_FALSE(hid->IsOpen());
    EXPECT_EQ(g_linkActive, 0);
    EXPECT_EQ(session->IsConnected(), 0);
    EXPECT_EQ(g_firmwareMode, 0);
    const int writes = hid->WritesSeen();
    view.PumpFor(200);
    EXPECT_EQ(hid->WritesSeen(), writes);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{CString("The firmware update failed")});
    EXPECT_EQ(PacketsOf(FW_END), 0);
    EXPECT_EQ(view.Count(WM_LINK_FIRMWARE_DONE), 0);
}

TEST_F(FirmwareThroughWorker, ADeviceThatIsNotBackWhenTheWorkerLooksFailsTheUpdate)
{
    hid->EnterLoaderMode(400);
    StartUpdate(Tagged("WMCU", ImageBytes(4 + 100, 6)));
    ASSERT_TRUE(UpdateEnds());
    view.PumpFor(50);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{CString("Connection failure!")});
    EXPECT_EQ(PacketsOf(FW_MCU_START), 0);
    EXPECT_EQ(session->IsConnected(), 0);
    EXPECT_EQ(session->GetWorker().IsAwake(), 0);
}

TEST_F(FirmwareThroughWorker, TheStartLooksForTheDeviceUntilItIsBackOrTheSearchEnds)
{
    const struct {
        const char* name;
        int backAtLook;  // 0: never within the search
        int started;
        std::vector<CString> boxes;
    } cases[] = {
        {"back at the third look", 3, 1, {"Update successfully!"}},
        {"not back", 0, 0, {"Connection failure!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t boxesBefore = boxes.Count();
        const int searchTexts = view.Count(WM_LINK_STATUS_TEXT);
        Load(Tagged("WMCU", ImageBytes(4 + 100, 6)));
        hid->Remove();
        int looks = 0;
        session->SetBetweenTries([&] {
            if (++looks == c.backAtLook)
                hid->Arrive();
        });
        EXPECT_EQ(session->ReconnectAfterUpgrade(0), c.started);
        ASSERT_TRUE(UpdateEnds());
        view.PumpFor(20);
        EXPECT_EQ(view.Count(WM_LINK_STATUS_TEXT) - searchTexts, c.started ? 2 : 1) << "Searching, then Connected";
        const std::vector<CString> texts = boxes.Texts();
        EXPECT_EQ(std::vector<CString>(texts.begin() + static_cast<long>(boxesBefore), texts.end()), c.boxes);
        hid->Arrive();
    }
}
