/*
 * Drives CommPort against a pseudo-terminal, so no serial hardware is needed: the port opens the
 * slave side and the test acts as the device on the master side. The fixture opens the port with
 * default settings before each of its tests, while the last two tests make their own ports to
 * check failed and repeated opening. Reads and writes report a status and, separately, the number
 * of bytes moved, so a transfer that times out can still have moved some.
 */
#include <gtest/gtest.h>
#include <poll.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/CEvent.h"
#include "platform/io/CommPort.h"
#include "tests/support/ElapsedTimer.h"
#include "tests/support/PtyPair.h"

namespace {

using Bytes = std::vector<unsigned char>;

class CommPortTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a closed port; the message names
    // the system call that failed.
    void SetUp() override { ASSERT_EQ(m_port.Open(m_pty.SlavePath(), CommSettings{}), 0) << m_port.FailedCall(); }

    PtyPair m_pty;
    CommPort m_port;
};

}  // namespace

TEST_F(CommPortTest, OpensRawAt57600EightNoneOne)
{
    termios t;  // the master side reads the slave's settings
    ASSERT_EQ(tcgetattr(m_pty.Master(), &t), 0);
    EXPECT_EQ(cfgetospeed(&t), B57600);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB));
    EXPECT_FALSE(t.c_lflag & (ICANON | ECHO));
    EXPECT_FALSE(t.c_oflag & OPOST);
}

TEST_F(CommPortTest, CarriesBytesUnchangedBothWays)
{
    // Holds bytes that a terminal in cooked mode would alter or act on: 0x0A and 0x0D are line
    // ends, 0x03 is the interrupt character, and 0x11 and 0x13 are the software flow control
    // characters.
    const Bytes frame = {0x5E, 0x5E, 0x5E, 0xEE, 0x0A, 0x0D, 0x03, 0x11, 0x13, 0x00, 0xAA};
    std::size_t written = 0;
    ASSERT_EQ(m_port.Write(frame.data(), frame.size(), written, 1000), IoStatus::Done);
    EXPECT_EQ(written, frame.size());
    EXPECT_EQ(m_pty.DeviceReceives(frame.size(), 1000), frame);

    m_pty.DeviceSends(frame);
    unsigned char got[16] = {};
    std::size_t count = 0;
    ASSERT_EQ(m_port.Read(got, frame.size(), count, 1000), IoStatus::Done);
    EXPECT_EQ(Bytes(got, got + count), frame);
}

TEST_F(CommPortTest, ReadGathersPiecesInOrderUntilTheCountOrTheLimit)
{
    std::thread device([&] {
        m_pty.DeviceSends({1, 2, 3});
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        m_pty.DeviceSends({4, 5});
    });
    unsigned char got[8] = {};
    std::size_t count = 0;
    EXPECT_EQ(m_port.Read(got, 5, count, 2000), IoStatus::Done);
    device.join();
    EXPECT_EQ(Bytes(got, got + count), (Bytes{1, 2, 3, 4, 5}));

    // Only one byte of the four asked for arrives: the read lasts its full 80 ms and reports
    // TimedOut, yet still hands over that byte.
    m_pty.DeviceSends({6});
    ElapsedTimer timer;
    EXPECT_EQ(m_port.Read(got, 4, count, 80), IoStatus::TimedOut);
    EXPECT_GE(timer.Ms(), 80);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(got[0], 6);
}

