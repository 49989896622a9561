// The whole USB link on the system's transport, against a tuner emulated in
// a umockdev testbed: the device simulator answers behind the emulated node,
// and the testbed's events reach the session's removal check.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "link/HidLinkState.h"
#include "model/DeviceImage.h"
#include "model/SystemItems.h"
#include "tests/link/LinkSessionFixture.h"
#include "tests/link/emulated/EmulatedHidNode.h"
#include "tests/link/emulated/UsbTestbed.h"

namespace {

// Runs the LinkSessionTest fixture on the system's transport, with an emulated node in front of
// the device simulator. The node calls back from its own threads while a test inspects `device`
// and `reportSizes`, so both sides take m_deviceMutex.
class EmulatedLinkTest : public LinkSessionTest {
protected:
    void SetUp() override
    {
        if (!testbed.Problem().empty())
            GTEST_SKIP() << testbed.Problem();
        // Plugged with the version the link searches for, so that the search accepts it.
        tuner = testbed.Plug(2, kDeviceHidId.versionNumber);
        node = std::make_unique<EmulatedHidNode>(
            testbed, tuner,
            [this](std::span<const BYTE> report) {
                std::lock_guard<std::mutex> lock(m_deviceMutex);
                reportSizes.push_back(report.size());
                device.WriteReport(report);
            },
            [this](HidReport& report) {
                std::lock_guard<std::mutex> lock(m_deviceMutex);
                return device.ReadReport(report);
            });
        ASSERT_TRUE(node->Attached()) << "umockdev takes no handler for the node's reads and writes";
        // Comes last, so the node already answers when the session is set up.
        LinkSessionTest::SetUp();
    }

    void TearDown() override
    {
        // The session ends before its transport is closed, and the node goes last so that it can
        // serve reads until then.
        LinkSessionTest::TearDown();
        GetHidTransport().Close();
        // Must not be left to the destructor: `device`, `reportSizes` and m_deviceMutex are
        // declared after `node` and would be destroyed first, while the node's thread could still
        // call into them.
        node.reset();
    }

    // The system's own transport.
    void InstallTransport() override { InstallHidTransport(nullptr); }

    // Returns by value, so what a test takes out is copied while the lock is held.
    template <class F>
    auto Emulated(F f)
    {
        std::lock_guard<std::mutex> lock(m_deviceMutex);
        return f(device);
    }

    // Declared before `node`, which keeps a reference to it.
    UsbTestbed testbed;
    EmulatedTuner tuner{};
    std::unique_ptr<EmulatedHidNode> node;
    DeviceSimulator device;
    std::vector<size_t> reportSizes;

private:
    std::mutex m_deviceMutex;
};

}  // namespace

TEST_F(EmulatedLinkTest, ConnectsWithTheIdentityExchangeOverTheEmulatedNode)
{
    Emulated([](DeviceSimulator& d) { d.memory.system.deviceMode = 2; });
    ASSERT_TRUE(ConnectOnline());
    EXPECT_EQ(GetHidDevicePath(), CString(tuner.devNode().c_str()));
    Emulated([this](DeviceSimulator& d) {
        // Leaves only the lambda when it fails, but guards the front() below against an empty
        // list.
        ASSERT_FALSE(d.Received().empty());
        const FrameHeader first = d.Received().front().header;
        EXPECT_EQ(first.blockType, BLOCK_SYSTEM);
        EXPECT_EQ(first.channel, SYS_FIRMWARE_ID) << "the first report asks for the identity";
        // The stored identity starts at kIdentityOffset, so the comparison covers only the part
        // that the device sent.
        EXPECT_TRUE(std::equal(g_firmwareIdentity.begin() + kIdentityOffset,
                               g_firmwareIdentity.begin() + kIdentityOffset + kIdentityLength,
                               d.memory.system.identity.begin()))
            << "the identity reply came in";
        EXPECT_EQ(d.BadFrames(), 0);
        EXPECT_TRUE(std::all_of(reportSizes.begin(), reportSizes.end(),
                                [](size_t size) { return size == HID_REPORT_SIZE; }))
            << "every write is one whole report";
    });
    EXPECT_EQ(session->IsConnected(), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(EmulatedLinkTest, OnlyTheRemovalOfTheTunerInUseEndsTheLink)
{
    ASSERT_TRUE(ConnectOnline());
    // Has the same version as the first tuner, so the link can tell the two apart only by their
    // node.
    const EmulatedTuner second = testbed.Plug(7, kDeviceHidId.versionNumber);
    // Time for the arrival notice to reach the session; the expected result is that nothing
    // happens.
    view.PumpFor(200);
    testbed.Unplug(second);
    view.PumpFor(200);
    EXPECT_EQ(session->IsConnected(), 1) << "another tuner's arrival and removal leave the link alone";
    EXPECT_EQ(boxes.Count(), 0u);

    testbed.Unplug(tuner);
    EXPECT_TRUE(view.PumpUntil([this] { return session->IsConnected() == 0; }, 3000));
    EXPECT_EQ(g_linkActive, 0);
    // The count was 0 before the unplugging, so the lost link is announced exactly once.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Connection failure!"));
}
