/*
 * Checks the choice of a HID device by vendor, product and release number. SelectHidDevice works
 * on made-up lists and needs no hardware, while ListHidDevices runs against the machine itself.
 */
#include <gtest/gtest.h>

#include "platform/io/HidDeviceSearch.h"

namespace {

constexpr HidDeviceId kTuner{0x0483, 0x5750, 0x0200};

}  // namespace

TEST(HidDeviceSearch, ChoosesTheFirstInterfaceMatchingAllThreeAttributes)
{
    struct Case {
        const char* what;
        std::vector<HidDeviceEntry> entries;
        std::string expected;
    };
    // An empty path means that nothing matched. A matching vendor and product are not enough:
    // release 0x0100 is passed over where 0x0200 is asked for.
    const Case cases[] = {
        {"none present", {}, ""},
        {"older release refused", {{"/dev/hidraw1", 0x0483, 0x5750, 0x0100}}, ""},
        {"other product", {{"/dev/hidraw1", 0x0483, 0x5751, 0x0200}}, ""},
        {"other vendor", {{"/dev/hidraw1", 0x0484, 0x5750, 0x0200}}, ""},
        {"passes the older one by",
         {{"/dev/hidraw1", 0x0483, 0x5750, 0x0100}, {"/dev/hidraw4", 0x0483, 0x5750, 0x0200}},
         "/dev/hidraw4"},
        {"first of two",
         {{"/dev/hidraw2", 0x0483, 0x5750, 0x0200}, {"/dev/hidraw3", 0x0483, 0x5750, 0x0200}},
         "/dev/hidraw2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectHidDevice(c.entries, kTuner), c.expected) << c.what;
}

TEST(HidDeviceSearch, ListsOnlyInterfacesOfTheAskedIds)
{
    // Without such a device attached the list is empty and the loop checks nothing, so the test
    // passes on any machine that lists no wrong entry.
    for (const HidDeviceEntry& entry : ListHidDevices(kTuner.vendorId, kTuner.productId)) {
        EXPECT_EQ(entry.vendorId, kTuner.vendorId);
        EXPECT_EQ(entry.productId, kTuner.productId);
        // Searching back from position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(entry.path.rfind("/dev/hidraw", 0), 0u) << entry.path;
    }
}
