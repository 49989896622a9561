/*
 * Exercises the simulated HID transport through the same global transport and command queue that
 * the link uses. The fixture installs a new simulated transport for each test and keeps a plain
 * pointer to it, so a test steers the device side through that pointer while its reads and writes
 * go through GetHidTransport(). Exchange() joins the two sides: it writes the queue's head record
 * out report by report, then feeds what it reads to the command's parser.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "link/FirmwarePackets.h"
#include "link/FirmwareStages.h"
#include "model/SystemItems.h"
#include "platform/core/CEvent.h"
#include "tests/link/LinkFixture.h"
#include "tests/support/ManualTimeSource.h"
#include "tests/support/SimulatedHidTransport.h"
#include "tests/support/WaitUntil.h"

namespace {

// The last number takes part in the match: the first test searches with 0x0100 in its place and
// gets an empty path.
constexpr HidDeviceId kDevice{0x0483, 0x5750, 0x0200};

class SimulatedHid : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        auto transport = std::make_unique<SimulatedHidTransport>();
        // Taken before the move, after which `transport` is null and the installed slot owns the
        // object.
        simulated = transport.get();
        InstallHidTransport(std::move(transport));
    }
    void TearDown() override
    {
        InstallHidTransport(nullptr);
        LinkTest::TearDown();
    }

    // Writes the head record and reads reports until one completes its answer.
    int Exchange()
    {
        HidTransport& hid = GetHidTransport();
        HidReport report;
        // A record must be queued before the call, since the head is dereferenced at once.
        while (command.GetHead()->NextReport(report))
            if (hid.WriteReport(report, 20) != IoStatus::Done)
                return 0;
        // A refused write, a read that fails and a read that times out all end in 0. The 2000
        // limit holds for each read, not for the whole exchange.
        int answered = 0;
        while (!answered && hid.ReadReport(report, 2000) == IoStatus::Done)
            answered = command.ParseHidReport(report, kHidReportSize);
        return answered;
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

    Queue();
    EXPECT_EQ(Exchange(), 1);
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
    // Nothing has been written, so no answer is due and only the limit can end the read.
    EXPECT_EQ(hid.ReadReport(report, 2000), IoStatus::TimedOut);

    // Manual reset and initially unset. It is set before the read starts, so the read has to
    // notice an event that is already signalled.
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
    // Dropping the registration ends the callbacks, so the second removal must not add a third
    // entry to `changes`.
    notification.reset();
    simulated->Remove();
    EXPECT_EQ(changes, (std::vector<std::pair<UINT, std::string>>{{DBT_DEVICEREMOVECOMPLETE, "/dev/hidraw-simulated"},
                                                                   {DBT_DEVICEARRIVAL, "/dev/hidraw-simulated"}}));
}

TEST_F(SimulatedHid, InLoaderModeTheDeviceRestartsOnceTheEnterPacketsAnswerIsRead)
{
    std::mutex mutex;
    std::vector<UINT> notices;
    HidTransport& hid = GetHidTransport();
    auto notification = hid.RegisterDeviceNotification([&](UINT event, const std::string&) {
        std::lock_guard<std::mutex> lock(mutex);
        notices.push_back(event);
    });
    // Returns a copy made under the lock, so the comparisons below never look at the list while
    // the callback is adding to it.
    auto noticesSeen = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return notices;
    };
    simulated->EnterLoaderMode(30);
    ASSERT_TRUE(hid.Open(hid.FindDevice(kDevice)));

    // Other stages are taken without a restart.
    command.AddRecord(NewStagePacket(FW_DSP_ERASE, 2));
    EXPECT_EQ(Exchange(), 1);
    EXPECT_TRUE(hid.IsOpen());

    command.AddRecord(NewStagePacket(FW_ENTER, 1));
    EXPECT_EQ(Exchange(), 1) << "the answer comes before the restart";
    // Checked straight after the answer is read: by then the handle is closed and the path gone,
    // and the device comes back only later.
    EXPECT_EQ(simulated->Restarts(), 1);
    EXPECT_FALSE(hid.IsOpen());
    EXPECT_EQ(hid.FindDevice(kDevice), "");
    ASSERT_TRUE(WaitUntil([&] { return !hid.FindDevice(kDevice).empty(); }, 2000));
    // The path can be back before the arrival notice has been recorded, so the notices get a wait
    // of their own.
    EXPECT_TRUE(WaitUntil([&] { return noticesSeen().size() == 2; }, 2000));
    EXPECT_EQ(noticesSeen(), (std::vector<UINT>{DBT_DEVICEREMOVECOMPLETE, DBT_DEVICEARRIVAL}));
    EXPECT_TRUE(hid.Open(hid.FindDevice(kDevice)));
    simulated->WithLoader([](const FirmwareLoader& loader) {
        EXPECT_EQ(loader.Stages(), (std::vector<int>{FW_DSP_ERASE, FW_ENTER}));
    });
    notification.reset();
}
