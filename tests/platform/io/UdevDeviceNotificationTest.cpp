/*
 * Pushes made-up udev events through a FakeUdevSource into UdevDeviceNotification and checks which
 * ones reach the callback, and when. Start hands the source over but keeps a pointer to push with;
 * the callback appends to m_changes once the test runs m_loop. The remaining tests cover what
 * Start refuses and the real monitor behind HidrawTransport.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/io/HidrawTransport.h"
#include "platform/io/UdevDeviceNotification.h"
#include "tests/platform/io/FakeUdevSource.h"
#include "tests/support/ReadWatchLoop.h"

namespace {

using Change = std::pair<UINT, std::string>;

class UdevDeviceNotificationTest : public testing::Test {
protected:
    std::unique_ptr<DeviceNotification> Start()
    {
        auto source = std::make_unique<FakeUdevSource>();
        // Taken before the move, which empties source. The notification owns the object from then
        // on, so m_source must not be used after that is released.
        m_source = source.get();
        return UdevDeviceNotification::Start(std::move(source), [this](UINT event, const std::string& path) {
            m_changes.emplace_back(event, path);
        });
    }

    ReadWatchLoop m_loop;
    FakeUdevSource* m_source = nullptr;
    std::vector<Change> m_changes;
};

}  // namespace

TEST_F(UdevDeviceNotificationTest, DeliversArrivalsAndRemovalsWithTheNodeOnTheLoop)
{
    auto notification = Start();
    ASSERT_TRUE(notification);
    // Two of the five events get through: the "add", and the "remove" that names a node. "change"
    // and "bind" are neither arrival nor removal, and a removal without a node names no device.
    m_source->Push("add", "/dev/hidraw3");
    m_source->Push("change", "/dev/hidraw3");
    m_source->Push("remove", "");
    m_source->Push("bind", "/dev/hidraw3");
    m_source->Push("remove", "/dev/hidraw3");
    EXPECT_TRUE(m_changes.empty()) << "nothing is delivered outside the event loop";
    m_loop.Pump(100);
    const std::vector<Change> expected = {{DBT_DEVICEARRIVAL, "/dev/hidraw3"},
                                          {DBT_DEVICEREMOVECOMPLETE, "/dev/hidraw3"}};
    EXPECT_EQ(m_changes, expected);
}

TEST_F(UdevDeviceNotificationTest, AFloodIsHandedOverInPartsUntilEmpty)
{
    auto notification = Start();
    for (int i = 0; i < 150; ++i)
        m_source->Push("add", "/dev/hidraw0");
    // Nothing is pushed after this point, so the loop has to return for the rest by itself; the
    // Pump after it finds nothing left.
    EXPECT_TRUE(m_loop.RunUntil([&] { return m_changes.size() == 150; }, 1000));
    EXPECT_FALSE(m_loop.Pump(0));
}

TEST_F(UdevDeviceNotificationTest, StopsWatchingWhenReleased)
{
    auto notification = Start();
    EXPECT_EQ(m_loop.WatchCount(), 1);
    notification.reset();
    EXPECT_EQ(m_loop.WatchCount(), 0);
}

TEST(UdevDeviceNotification, NeedsASourceAndAnEventLoopToDeliver)
{
    // No loop exists yet, so this call and the transport's fail although the source is valid. The
    // loop is created only afterwards, which leaves the null source as the one reason for the last
    // failure.
    EXPECT_FALSE(UdevDeviceNotification::Start(std::make_unique<FakeUdevSource>(), [](UINT, const std::string&) {}));
    HidrawTransport transport;
    EXPECT_FALSE(transport.RegisterDeviceNotification([](UINT, const std::string&) {}));
    ReadWatchLoop loop;
    EXPECT_FALSE(UdevDeviceNotification::Start(nullptr, [](UINT, const std::string&) {}));
}

TEST(UdevDeviceNotification, TheSystemTransportWatchesTheUdevMonitor)
{
    if (!OpenUdevEventSource("hidraw"))
        GTEST_SKIP() << "no udev netlink monitor on this machine";
    ReadWatchLoop loop;
    HidrawTransport transport;
    auto notification = transport.RegisterDeviceNotification([](UINT, const std::string&) {});
    EXPECT_TRUE(notification);
    EXPECT_EQ(loop.WatchCount(), 1);
}
