// The system's search, open and device notices against tuners emulated in a
// umockdev testbed: hidapi enumerates them over the emulated sysfs and udev
// database, libudev's monitor reports their events.
#include <gtest/gtest.h>
#include <libudev.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "link/HidLinkState.h"
#include "platform/io/HidDeviceSearch.h"
#include "platform/io/HidrawTransport.h"
#include "tests/link/emulated/UsbTestbed.h"
#include "tests/support/ReadWatchLoop.h"

namespace {

// The node udev's database gives for a device.
std::string UdevDevNode(const std::string& sysPath)
{
    // Asks libudev directly, which gives the search a second source to be compared with. The
    // node's name belongs to the device object, so it is copied into the string before the device
    // is released. An unknown path or a device without a node gives an empty string.
    udev* context = udev_new();
    udev_device* device = udev_device_new_from_syspath(context, sysPath.c_str());
    std::string node = device && udev_device_get_devnode(device) ? udev_device_get_devnode(device) : "";
    udev_device_unref(device);
    udev_unref(context);
    return node;
}

class EmulatedUsbTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!testbed.Problem().empty())
            GTEST_SKIP() << testbed.Problem();
    }

    UsbTestbed testbed;
};

using Change = std::pair<UINT, std::string>;

}  // namespace

TEST_F(EmulatedUsbTest, FindsTheTunerOfTheRightReleaseAtTheNodeUdevGives)
{
    // The older release is plugged first and at the lower port, so a search that took the first
    // device with the right vendor and product could return the wrong one.
    const EmulatedTuner older = testbed.Plug(1, 0x0100);
    const EmulatedTuner tuner = testbed.Plug(6, 0x0200);

    // Filters by vendor and product only, so both releases are listed.
    std::vector<HidDeviceEntry> entries = ListHidDevices(kDeviceHidId.vendorId, kDeviceHidId.productId);
    // The order of enumeration is not fixed. Sorting by path puts the tuner at port 1 before the
    // one at port 6, as the indexes below expect.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.path < b.path; });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path, older.devNode());
    EXPECT_EQ(entries[0].versionNumber, 0x0100) << "the release is bcdDevice of the USB device";
    EXPECT_EQ(entries[1].path, tuner.devNode());
    EXPECT_EQ(entries[1].versionNumber, 0x0200);

    HidrawTransport transport;
    const std::string found = transport.FindDevice(kDeviceHidId);
    EXPECT_EQ(found, tuner.devNode());
    EXPECT_EQ(found, UdevDevNode(tuner.sysPath));
}

TEST_F(EmulatedUsbTest, OpensTheNodeFoundAndKeepsItsPath)
{
    const EmulatedTuner tuner = testbed.Plug(4, 0x0200);
    ASSERT_EQ(OpenHidTransport(), HidOpen::Opened);
    EXPECT_TRUE(GetHidTransport().IsOpen());
    EXPECT_EQ(GetHidDevicePath(), CString(tuner.devNode().c_str()));
    // The transport and the stored path are global, so both are put back for the tests that
    // follow.
    GetHidTransport().Close();
    SetHidDevicePath("");
}

// Uses no fixture because each release needs a testbed of its own, holding just that one tuner.
TEST(EmulatedUsb, OnlyTheTunersOwnReleaseIsOpened)
{
    struct Case {
        unsigned release;
        bool found;
    };
    // The match is exact and not a minimum: 0x0201 is refused just like 0x0199.
    const Case cases[] = {{0x0100, false}, {0x0199, false}, {0x0200, true}, {0x0201, false}, {0x2000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "release " << std::hex << c.release);
        UsbTestbed testbed;
        // Skips the whole test and not only this round.
        if (!testbed.Problem().empty())
            GTEST_SKIP() << testbed.Problem();
        const EmulatedTuner tuner = testbed.Plug(3, c.release);
        EXPECT_EQ(HidrawTransport().FindDevice(kDeviceHidId), c.found ? tuner.devNode() : "");
        // Opening has to agree with the search above: a tuner of another release counts as no
        // device.
        EXPECT_EQ(OpenHidTransport(), c.found ? HidOpen::Opened : HidOpen::NoDevice);
        // Closes the node before this round's testbed goes away.
        GetHidTransport().Close();
    }
    SetHidDevicePath("");
}

TEST_F(EmulatedUsbTest, TheUdevMonitorReportsArrivalAndRemovalWithTheNode)
{
    ReadWatchLoop loop;
    std::vector<Change> changes;
    HidrawTransport transport;
    auto notification = transport.RegisterDeviceNotification(
        [&changes](UINT event, const std::string& path) { changes.emplace_back(event, path); });
    // Checked first, because without a monitor the waits below could only run into their limits.
    ASSERT_TRUE(notification) << "no monitor on the emulated udev";

    const EmulatedTuner tuner = testbed.Plug(5, 0x0200);
    EXPECT_TRUE(loop.RunUntil([&] { return !changes.empty(); }, 2000));
    // Lets any further notice for the same plugging arrive before the removal, so that a duplicate
    // shows up in the final comparison.
    loop.Pump(50);
    testbed.Unplug(tuner);
    EXPECT_TRUE(loop.RunUntil([&] { return changes.size() >= 2; }, 2000));
    loop.Pump(50);
    // Compared as a whole list, so extra notices, a wrong order or a removal without its node all
    // fail.
    const std::vector<Change> expected = {{DBT_DEVICEARRIVAL, tuner.devNode()},
                                          {DBT_DEVICEREMOVECOMPLETE, tuner.devNode()}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(transport.FindDevice(kDeviceHidId), "") << "an unplugged tuner is no longer found";
}
