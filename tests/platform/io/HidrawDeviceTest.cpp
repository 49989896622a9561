/*
 * Tests HidrawDevice without hardware by giving it one end of a packet socket pair, while the test
 * sends and receives on the other. A report in host memory is a report ID byte followed by 64 data
 * bytes, and the tests check how reads and writes keep that form. Further tests cover time limits,
 * waking events, removal of the device, and writes that stall because the send queue is full.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/CEvent.h"
#include "platform/io/HidrawDevice.h"
#include "tests/support/ElapsedTimer.h"

namespace {

// A packet socket pair keeps report boundaries as a hidraw node does; the
// test plays the device on the far end.
class HidrawDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        int fds[2];
        // StallWrites relies on the non-blocking mode: its loop ends when send fails on a full
        // queue instead of waiting.
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds), 0);
        m_hostFd = fds[0];
        m_peer.Reset(fds[1]);
        // The device owns fds[0] from here on. m_hostFd is just the number, kept for StallWrites,
        // and the test must not close it.
        m_device = std::make_unique<HidrawDevice>(UniqueFd(fds[0]));
    }

    void DeviceSends(const std::vector<BYTE>& data)
    {
        ASSERT_EQ(send(m_peer.Get(), data.data(), data.size(), 0), static_cast<ssize_t>(data.size()));
    }

    std::vector<BYTE> DeviceReceives()
    {
        pollfd p{m_peer.Get(), POLLIN, 0};
        // Gives up after 1 s with an empty result, so a missing report fails a test instead of
        // hanging it.
        if (poll(&p, 1, 1000) != 1)
            return {};
        std::vector<BYTE> data(256);
        const ssize_t n = recv(m_peer.Get(), data.data(), data.size(), 0);
        data.resize(n > 0 ? n : 0);
        return data;
    }

    // Fills the host's send queue so that the next write has to wait.
    void StallWrites()
    {
        int small = 1;
        // The kernel raises this to its own minimum, so the queue becomes small but still takes
        // some reports.
        setsockopt(m_hostFd, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        const BYTE filler[HID_REPORT_SIZE] = {0, 0xEE};
        while (send(m_hostFd, filler, sizeof filler, 0) > 0) {
        }
    }

    // The first data byte of every report the device gets, until report `last`.
    std::vector<BYTE> ReceiveUntil(BYTE last)
    {
        std::vector<BYTE> firsts;
        // An empty result ends the loop too, so it stops even if the last report does not arrive.
        for (std::vector<BYTE> got = DeviceReceives(); got.size() > 1; got = DeviceReceives()) {
            firsts.push_back(got[1]);
            if (got[1] == last)
                break;
        }
        return firsts;
    }

    int m_hostFd = -1;
    UniqueFd m_peer;
    std::unique_ptr<HidrawDevice> m_device;
};

}  // namespace

TEST_F(HidrawDeviceTest, ReadsAReportBehindAZeroReportId)
{
    std::vector<BYTE> data(64);
    for (int i = 0; i < 64; ++i)
        data[i] = static_cast<BYTE>(0x80 + i);
    DeviceSends(data);
    BYTE report[HID_REPORT_SIZE];
    // A leftover value, to show that ReadReport writes the zero ID itself.
    report[0] = 0x55;
    ASSERT_EQ(m_device->ReadReport(report, 1000, {}), IoStatus::Done);
    EXPECT_EQ(report[0], 0);
    EXPECT_EQ(report[1], 0x80);
    EXPECT_EQ(report[64], 0x80 + 63);

    DeviceSends({1, 2, 3});
    ASSERT_EQ(m_device->ReadReport(report, 1000, {}), IoStatus::Done);
    EXPECT_EQ(report[3], 3);
    EXPECT_EQ(report[4], 0) << "a short report must not keep bytes of the one before";
    EXPECT_EQ(report[64], 0);
}

TEST_F(HidrawDeviceTest, ReadEndsAtItsLimitOrWhenWoken)
{
    BYTE report[HID_REPORT_SIZE];
    ElapsedTimer timer;
    EXPECT_EQ(m_device->ReadReport(report, 50, {}), IoStatus::TimedOut);
    EXPECT_GE(timer.Ms(), 50);

    CEvent quit(FALSE, TRUE), pause(FALSE, TRUE);
    std::thread pauser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        pause.SetEvent();
    });
    ElapsedTimer woken;
    EXPECT_EQ(m_device->ReadReport(report, 5000, {quit, pause}), IoStatus::Interrupted);
    pauser.join();
    EXPECT_LT(woken.Ms(), 1000);

    DeviceSends({9});
    EXPECT_EQ(m_device->ReadReport(report, 1000, {quit, pause}), IoStatus::Interrupted)
        << "a pause wins over a waiting report";
    pause.ResetEvent();
    // The interrupted read left the report in the queue, so it arrives once the pause is over.
    EXPECT_EQ(m_device->ReadReport(report, 1000, {quit, pause}), IoStatus::Done);
    EXPECT_EQ(report[1], 9);
}

TEST_F(HidrawDeviceTest, ReadReportsARemovedDeviceAsClosed)
{
    // Closing the far end plays the part of unplugging the device.
    m_peer.Reset();
    BYTE report[HID_REPORT_SIZE];
    EXPECT_EQ(m_device->ReadReport(report, 1000, {}), IoStatus::Closed);
}

TEST_F(HidrawDeviceTest, PurgeDropsWaitingReports)
{
    for (BYTE i = 0; i < 3; ++i)
        DeviceSends({i});
    m_device->Purge();
    BYTE report[HID_REPORT_SIZE];
    EXPECT_EQ(m_device->ReadReport(report, 30, {}), IoStatus::TimedOut);
}

TEST_F(HidrawDeviceTest, WritesTheWholeReportWithItsId)
{
    std::array<BYTE, HID_REPORT_SIZE> report = {0, 0x5E, 0x5E, 0x5E, 0xEE};  // the send record's report
    report[64] = 0xAA;
    ASSERT_EQ(m_device->WriteReport(report, 20), IoStatus::Done);
    const std::vector<BYTE> got = DeviceReceives();
    // When writing, the ID byte travels with the data, whereas the 64 bytes sent in the read test
    // carry none.
    ASSERT_EQ(got.size(), static_cast<size_t>(HID_REPORT_SIZE));
    EXPECT_EQ(got[0], 0);
    EXPECT_EQ(got[1], 0x5E);
    EXPECT_EQ(got[64], 0xAA);
}

TEST_F(HidrawDeviceTest, AStalledWriteTimesOutAndStillGoesOutInOrder)
{
    StallWrites();
    BYTE first[HID_REPORT_SIZE] = {0, 1};
    ElapsedTimer timer;
    // TimedOut means that the report has not gone out yet, not that it was dropped: the device
    // holds it and sends it later.
    EXPECT_EQ(m_device->WriteReport(first, 20), IoStatus::TimedOut);
    EXPECT_GE(timer.Ms(), 20);
    EXPECT_LT(timer.Ms(), 500);

    std::vector<BYTE> firsts;
    // Draining the filler in parallel makes room for the held report and then for the second one.
    std::thread reader([&] { firsts = ReceiveUntil(2); });
    BYTE second[HID_REPORT_SIZE] = {0, 2};
    EXPECT_EQ(m_device->WriteReport(second, 2000), IoStatus::Done);
    reader.join();
    // How many filler reports fit depends on the kernel, so only the tail is checked: filler,
    // first, second.
    ASSERT_GE(firsts.size(), 3u);
    EXPECT_EQ(firsts[firsts.size() - 3], 0xEE);
    EXPECT_EQ(firsts[firsts.size() - 2], 1) << "the timed-out report still goes out, before the next";
    EXPECT_EQ(firsts.back(), 2);
}

TEST_F(HidrawDeviceTest, ClosingWithAStalledWriteReturnsPromptly)
{
    StallWrites();
    BYTE report[HID_REPORT_SIZE] = {};
    EXPECT_EQ(m_device->WriteReport(report, 10), IoStatus::TimedOut);
    ElapsedTimer timer;
    // A report is still held and nothing reads the far end, so destruction must not wait for it to
    // go out.
    m_device.reset();
    EXPECT_LT(timer.Ms(), 500);
}
