/*
 * Drives the client socket against a listener on the same machine, from connecting through a split
 * reply to the closing of either end. The fixture connects, accepts the other end, and sends a
 * queued record with the flags that say a reply is awaited. Tests then run the watch loop until a
 * flag changes, because received bytes are only handled while it runs. Shared state lives in
 * global link flags and in a command queue used under the link lock.
 */
#include <gtest/gtest.h>

#include "link/ClientSocket.h"
#include "link/SocketLinkState.h"
#include "link/TransportState.h"
#include "model/DeviceImage.h"
#include "model/FrameBuilders.h"
#include "model/LinkState.h"
#include "model/SharedStrings.h"
#include "model/SystemItems.h"
#include "tests/support/ElapsedTimer.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/ReadWatchLoop.h"
#include "tests/support/StreamDevice.h"

namespace {

// Made from a number and never created as a window; it only has to be recognisable as the socket's
// owner.
const HWND kView = HandleFromNumber(42);

// Points the link at a listener on this machine while it lives.
class LocalDevice {
public:
    explicit LocalDevice(int backlog = 4) : listener(backlog)
    {
        g_wifiAddress = "127.0.0.1";
        g_wifiPort = listener.Port();
    }
    ~LocalDevice()
    {
        g_wifiAddress = m_address;
        g_wifiPort = m_port;
    }
    // A copy would put the old address back when it is destroyed, while the other object is still
    // in use.
    LocalDevice(const LocalDevice&) = delete;
    LocalDevice& operator=(const LocalDevice&) = delete;

    LoopbackListener listener;

private:
    // Initialised before the constructor's body runs, so these hold the address and port that the
    // body is about to overwrite.
    CString m_address = g_wifiAddress;
    WORD m_port = g_wifiPort;
};

// The socket connected to the simulated device, driven as the TCP send step does.
class ClientSocketTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetLinkFlags();
        g_wifiReplyAwaited = 0;
        g_wifiReplyDone = 0;
        m_socket.SetCommand(&m_command);
        m_command.SetOwner(kView);
        ASSERT_TRUE(ConnectWifiSocket(m_socket, kView));
        // The system completes a connection out of the listener's backlog, so connecting first and
        // accepting afterwards works on a single thread.
        m_connection = m_local.listener.Accept(1000);
        ASSERT_TRUE(m_connection.IsValid());
    }

    void TearDown() override
    {
        // The socket was given a pointer to the command queue, so it is closed before the queue is
        // emptied.
        m_socket.Close();
        CSingleLock linkLock(&g_linkLock, TRUE);
        m_command.ClearQueue();
    }

    // Queues the record and sends it as the awaited request.
    void Send(std::unique_ptr<CSendData> record, int awaited = 1)
    {
        CSingleLock linkLock(&g_linkLock, TRUE);
        m_command.AddRecord(std::move(record));
        const CSendData* head = m_command.GetHead();
        // The flags are set before sending, so that even an immediate reply finds itself awaited.
        g_wifiReplyDone = 0;
        g_wifiReplyAwaited = awaited;
        ASSERT_EQ(m_socket.Send(head->GetFrame(), head->GetLength()), head->GetLength());
    }

    int Queued()
    {
        CSingleLock linkLock(&g_linkLock, TRUE);
        return m_command.GetCount();
    }

    // Destroyed last, after the socket whose watches it runs. The command queue likewise outlives
    // the socket that points to it.
    ReadWatchLoop m_loop;
    LocalDevice m_local;
    CKTVCommand m_command;
    CClientSocket m_socket;
    UniqueFd m_connection;
};

}  // namespace

TEST_F(ClientSocketTest, AReplySplitOverTwoReceivesIsParsedOnceComplete)
{
    StreamDevice device(m_connection.Get(), 9, 150);
    device.WithDevice([](DeviceSimulator& d) { d.memory.system.backlight = 0x42; });
    g_backlight = 0;
    Send(BuildSystemReadFrame(SYS_OPTION, 0, 1));
    ASSERT_TRUE(m_loop.RunUntil([] { return g_syncSeen == 1; }, 1000));
    EXPECT_EQ(g_wifiReplyDone, 0) << "the first piece is only the start of the reply";
    // The request stays at the head of the queue until its whole reply has been parsed.
    EXPECT_EQ(Queued(), 1);
    EXPECT_EQ(m_socket.IsArmed(), 0) << "the device answers";

    ASSERT_TRUE(m_loop.RunUntil([] { return g_wifiReplyDone == 1; }, 1000));
    EXPECT_EQ(g_backlight, 0x42);
    EXPECT_EQ(Queued(), 0);
}

TEST_F(ClientSocketTest, BytesNobodyAwaitsAreLeftUnparsed)
{
    StreamDevice device(m_connection.Get());
    Send(BuildItemFrame(BLOCK_OUTPUT, 0, OUT_ITEM_BASIC), 0);
    // The condition is never true, so this just lets 300 ms pass for a reply to arrive, and the
    // result is of no interest.
    m_loop.RunUntil([] { return false; }, 300);
    EXPECT_EQ(g_wifiReplyDone, 0);
    EXPECT_EQ(g_syncSeen, 0);
    EXPECT_EQ(Queued(), 1);
}

TEST_F(ClientSocketTest, ThePeerClosingEndsTheConnection)
{
    m_connection.Reset();
    ASSERT_TRUE(m_loop.RunUntil([&] { return !m_socket.IsConnected(); }, 1000));
    EXPECT_EQ(m_loop.WatchCount(), 0);
    EXPECT_EQ(m_socket.Send("x", 1), -1);
    EXPECT_EQ(g_wifiReplyDone, 0);
}

TEST(ClientSocket, AConnectThatFailsEndsWithinTheLimitWithTheSocketClosed)
{
    ReadWatchLoop loop;
    {
        LocalDevice refusing;
        // With nobody listening on the port the connection is refused at once, well inside the
        // limit.
        refusing.listener.Stop();
        CClientSocket socket;
        ElapsedTimer timer;
        EXPECT_FALSE(ConnectWifiSocket(socket, kView));
        EXPECT_LT(timer.Ms(), kSocketBlockingLimitMs);
        EXPECT_FALSE(socket.IsConnected());
        EXPECT_EQ(socket.GetOwner(), kView);
    }
    {
        LocalDevice busy(0);
        CClientSocket first;
        ASSERT_TRUE(ConnectWifiSocket(first, kView));  // fills the backlog: the next is never answered
        CClientSocket socket;
        ElapsedTimer timer;
        EXPECT_FALSE(ConnectWifiSocket(socket, kView));
        // Here no answer comes at all, so the attempt must last the full limit; the 500 ms above
        // it allow for a slow machine.
        EXPECT_GE(timer.Ms(), kSocketBlockingLimitMs);
        EXPECT_LT(timer.Ms(), kSocketBlockingLimitMs + 500);
        EXPECT_FALSE(socket.IsConnected());
        first.Close();
    }
    EXPECT_EQ(loop.WatchCount(), 0);
}
