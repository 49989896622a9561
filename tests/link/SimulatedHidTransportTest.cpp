#include <gtest/gtest.h>

#include "model/SystemItems.h"
#include "platform/core/CEvent.h"
#include "tests/link/LinkFixture.h"
#include "tests/support/ManualTimeSource.h"
#include "tests/support/SimulatedHidTransport.h"

namespace {

constexpr HidDeviceId kDevice{0x0483, 0x5750, 0x0200};

class SimulatedHid : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        auto transport = std::make_unique<SimulatedHidTransport>();
        simulated = transport.get();
        InstallHidTransport(std::move(transport));
    }
    void TearDown() override
    {
        InstallHidTransport(nullptr);
        LinkTest::TearDown();
    }

    SimulatedHidTransport* simulated = nullptr;
};

}  // namespace

TEST_F(SimulatedHid, TheLinkFindsOpensAndExchangesWithTheDevice)
{
    HidTransport& hid = GetHidTransport();
    EXPECT_EQ(hid.FindDevice({0x0483, 0x5750, 0x0100}), "");
    const std::string path = hid.FindDevice(kDevice);
    ASSERT_EQ(path, SimulatedHidTransport::kDevicePath);
    ASSERT_TRUE(hid.Open(path));
    simulated->WithDevice([](DeviceSimulator& d) { d.memory.system.levels = {10, 20, 30, 40, 50, 60, 70}; });

    CSendData* poll = Queue();
    HidReport report;
    while (poll->NextReport(report)) ASSERT_EQ(hid.WriteReport(report, 20), IoStatus::Done);
    int answered = 0;
    while (!answered && hid.ReadReport(report, 2000) == IoStatus::Done)
        answered = command.ParseHidReport(report, kHidReportSize);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(g_levelReadings[4], 50);
    EXPECT_EQ(simulated->WithDevice([](DeviceSimulator& d) { return d.Received().size(); }), 1u);
}

TEST_F(SimulatedHid, ReadsEndOnTheirLimitTheWorkersEventsOrRemoval)
{
    ManualTimeSource clock;
    HidTransport& hid = GetHidTransport();
    HidReport report;
    EXPECT_EQ(hid.ReadReport(report, 2000), IoStatus::Failed);  // not open
    ASSERT_TRUE(hid.Open(hid.FindDevice(kDevice)));
    EXPECT_EQ(hid.ReadReport(report, 2000), IoStatus::TimedOut);

    CEvent quit(FALSE, TRUE);
    quit.SetEvent();
    EXPECT_EQ(hid.ReadReport(report, 2000, {quit}), IoStatus::Interrupted);

    std::vector<std::pair<UINT, std::string>> changes;
    auto notification = hid.RegisterDeviceNotification(
        [&changes](UINT event, const std::string& path) { changes.emplace_back(event, path); });
    simulated->Remove();
    EXPECT_EQ(hid.ReadReport(report, 2000), IoStatus::Closed);
    EXPECT_EQ(hid.FindDevice(kDevice), "");
    simulated->Arrive();
    notification.reset();
    simulated->Remove();
    EXPECT_EQ(changes, (std::vector<std::pair<UINT, std::string>>{{DBT_DEVICEREMOVECOMPLETE, "/dev/hidraw-simulated"},
                                                                   {DBT_DEVICEARRIVAL, "/dev/hidraw-simulated"}}));
}
