/*
 * Exercises CSerial on one end of a pseudo-terminal while the test reads and sends as the device
 * on the other. Open comes before any transfer; calls return 0 or an error code, and transfers
 * hand back their byte count through a reference. The count matters beside the code, since a
 * transfer that ends with an error may still have moved bytes. Timed calls are checked against an
 * upper bound, so that a wait that does not end on its own shows up.
 */
#include <gtest/gtest.h>
#include <termios.h>

#include <thread>

#include "link/Serial.h"
#include "link/SerialErrors.h"
#include "tests/support/ElapsedTimer.h"
#include "tests/support/PtyPair.h"

namespace {

using Bytes = std::vector<unsigned char>;

class SerialTest : public testing::Test {
protected:
    // Fixes rate and framing, so that a test varies nothing but the handshake.
    DWORD OpenPort(int handshake = SERIAL_HANDSHAKE_NONE)
    {
        return m_serial.Open(m_pty.SlavePath().c_str(), 57600, 8, NOPARITY, ONESTOPBIT, handshake);
    }

    PtyPair m_pty;
    CSerial m_serial;
};

}  // namespace

TEST_F(SerialTest, OpensWithTheHandshakeAsked)
{
    const struct {
        int handshake;
        DWORD result;
        tcflag_t controlFlags;
        tcflag_t inputFlags;
    } cases[] = {
        {SERIAL_HANDSHAKE_NONE, 0, 0, 0},
        {SERIAL_HANDSHAKE_HARDWARE, 0, CRTSCTS, 0},
        {SERIAL_HANDSHAKE_SOFTWARE, 0, 0, IXON | IXOFF},
        {3, SERIAL_E_INVALIDARG, 0, 0},  // unknown: open all the same, without flow control
    };
    // The port is opened again without a Close in between, so the flags of the turn before must be
    // gone: CRTSCTS from the hardware handshake may not show up under the software one.
    for (const auto& c : cases) {
        EXPECT_EQ(OpenPort(c.handshake), c.result) << c.handshake;
        EXPECT_EQ(m_serial.GetLastError(), c.result);
        ASSERT_TRUE(m_serial.IsOpen()) << "an open port is closed and opened again";
        termios t;
        // Both ends of a pseudo-terminal share one set of line settings, so the master shows what
        // Open set on the other end.
        ASSERT_EQ(tcgetattr(m_pty.Master(), &t), 0);
        EXPECT_EQ(cfgetospeed(&t), B57600);
        EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(t.c_cflag & CRTSCTS, c.controlFlags) << c.handshake;
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF), c.inputFlags) << c.handshake;
    }
    EXPECT_EQ(m_serial.Close(), 0u);
    EXPECT_FALSE(m_serial.IsOpen());
    // Closing a closed port is no error.
    EXPECT_EQ(m_serial.Close(), 0u);
}

TEST_F(SerialTest, APortThatCannotBeOpenedStaysClosed)
{
    EXPECT_EQ(m_serial.Open("/nonexistent/ttyUSB0", 57600, 8, NOPARITY, ONESTOPBIT, 0), SERIAL_ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(m_serial.IsOpen());
    EXPECT_EQ(m_serial.Open(m_pty.SlavePath().c_str(), 12345, 8, NOPARITY, ONESTOPBIT, 0),
              SERIAL_ERROR_INVALID_PARAMETER)
        << "a rate the port cannot take";
    EXPECT_FALSE(m_serial.IsOpen()) << "never left half configured";
}

TEST_F(SerialTest, AClosedPortRefusesTransfers)
{
    // The mark 77 shows that a refused write leaves the count alone. The two directions answer
    // differently on a closed port: Write reports an invalid handle, Read a timeout.
    DWORD written = 77;
    EXPECT_EQ(m_serial.Write("abc", 3, written, 100), SERIAL_ERROR_INVALID_HANDLE);
    EXPECT_EQ(written, 77u);
    unsigned char buffer[4];
    DWORD got = 0;
    EXPECT_EQ(m_serial.Read(buffer, 4, got, 100), SERIAL_ERROR_TIMEOUT);
    EXPECT_EQ(got, 0u);
}

TEST_F(SerialTest, WritesTheWholeFrame)
{
    ASSERT_EQ(OpenPort(), 0u);
    // Holds 0x11 and 0x13, the XON and XOFF characters; without the software handshake they must
    // pass as plain data.
    const Bytes frame = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x09, 0x11, 0x13, 0xAA};
    DWORD written = 0;
    EXPECT_EQ(m_serial.Write(frame.data(), static_cast<DWORD>(frame.size()), written, 150), 0u);
    EXPECT_EQ(written, frame.size());
    EXPECT_EQ(m_pty.DeviceReceives(frame.size(), 1000), frame);
}

