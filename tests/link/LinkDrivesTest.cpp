#include <gtest/gtest.h>

#include <thread>

#include "link/IoWorkerEvents.h"
#include "link/LinkDrives.h"
#include "link/LinkMessages.h"
#include "link/SocketLinkState.h"
#include "link/WifiLinkState.h"
#include "model/FrameBuilders.h"
#include "tests/link/LinkSessionFixture.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/ReadWatchLoop.h"
#include "tests/support/StreamDevice.h"
#include "tests/support/WaitUntil.h"

namespace {

// The session connected over TCP to the simulated device on this machine,
// with the test's thread as the user-interface thread that parses replies.
class WifiDrivesTest : public LinkSessionTest {
protected:
    void SetUp() override
    {
        LinkSessionTest::SetUp();
        g_wifiAddress = "127.0.0.1";
        g_wifiPort = listener.Port();
        g_linkMode = LINK_WIFI;
        ASSERT_EQ(session->ConnectWifi(), 1);
        Accept();
        // The connection's reads are not what these tests look at.
        CSingleLock lock(&g_linkLock, TRUE);
        session->GetCommand().ClearQueue();
    }
    void TearDown() override
    {
        device.reset();
        LinkSessionTest::TearDown();
        g_wifiAddress = "192.168.1.1";
        g_wifiPort = 8989;
        g_wifiRetries = 0;
        g_wifiReplyAwaited = 0;
        g_wifiReplyDone = 0;
    }

    void Accept()
    {
        device.reset();
        connection = listener.Accept(1000);
        ASSERT_TRUE(connection.IsValid());
        device = std::make_unique<StreamDevice>(connection.Get());
    }

    void Queue(std::unique_ptr<CSendData> record)
    {
        CSingleLock lock(&g_linkLock, TRUE);
        session->GetCommand().AddRecord(std::move(record));
    }
    int Queued()
    {
        CSingleLock lock(&g_linkLock, TRUE);
        return session->GetCommand().GetCount();
    }
    size_t Received()
    {
        return device->WithDevice([](DeviceSimulator& d) { return d.Received().size(); });
    }

    // Runs f on a thread of its own (as the send thread would) while this
    // thread pumps the socket's receives.
    void OnSendThread(const std::function<void()>& f)
    {
        std::atomic<bool> done{false};
        std::thread thread([&] {
            f();
            done = true;
        });
        for (int step = 0; step < 5000 && !done; ++step)
            loop.Pump(1);
        thread.join();
    }

    ReadWatchLoop loop;
    LoopbackListener listener;
    UniqueFd connection;
    std::unique_ptr<StreamDevice> device;
};

}  // namespace

TEST_F(WifiDrivesTest, TheTcpExchangeFirstQueuesThenSendsTheFrameWholeAndEndsOnItsReply)
{
    CLinkDrives& drives = session->GetDrives();
    OnSendThread([&] { drives.WifiExchange(); });
    EXPECT_EQ(Queued(), 1);
    EXPECT_EQ(Received(), 0u);
    OnSendThread([&] { drives.WifiExchange(); });
    EXPECT_EQ(g_wifiReplyDone, 1);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(Received(), 1u);
}

TEST_F(WifiDrivesTest, ASilentDeviceMakesTheTcpExchangeReportATimeOut)
{
    device->WithDevice([](DeviceSimulator& d) { d.Script({.noReply = true}); });
    Queue(BuildItemFrame(BLOCK_POLL, 0, 0));
    g_wifiRetries = 2;
    OnSendThread([&] { session->GetDrives().WifiExchange(); });
    view.PumpFor(10);
    ASSERT_EQ(view.Count(WM_LINK_WIFI_TIMEOUT), 1);
    EXPECT_EQ(view.Handled().back().lParam, 2);
}

TEST_F(WifiDrivesTest, ThePumpSendsADeferredRecordAtItsTwentiethTickAndTheReplyRemovesIt)
{
    auto deferred = BuildItemFrame(BLOCK_OUTPUT, 1, OUT_ITEM_BASIC);
    deferred->SetDeferral(1);
    Queue(std::move(deferred));
    CLinkDrives& drives = session->GetDrives();
    for (int tick = 0; tick < 20; ++tick)
        drives.OnSendTimer(IDT_SEND_PUMP);
    loop.RunUntil([] { return false; }, 50);
    EXPECT_EQ(Received(), 0u);
    drives.OnSendTimer(IDT_SEND_PUMP);
    ASSERT_TRUE(loop.RunUntil([this] { return Queued() == 0; }, 1000));
    EXPECT_EQ(Received(), 1u);
}

TEST_F(WifiDrivesTest, ThePumpReconnectsAfterEightyTicksWithoutAReplyAndSendsAgain)
{
    device->WithDevice([](DeviceSimulator& d) { d.Script({.noReply = true}); });
    Queue(BuildItemFrame(BLOCK_OUTPUT, 2, OUT_ITEM_BASIC));
    CLinkDrives& drives = session->GetDrives();
    std::thread acceptor([this] { Accept(); });
    for (int tick = 0; tick <= 81; ++tick)
        drives.OnSendTimer(IDT_SEND_PUMP);
    acceptor.join();
    EXPECT_EQ(g_wifiRetries, 1);
    drives.OnSendTimer(IDT_SEND_PUMP);
    ASSERT_TRUE(loop.RunUntil([this] { return Queued() == 0; }, 1000));
    EXPECT_EQ(boxes.Count(), 0u);
}

namespace {

class SendThreadTest : public LinkSessionTest {};

}  // namespace

TEST_F(SendThreadTest, TheSendThreadRunsExchangesWhileTheLinkEventIsSetAndEndsWhenAsked)
{
    ASSERT_TRUE(session->OpenHidDevice());
    CLinkDrives& drives = session->GetDrives();
    CWinThread* thread = AfxBeginThread(CLinkDrives::SendThreadProc, &drives);
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return drives.IsWaiting() == 1; }));
    EXPECT_EQ(hid->WritesSeen(), 0);
    g_linkEvent.SetEvent();
    EXPECT_TRUE(WaitUntil([this] { return hid->WritesSeen() >= 3; }));
    drives.RequestStop();
    EXPECT_EQ(WaitForSingleObject(thread->m_hThread, 2000), WAIT_OBJECT_0);
    delete thread;
    g_linkEvent.ResetEvent();
}

TEST_F(SendThreadTest, TheSerialStepDropsAReservedRecordAndGivesUpOnOneUnansweredForTwoHundredTicks)
{
    auto reserved = BuildItemFrame(BLOCK_POLL, 0, 0);
    reserved->SetReserved(1);
    session->GetCommand().AddRecord(std::move(reserved));
    session->GetCommand().AddRecord(BuildItemFrame(BLOCK_OUTPUT, 0, OUT_ITEM_BASIC));
    CLinkDrives& drives = session->GetDrives();
    drives.SerialSendStep();
    EXPECT_EQ(session->GetCommand().GetCount(), 1);
    for (int tick = 0; tick < 200; ++tick)
        drives.SerialSendStep();
    EXPECT_EQ(boxes.Count(), 0u);
    drives.SerialSendStep();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Connection failure!"));
}
