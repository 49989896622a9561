// What reaches the simulated device when a settings page sends a system
// item: the item's frame with its payload from the system globals, and no
// lock frame while the device is not online.

#include <gtest/gtest.h>

#include "tests/editors/SystemSendsFixture.h"

namespace {

using SystemItemSendsTest = SystemSendsTest;

TEST_F(SystemItemSendsTest, EachSettingSendsItsItemWithItsGlobals)
{
    g_backlight = 0;
    g_systemSettings[0] = 0;
    g_deviceLocked = 0;
    g_systemEditFlags[EDIT_INFO_TEXT] = 1;
    EXPECT_FALSE(ChangeBacklight(0, sends));  // already stored: nothing sent
    EXPECT_TRUE(ChangeBacklight(1, sends));
    EXPECT_TRUE(ChangeSource(3, sends));
    EXPECT_TRUE(UpdateInfoText("ABCD", "0123456789ABCDEF", sends));
    EXPECT_TRUE(ApplyLockToggle("abcdef", sends));
    const auto writes = SystemWrites(4);
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0], std::make_pair(int{SYS_OPTION}, std::string("\x01", 1)));
    EXPECT_EQ(writes[1].first, SYS_INPUT_SOURCE);
    EXPECT_EQ(writes[1].second.at(0), 3);
    EXPECT_EQ(writes[2], std::make_pair(int{SYS_INFO_TEXT}, std::string("      ABCD          0123456789ABCDEF    ")));
    EXPECT_EQ(writes[3], std::make_pair(int{SYS_DEVICE_LOCK}, std::string("\x01" "abcdef", 7)));
    EXPECT_EQ(g_systemEditFlags[EDIT_INFO_TEXT], 0);
}

TEST_F(SystemItemSendsTest, NoLockFrameWhileTheDeviceIsNotOnline)
{
    g_deviceOnline = 0;
    sends.SendDeviceLock();
    g_deviceOnline = 1;
    g_backlight = 0;
    ChangeBacklight(1, sends);
    const auto writes = SystemWrites(1);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, SYS_OPTION);
}

// With the link closed nothing is queued and each send says so: the
// information flag stays for a later update, and the lock is as it was.
TEST_F(SystemItemSendsTest, OfflineNothingIsQueuedAndTheSendsSaySo)
{
    GoOffline();
    MarkRequests();
    g_backlight = 0;
    g_deviceLocked = 0;
    g_systemEditFlags[EDIT_INFO_TEXT] = 1;
    const size_t shown = boxes.Count();
    EXPECT_FALSE(sends.SendCommand(SYS_OPTION));
    EXPECT_FALSE(sends.SendDeviceLock());
    EXPECT_FALSE(ChangeBacklight(1, sends));
    EXPECT_EQ(g_backlight, 1);  // stored all the same, as the hidden combo shows it
    EXPECT_FALSE(UpdateInfoText("ABCD", "", sends));
    EXPECT_EQ(g_systemEditFlags[EDIT_INFO_TEXT], 1);
    EXPECT_FALSE(ApplyLockToggle("abcdef", sends));
    EXPECT_EQ(g_deviceLocked, 0);
    EXPECT_EQ(g_deviceLock[0], 0);
    EXPECT_EQ(boxes.Count() - shown, 2u);  // the link failure, once for each
    view.PumpFor(50);
    EXPECT_TRUE(Requests().empty());
}

// A limit byte goes out only when its item was queued; otherwise it keeps
// what it had, so that the page still sees the change as unsent.
TEST_F(SystemItemSendsTest, AStoredByteIsPutBackWhenItCannotBeSent)
{
    g_systemSettings[8] = 90;
    EXPECT_TRUE(StoreAndSend(g_systemSettings[8], 80, 34, sends));
    EXPECT_EQ(g_systemSettings[8], 80);
    const auto writes = SystemWrites(1);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0], std::make_pair(34, std::string("\x50", 1)));
    GoOffline();
    EXPECT_FALSE(StoreAndSend(g_systemSettings[8], 70, 34, sends));
    EXPECT_EQ(g_systemSettings[8], 80);
}

}  // namespace