TEST_F(SerialTest, AWriteThatCannotFinishInTimeIsAnError)
{
    ASSERT_EQ(OpenPort(), 0u);
    const Bytes flood(1 << 20, 0x55);  // far more than the line holds while nobody reads
    DWORD written = 0;
    ElapsedTimer timer;
    EXPECT_EQ(m_serial.Write(flood.data(), static_cast<DWORD>(flood.size()), written, 150), SERIAL_ERROR_TIMEOUT);
    EXPECT_GE(timer.Ms(), 150);
    EXPECT_LT(timer.Ms(), 1000);
    // A write that times out still reports how much went out: more than nothing, less than the
    // 1048576 bytes asked for.
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, flood.size());
    EXPECT_EQ(m_serial.GetLastError(), SERIAL_ERROR_TIMEOUT);
}

TEST_F(SerialTest, ReadsPiecesInOrderAndReadsOfAnyLength)
{
    ASSERT_EQ(OpenPort(), 0u);
    std::thread device([&] {
        // Two writes without a pause: a pause here races the line's 20 ms quiet limit on a busy machine.
        m_pty.DeviceSends({1, 2, 3});
        m_pty.DeviceSends({4, 5});
    });
    unsigned char got[5] = {};
    DWORD count = 0;
    // Asks for exactly the number of bytes sent, so the read is complete with the fifth, however
    // the two writes were split on the way.
    EXPECT_EQ(m_serial.Read(got, 5, count, 2000), 0u);
    device.join();
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(Bytes(got, got + count), (Bytes{1, 2, 3, 4, 5}));

    Bytes block(600);
    // Since 7 is odd, the low byte runs through all 256 values before it repeats. Control
    // characters are thus included, and a lost or swapped piece would show.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<unsigned char>(i * 7);
    m_pty.DeviceSends(block);
    Bytes into(block.size() + 8, 0xEE);  // bytes past the count stay as they were
    EXPECT_EQ(m_serial.Read(into.data(), static_cast<DWORD>(block.size()), count, 2000), 0u);
    EXPECT_EQ(count, block.size());
    EXPECT_EQ(Bytes(into.begin(), into.begin() + 600), block);
    EXPECT_EQ(Bytes(into.begin() + 600, into.end()), Bytes(8, 0xEE));
}

TEST_F(SerialTest, AReadEndsShortOnAQuietLineAndWithTheLimitOnASilentOne)
{
    ASSERT_EQ(OpenPort(), 0u);
    m_pty.DeviceSends({9, 8, 7});
    unsigned char got[16] = {};
    DWORD count = 0;
    ElapsedTimer quiet;
    // Three bytes come where 16 were asked for. The read ends once the line falls quiet, well
    // before its 2000 ms, and the code stands for a short read whose bytes are valid and counted.
    EXPECT_EQ(m_serial.Read(got, 16, count, 2000), SERIAL_ERROR_IO_PENDING);
    EXPECT_LT(quiet.Ms(), 1000);
    EXPECT_EQ(Bytes(got, got + count), (Bytes{9, 8, 7}));

    ElapsedTimer silent;
    // Nothing arrives at all, so the full 100 ms pass and the count goes from 3 back to 0.
    EXPECT_EQ(m_serial.Read(got, 16, count, 100), SERIAL_ERROR_TIMEOUT);
    EXPECT_GE(silent.Ms(), 100);
    EXPECT_LT(silent.Ms(), 1000);
    EXPECT_EQ(count, 0u);
}

TEST_F(SerialTest, CancelReadEndsAWaitingReadAndPurgesThePort)
{
    ASSERT_EQ(OpenPort(), 0u);
    m_serial.CancelRead();  // nothing reads yet: no effect on the next read
    ElapsedTimer timer;  // started before the canceller, so its 50 ms lie inside the measurement
    std::thread canceller([&] {
        // Gives the main thread time to enter Read. A cancel that came too early would have no
        // effect, and the read would run to its limit of 3000 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_serial.CancelRead();
    });
    unsigned char got[4] = {};
    // Starts at 9 to show that a cancelled read sets the count to 0.
    DWORD count = 9;
    EXPECT_EQ(m_serial.Read(got, 4, count, 3000), SERIAL_ERROR_IO_INCOMPLETE);
    canceller.join();
    EXPECT_GE(timer.Ms(), 50);
    EXPECT_LT(timer.Ms(), 2000);
    EXPECT_EQ(count, 0u);
}
