/*
 * Drives a TcpClient against a real peer on the loopback address. SetUp connects the client and
 * keeps the accepted end as m_device, so a test writes or closes on the device side and checks
 * what the client reports. Arriving data reaches OnReceive while the test runs m_loop, and the
 * handler gathers bytes, last status and call count for the assertions. The plain tests at the end
 * build their own client, because they need a connect that fails.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "platform/io/TcpClient.h"
#include "tests/support/ElapsedTimer.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/ReadWatchLoop.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A connected client whose receive handler gathers what comes, as the
// socket's receive notification does on the user-interface thread.
class TcpClientTest : public testing::Test {
protected:
    // The handler is in place before the connection exists, so no early arrival finds the client
    // without one. A failed ASSERT here keeps the test body from running on a half-made
    // connection.
    void SetUp() override
    {
        m_client.SetReceiveHandler([this] { OnReceive(); });
        ASSERT_EQ(m_client.Connect("127.0.0.1", m_listener.Port(), 1000), 0);
        m_device = m_listener.Accept(1000);
        ASSERT_TRUE(m_device.IsValid());
    }

    void OnReceive()
    {
        // At most 150 bytes are taken per call, and the limit of 0 asks for what is already there
        // without waiting. When got is 0 the insert adds nothing, but status and count are still
        // recorded.
        unsigned char buffer[150];
        std::size_t got = 0;
        m_lastStatus = m_client.Receive(buffer, sizeof buffer, got, 0);
        ++m_notifications;
        m_received.insert(m_received.end(), buffer, buffer + got);
    }

    // Declared before the client, so the loop exists before any socket is watched and is destroyed
    // after the client.
    ReadWatchLoop m_loop;
    LoopbackListener m_listener;
    TcpClient m_client;
    UniqueFd m_device;
    Bytes m_received;
    IoStatus m_lastStatus = IoStatus::Done;
    int m_notifications = 0;
};

}  // namespace

TEST_F(TcpClientTest, SendsAFrameWhole)
{
    const Bytes frame = {0x5E, 0x5E, 0x5E, 0xEE, 0x01, 0x00, 0xAA};
    std::size_t sent = 0;
    ASSERT_EQ(m_client.Send(frame.data(), frame.size(), sent, 1000), IoStatus::Done);
    EXPECT_EQ(sent, frame.size());
    EXPECT_EQ(LoopbackListener::Receive(m_device.Get(), frame.size(), 1000), frame);
}

TEST_F(TcpClientTest, AReplySplitOverTwoSendsArrivesInOrderThroughTheHandler)
{
    LoopbackListener::Send(m_device.Get(), {1, 2, 3});
    // Waiting for the first three bytes keeps the two sends from merging into one read, which is
    // why at least two notifications can be expected.
    ASSERT_TRUE(m_loop.RunUntil([&] { return m_received.size() == 3; }, 1000));
    LoopbackListener::Send(m_device.Get(), {4, 5});
    ASSERT_TRUE(m_loop.RunUntil([&] { return m_received.size() == 5; }, 1000));
    EXPECT_EQ(m_received, (Bytes{1, 2, 3, 4, 5}));
    EXPECT_GE(m_notifications, 2);
    EXPECT_FALSE(m_loop.Pump(20)) << "no notification once everything was taken";
}

TEST_F(TcpClientTest, ReceiveWaitsAtMostItsLimit)
{
    unsigned char buffer[8];
    // Starts at 1 so that the final check proves a timed-out Receive sets the count back to 0.
    std::size_t got = 1;
    ElapsedTimer timer;
    EXPECT_EQ(m_client.Receive(buffer, sizeof buffer, got, 40), IoStatus::TimedOut);
    EXPECT_GE(timer.Ms(), 40);
    EXPECT_EQ(got, 0u);
}

TEST_F(TcpClientTest, ThePeerClosingEndsTheConnectionAndItsNotifications)
{
    m_device.Reset();
    // The closing itself wakes the handler, whose Receive then returns Closed and leaves no watch
    // behind.
    ASSERT_TRUE(m_loop.RunUntil([&] { return m_notifications > 0; }, 1000));
    EXPECT_EQ(m_lastStatus, IoStatus::Closed);
    EXPECT_FALSE(m_client.IsConnected());
    EXPECT_EQ(m_loop.WatchCount(), 0);
    std::size_t sent = 0;
    EXPECT_EQ(m_client.Send("x", 1, sent, 100), IoStatus::Failed);
    EXPECT_EQ(m_client.LastError(), ENOTCONN);
}

TEST_F(TcpClientTest, SendingToAPeerThatHasGoneReportsClosedWithoutASignal)
{
    m_device.Reset();
    const Bytes frame(64, 0x11);
    IoStatus status = IoStatus::Done;
    std::size_t sent = 0;
    // The first send may still be taken; the reset comes back with the next.
    for (int i = 0; i < 50 && status == IoStatus::Done; ++i) {
        // The loop is not run here, so the client learns of the closing from Send itself.
        status = m_client.Send(frame.data(), frame.size(), sent, 100);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(status, IoStatus::Closed);
    EXPECT_FALSE(m_client.IsConnected());
}

TEST(TcpClient, ARefusedConnectFailsAtOnceAndLeavesNothingOpen)
{
    ReadWatchLoop loop;
    LoopbackListener listener;
    // Read while the listener is open; after Stop nothing listens on this port and the connect is
    // refused.
    const WORD port = listener.Port();
    listener.Stop();
    TcpClient client;
    client.SetReceiveHandler([] {});
    ElapsedTimer timer;
    EXPECT_EQ(client.Connect("127.0.0.1", port, 1000), ECONNREFUSED);
    EXPECT_LT(timer.Ms(), 1000);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(loop.WatchCount(), 0);
}

TEST(TcpClient, AnUnansweredConnectGivesUpAtTheLimit)
{
    LoopbackListener listener(0);
    TcpClient first;
    ASSERT_EQ(first.Connect("127.0.0.1", listener.Port(), 1000), 0);  // fills the backlog
    TcpClient client;
    ElapsedTimer timer;
    EXPECT_EQ(client.Connect("127.0.0.1", listener.Port(), 150), ETIMEDOUT);
    EXPECT_GE(timer.Ms(), 150);
    EXPECT_LT(timer.Ms(), 900);
    EXPECT_FALSE(client.IsConnected());
}

TEST(TcpClient, TakesOnlyNumericAddresses)
{
    TcpClient client;
    // A name under .invalid never resolves, so EINVAL in particular shows that the text was turned
    // down as an address.
    EXPECT_EQ(client.Connect("device.invalid", 8989, 1000), EINVAL);
    EXPECT_EQ(client.Connect("", 8989, 1000), EINVAL);
    EXPECT_FALSE(client.IsConnected());
}
