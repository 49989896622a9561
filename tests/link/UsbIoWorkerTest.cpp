/*
 * Tests the USB I/O worker against the simulated transport, either by calling a single exchange
 * directly or by letting the worker run on its own. Results are judged by the number of writes the
 * transport saw, the queue length and the failure messages posted. A test first arranges the
 * device, the queue and, for firmware packets, g_firmwareMode, and only then calls Run(), because
 * the worker may start an exchange as soon as it is resumed. StopIoWorker(1) pauses the worker and
 * StopIoWorker(0) ends it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "link/FirmwarePackets.h"
#include "link/FirmwareStages.h"
#include "link/IoWorkerEvents.h"
#include "link/LinkMessages.h"
#include "link/LinkViewMessages.h"
#include "model/FrameBuilders.h"
#include "tests/link/LinkSessionFixture.h"
#include "tests/support/WaitUntil.h"

namespace {

// The worker alone: its messages go to a window that nothing handles, so
// that no view reacts to them.
class UsbIoWorkerTest : public LinkSessionTest {
protected:
    static HWND Elsewhere() { return HandleFromNumber(202); }

    void SetUp() override
    {
        LinkSessionTest::SetUp();
        // Has to follow the base set-up, as it needs the session to exist.
        session->SetOwner(Elsewhere());
    }

    // The device open and the worker taking exchanges of the current mode.
    void Run()
    {
        // A failed assertion leaves only this helper: the worker is then not resumed, and the
        // calling test goes on to its own checks.
        ASSERT_TRUE(session->OpenHidDevice());
        session->ResumeIoWorker();
    }

    // Counts over the whole test, so a test with several rounds must compare with the count it
    // noted before the round.
    int Failures() const
    {
        int count = 0;
        for (const PostedMessage& m : view.Handled())
            count += m.target == Elsewhere() && m.message == WM_LINK_FAILED ? 1 : 0;
        return count;
    }

    CUsbIoWorker& Worker() { return session->GetWorker(); }
};

}  // namespace

TEST_F(UsbIoWorkerTest, WithNothingQueuedAnExchangeOnlyQueuesTheNextFrameAndTheNextWritesIt)
{
    ASSERT_TRUE(session->OpenHidDevice());
    // The worker has not been resumed, so these direct calls are the only exchanges and the counts
    // below are exact.
    Worker().HidExchange();
    EXPECT_EQ(hid->WritesSeen(), 0);
    EXPECT_EQ(session->GetCommand().GetCount(), 1);
    Worker().HidExchange();
    EXPECT_EQ(hid->WritesSeen(), 1);
    EXPECT_EQ(session->GetCommand().GetCount(), 0);  // the poll was answered
    EXPECT_EQ(Device([](DeviceSimulator& d) { return d.Received().size(); }), 1u);
}

TEST_F(UsbIoWorkerTest, AResumeRightAfterAPauseIsNeverLost)
{
    Run();
    // Pause and resume race with the worker's own loop, so a lost wake-up might show only now and
    // then; many rounds make it likely to appear.
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(WaitUntil([this] { return Worker().IsAwake() == 1; }, 2000)) << round;
        session->StopIoWorker(1);
        // Read without waiting: StopIoWorker(1) must not return before the worker is paused.
        EXPECT_EQ(Worker().IsAwake(), 0);
        ASSERT_TRUE(session->OpenHidDevice());
        session->ResumeIoWorker();
    }
    // The awake flag alone does not show that exchanges go on, so the last resume is also checked
    // by new writes.
    const int writes = hid->WritesSeen();
    EXPECT_TRUE(WaitUntil([&] { return hid->WritesSeen() > writes; }, 2000));
}

TEST_F(UsbIoWorkerTest, APausedWorkerTakesNoExchangeAndEndsWhenAsked)
{
    Run();
    ASSERT_TRUE(WaitUntil([this] { return hid->WritesSeen() > 3; }));
    session->StopIoWorker(1);
    const int writes = hid->WritesSeen();
    // Gives a worker that was not really paused the time to write again.
    view.PumpFor(100);
    EXPECT_EQ(hid->WritesSeen(), writes);
    EXPECT_EQ(g_linkActive, 0);
    EXPECT_EQ(session->StopIoWorker(0), 0);
    EXPECT_EQ(Worker().IsRunning(), 0);
}

namespace {

// `arrange` prepares one way to fail and runs before the worker is resumed.
struct FailureCase {
    const char* name;
    std::function<void(SimulatedHidTransport&)> arrange;
};

}  // namespace

// Every way an exchange fails ends it with one failure message; the worker
// then waits to be resumed instead of failing again.
TEST_F(UsbIoWorkerTest, AFailedExchangePostsOneFailureAndTheWorkerStaysIdle)
{
    const FailureCase cases[] = {
        {"write refused", [](SimulatedHidTransport& h) { h.FailNextWrite(IoStatus::Failed); }},
        {"write not taken in time", [](SimulatedHidTransport& h) { h.FailNextWrite(IoStatus::TimedOut); }},
        {"read refused", [](SimulatedHidTransport& h) { h.FailReads(IoStatus::Failed); }},
        {"device gone", [](SimulatedHidTransport& h) { h.FailReads(IoStatus::Closed); }},
        {"no reply", [](SimulatedHidTransport& h) {
             h.WithDevice([](DeviceSimulator& d) { d.Script({.noReply = true}); });
         }},
        {"only empty reports", [](SimulatedHidTransport& h) {
             // Each read succeeds here, so a limit on single reads would never end the exchange;
             // it needs a limit that spans all of them.
             h.WithDevice([](DeviceSimulator& d) { d.Script({.emptyReportsBefore = 100000}); });
         }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*hid);
        const auto start = std::chrono::steady_clock::now();
        // Failures of earlier cases are still counted, hence the comparison with this value.
        const int before = Failures();
        Run();
        ASSERT_TRUE(view.PumpUntil([&] { return Failures() > before; }, 3000));
        // Tighter than the 3000 allowed above, so a failure that comes late is reported as slow
        // rather than missing.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        const int writes = hid->WritesSeen();
        view.PumpFor(600);  // longer than every limit
        EXPECT_EQ(Failures(), before + 1);
        EXPECT_EQ(hid->WritesSeen(), writes);
        // Clean-up for the next case: the worker is paused first, so that it cannot start an
        // exchange while the read failure is lifted and the queue emptied.
        session->StopIoWorker(1);
        hid->FailReads(std::nullopt);
        session->GetCommand().ClearQueue();
        Device([](DeviceSimulator& d) {
            HidReport drop{};
            // Takes out the replies still waiting, such as the rest of the empty reports, which
            // the next case would otherwise read as its own.
            while (d.ReadReport(drop)) {
            }
        });
    }
}

TEST_F(UsbIoWorkerTest, AResendRewindsTheRecordSoThatAllItsReportsGoAgain)
{
    ASSERT_TRUE(session->OpenHidDevice());
    session->GetCommand().AddRecord(BuildBlockFrame(0, BLOCK_OUTPUT, 1, 1, 0));  // five reports
    // Only one answer is scripted as a resend. The first exchange therefore keeps the record and
    // the second, answered normally, removes it: 5 writes with 1 record left, then 10 writes with
    // none.
    Device([](DeviceSimulator& d) { d.Script({.resend = true}); });
    Worker().HidExchange();
    EXPECT_EQ(hid->WritesSeen(), 5);
    EXPECT_EQ(session->GetCommand().GetCount(), 1);
    Worker().HidExchange();
    EXPECT_EQ(hid->WritesSeen(), 10);
    EXPECT_EQ(session->GetCommand().GetCount(), 0);
}

TEST_F(UsbIoWorkerTest, WhileTheDeviceWantsFirmwareNoNormalExchangeIsTaken)
{
    Device([](DeviceSimulator& d) { d.Script({.emptyData = true}); });
    Run();
    ASSERT_TRUE(WaitUntil([] { return g_firmwareRequired == 1; }));
    const int writes = hid->WritesSeen();
    view.PumpFor(200);
    EXPECT_EQ(hid->WritesSeen(), writes);
    // As a new connection does.
    session->StopIoWorker(1);
    session->GetCommand().ClearQueue();
    ASSERT_TRUE(session->OpenHidDevice());
    session->ResumeIoWorker();
    // Only a write beyond the noted count shows that exchanges are taken again.
    EXPECT_TRUE(WaitUntil([&] { return hid->WritesSeen() > writes; }));
}

TEST_F(UsbIoWorkerTest, AFirmwarePacketAnsweredWithTwoResendsFailsInsteadOfAThirdWrite)
{
    // Just two resends are scripted, so a third write would get an ordinary answer and show up as
    // a third received frame.
    Device([](DeviceSimulator& d) {
        d.Script({.resend = true});
        d.Script({.resend = true});
    });
    session->GetCommand().AddRecord(NewStagePacket(FW_DSP_ERASE, 2));
    g_firmwareMode = 1;
    Run();
    ASSERT_TRUE(view.PumpUntil([&] { return Failures() == 1; }));
    EXPECT_EQ(Device([](DeviceSimulator& d) { return d.Received().size(); }), 2u);
    // The stage stays at the packet that failed.
    EXPECT_EQ(g_fwStage, FW_DSP_ERASE);
}

TEST_F(UsbIoWorkerTest, TheHandshakeIsWrittenForItsTimeNeverReadAndThenLeavesTheQueue)
{
    std::vector<BYTE> pattern;
    session->SetReportLog([&pattern](const HidReport& report) {
        // Keeps the first report only; the handshake is written many times. The copy is read after
        // the worker has been paused.
        if (pattern.empty())
            pattern.assign(report.begin(), report.end());
    });
    session->GetCommand().AddRecord(NewStagePacket(FW_HANDSHAKE, 0));
    g_firmwareMode = 1;
    Run();
    ASSERT_TRUE(view.PumpUntil([this] {
        // The worker changes the queue while this test looks at it, so the count is read under the
        // link lock.
        CSingleLock lock(&g_linkLock, TRUE);
        return session->GetCommand().GetCount() == 0;
    }));
    session->StopIoWorker(1);
    // One queued record gives several writes, which shows that it is repeated and not sent once.
    EXPECT_GT(hid->WritesSeen(), 2);
    EXPECT_EQ(Failures(), 0);
    ASSERT_EQ(pattern.size(), HID_REPORT_SIZE);
    EXPECT_EQ(pattern[0], 0);
    // Byte 0 is the report id; from there 0x43 stands at odd positions and 0x11 at even ones. The
    // report size has to be odd, or i + 1 would pass the end.
    for (size_t i = 1; i < pattern.size(); i += 2) {
        EXPECT_EQ(pattern[i], 0x43);
        EXPECT_EQ(pattern[i + 1], 0x11);
    }
    EXPECT_EQ(view.Count(WM_LINK_STATUS_TEXT), 1);
}

TEST_F(UsbIoWorkerTest, AfterTheEnterPacketOnlyTheDeviceIsReopenedAndTheLinkStaysUp)
{
    session->GetCommand().AddRecord(NewStagePacket(FW_ENTER, 1));
    g_firmwareMode = 1;
    Run();
    // Run() made the first open, so a count of 2 means one reopening.
    ASSERT_TRUE(view.PumpUntil([this] { return hid->OpenCount() == 2; }));
    // Leaves time for a late failure or close message to arrive before their absence is checked.
    view.PumpFor(50);
    EXPECT_EQ(Failures(), 0);
    EXPECT_EQ(view.Count(WM_LINK_CLOSED), 0);
    EXPECT_EQ(session->IsConnected(), 1);
    EXPECT_TRUE(hid->IsOpen());
    EXPECT_EQ(g_linkActive, 1);
}