TEST_F(CommPortTest, MoreThanTheInputQueueHoldsArrivesWholeAndInOrder)
{
    // The pattern repeats every 251 bytes, a prime, so losing or repeating a block of a round size
    // such as 4096 shifts it and shows up in the comparison.
    Bytes sent(25000);
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<unsigned char>(i % 251);
    // Sent from another thread because the sender may have to wait until the reader drains the
    // queue.
    std::thread device([&] { m_pty.DeviceSends(sent); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the queue fill up
    Bytes got(sent.size());
    std::size_t count = 0;
    EXPECT_EQ(m_port.Read(got.data(), got.size(), count, 5000), IoStatus::Done);
    device.join();
    EXPECT_EQ(count, sent.size());
    EXPECT_TRUE(got == sent);
}

TEST_F(CommPortTest, AQuietLineEndsAReadWithAnInterval)
{
    m_pty.DeviceSends({7, 8});
    unsigned char got[64];
    std::size_t count = 0;
    ElapsedTimer timer;
    // The last argument is the quiet interval: 30 ms without a new byte ends the read as Done with
    // 2 of the 64 bytes, long before the 3000 ms limit.
    EXPECT_EQ(m_port.Read(got, sizeof got, count, 3000, 30), IoStatus::Done);
    EXPECT_EQ(count, 2u);
    EXPECT_LT(timer.Ms(), 1000);
}

TEST_F(CommPortTest, CommEventWaitsForNewBytesOrAnEvent)
{
    CEvent shutdown(FALSE, TRUE), write(FALSE, TRUE);
    EXPECT_EQ(m_port.WaitCommEvent(30, {shutdown, write}).status, IoStatus::TimedOut);

    std::thread requester([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        write.SetEvent();
    });
    const CommEventResult woken = m_port.WaitCommEvent(5000, {shutdown, write});
    requester.join();
    EXPECT_EQ(woken.status, IoStatus::Interrupted);
    // The index into the list passed to the wait: 0 is shutdown, 1 is write.
    EXPECT_EQ(woken.event, 1u);
    // A manual-reset event stays set, so without this the waits below would end as Interrupted.
    write.ResetEvent();

    m_pty.DeviceSends({1, 2, 3});
    EXPECT_EQ(m_port.WaitCommEvent(1000, {shutdown, write}).status, IoStatus::Done);
    ElapsedTimer timer;
    EXPECT_EQ(m_port.WaitCommEvent(50, {shutdown, write}).status, IoStatus::TimedOut)
        << "bytes left unread must not wake the next wait";
    EXPECT_GE(timer.Ms(), 50);
    DWORD waiting = 0;
    EXPECT_EQ(m_port.BytesWaiting(waiting), 0);
    EXPECT_EQ(waiting, 3u);
    EXPECT_EQ(m_port.Purge(), 0);
    EXPECT_EQ(m_port.BytesWaiting(waiting), 0);
    EXPECT_EQ(waiting, 0u);
}

TEST_F(CommPortTest, AHangUpIsReportedAsClosed)
{
    m_pty.CloseMaster();
    EXPECT_EQ(m_port.WaitCommEvent(1000, {}).status, IoStatus::Closed);
    // Asked twice, since a hang-up is a lasting state and must not be used up by the first report.
    EXPECT_EQ(m_port.WaitCommEvent(1000, {}).status, IoStatus::Closed);
    unsigned char got[4];
    std::size_t count = 0;
    EXPECT_EQ(m_port.Read(got, sizeof got, count, 1000), IoStatus::Closed);
}

TEST_F(CommPortTest, AWriteTheDeviceDoesNotTakeEndsAtItsLimit)
{
    // 1 MiB is more than the terminal's buffers hold, and nothing reads the master side, so the
    // write moves a part and then stalls.
    const Bytes lots(1 << 20, 0x55);
    std::size_t written = 0;
    ElapsedTimer timer;
    EXPECT_EQ(m_port.Write(lots.data(), lots.size(), written, 50), IoStatus::TimedOut);
    EXPECT_GE(timer.Ms(), 50);
    EXPECT_LT(timer.Ms(), 1000);
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, lots.size());
}

TEST(CommPort, AFailedOpenLeavesThePortClosedAndNamesTheCall)
{
    struct Case {
        std::string path;
        CommSettings settings;
        int error;
        const char* call;
    };
    PtyPair pty;
    const Case cases[] = {
        {"/dev/ttyNONE", {}, ENOENT, "open()"},
        {"/dev/null", {}, ENOTTY, "tcgetattr()"},
        {pty.SlavePath(), {14400}, EINVAL, "tcsetattr()"},
    };
    for (const Case& c : cases) {
        CommPort port;
        EXPECT_EQ(port.Open(c.path, c.settings), c.error) << c.path;
        EXPECT_STREQ(port.FailedCall(), c.call) << c.path;
        EXPECT_FALSE(port.IsOpen()) << c.path;
        std::size_t written = 0;
        EXPECT_EQ(port.Write("x", 1, written, 10), IoStatus::Failed);
        // EBADF comes from writing to a closed port; it replaces the error of the failed open.
        EXPECT_EQ(port.LastError(), EBADF);
    }
}

TEST(CommPort, OpeningAgainClosesThePortFirst)
{
    PtyPair first, second;
    CommPort port;
    ASSERT_EQ(port.Open(first.SlavePath(), CommSettings{}), 0);
    ASSERT_EQ(port.Open(second.SlavePath(), CommSettings{}), 0);
    // A master reports POLLHUP once no descriptor of its slave is open, which makes the closing of
    // the first port visible from outside.
    pollfd hangUp{first.Master(), POLLIN, 0};
    ASSERT_EQ(poll(&hangUp, 1, 1000), 1);
    EXPECT_TRUE(hangUp.revents & POLLHUP) << "the first port stayed open";
    std::size_t written = 0;
    ASSERT_EQ(port.Write("z", 1, written, 100), IoStatus::Done);
    EXPECT_EQ(second.DeviceReceives(1, 1000), Bytes{'z'});
}
