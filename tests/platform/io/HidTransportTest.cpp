/*
 * Checks that the shared HID transport can be swapped for a test's own and put back, and that a
 * closed hidraw transport fails its transfers.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/io/HidrawTransport.h"

namespace {

class NullTransport : public HidrawTransport {};

}  // namespace

TEST(HidTransport, AnInstalledTransportStandsInForTheSystemOne)
{
    HidTransport& system = GetHidTransport();
    EXPECT_NE(dynamic_cast<HidrawTransport*>(&system), nullptr);
    auto fake = std::make_unique<NullTransport>();
    HidTransport* fakePtr = fake.get();
    // Installing returns the transport installed before. Null here means the system one was in
    // use, and installing null below brings it back.
    EXPECT_EQ(InstallHidTransport(std::move(fake)), nullptr);
    EXPECT_EQ(&GetHidTransport(), fakePtr);
    std::unique_ptr<HidTransport> back = InstallHidTransport(nullptr);
    EXPECT_EQ(back.get(), fakePtr);
    EXPECT_EQ(&GetHidTransport(), &system);
}

TEST(HidrawTransport, FailsEveryTransferWhileClosed)
{
    HidrawTransport transport;
    EXPECT_FALSE(transport.Open("/dev/hidraw-none"));
    EXPECT_EQ(transport.LastError(), ENOENT);
    EXPECT_FALSE(transport.IsOpen());
    BYTE report[HID_REPORT_SIZE] = {};
    EXPECT_EQ(transport.WriteReport(report, 20), IoStatus::Failed);
    EXPECT_EQ(transport.LastError(), EBADF);
    EXPECT_EQ(transport.ReadReport(report, 20, {}), IoStatus::Failed);
    // Purge and Close must also be harmless on a transport that never opened.
    transport.Purge();
    transport.Close();
}
