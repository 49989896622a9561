#include <gtest/gtest.h>

#include <algorithm>

#include "link/LinkMessages.h"
#include "link/LinkViewMessages.h"
#include "model/SystemItems.h"
#include "tests/link/ImagePattern.h"
#include "tests/link/LinkSessionFixture.h"

namespace {

class LinkTransferTest : public LinkSessionTest {
protected:
    void SetUp() override
    {
        LinkSessionTest::SetUp();
        ASSERT_TRUE(ConnectOnline());
        MarkRequests();
    }

    bool TransferEnds() { return view.PumpUntil([] { return g_transferBusy == 0; }, 10000); }

    // The writes of one output item the device received.
    std::vector<ReceivedRequest> ItemWrites(int channel, int item)
    {
        std::vector<ReceivedRequest> writes;
        for (const ReceivedRequest& r : Requests())
            if (r.header.operation == FRAME_OP_WRITE && r.header.blockType == BLOCK_OUTPUT &&
                r.header.channel == channel && r.header.item == item && r.payload.size() == kItemSize)
                writes.push_back(r);
        return writes;
    }

    std::vector<BYTE> DeviceBand(int channel, int band)
    {
        return Device([&](DeviceSimulator& d) {
            const BandRecord& b = d.memory.live.outputs[channel].bands[band];
            return std::vector<BYTE>(reinterpret_cast<const BYTE*>(&b), reinterpret_cast<const BYTE*>(&b) + kItemSize);
        });
    }
    static std::vector<BYTE> HostBand(int channel, int band)
    {
        const BandRecord& b = g_liveImage.outputs[channel].bands[band];
        return std::vector<BYTE>(reinterpret_cast<const BYTE*>(&b), reinterpret_cast<const BYTE*>(&b) + kItemSize);
    }

    // wParam of the last such message, -1 when none came.
    int LastParam(UINT message) const
    {
        int last = -1;
        for (const PostedMessage& m : view.Handled())
            if (m.message == message)
                last = static_cast<int>(m.wParam);
        return last;
    }
};

}  // namespace

TEST_F(LinkTransferTest, ABandEditWhileOnlineTravelsAsOneItemFrameAndIsAcknowledged)
{
    data->GetOutput(2)->GetBand(7)->SetGainIndex(250);
    ASSERT_TRUE(view.PumpUntil([&] { return !ItemWrites(2, 7).empty(); }));
    view.PumpFor(50);
    EXPECT_EQ(DeviceBand(2, 7), HostBand(2, 7));
    EXPECT_EQ(ItemWrites(2, 7).size(), 1u);
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_EQ(data->GetOutput(2)->GetBand(7)->IsDirty(), 0);
    EXPECT_EQ(g_liveImage.outputs[2].bands[7].gainCode, 650);
}

TEST_F(LinkTransferTest, AnEditWhileNoDeviceImageIsAppliedIsNotSent)
{
    g_deviceOnline = 0;
    data->GetOutput(2)->GetBand(7)->SetGainIndex(250);
    view.PumpFor(150);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(LinkTransferTest, AResendRequestIsHonoured)
{
    Device([](DeviceSimulator& d) { d.Script({.match = RequestFor(BLOCK_OUTPUT, 1), .resend = true}); });
    data->GetOutput(1)->GetBand(3)->SetGainIndex(210);
    ASSERT_TRUE(view.PumpUntil([&] { return ItemWrites(1, 3).size() == 2; }));
    view.PumpFor(50);
    EXPECT_EQ(DeviceBand(1, 3), HostBand(1, 3));
    const auto writes = ItemWrites(1, 3);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].payload, writes[1].payload);
    EXPECT_EQ(view.Count(WM_LINK_FAILED), 0);
}

TEST_F(LinkTransferTest, ReadAllPresetsGivesTheDevicesTenPresetsByteForByte)
{
    Device([](DeviceSimulator& d) {
        for (int p = 1; p <= 12; ++p)
            FillBlocks(d.memory.presets[p - 1], 40u + static_cast<unsigned>(p));
    });
    ASSERT_EQ(session->GetTransfers().ReadAllPresets(), 1);
    ASSERT_TRUE(view.PumpUntil([this] { return view.Count(WM_LINK_ALL_PRESETS_RECEIVED) == 1; }));
    EXPECT_EQ(g_transferBusy, 0);
    const auto presets = Device([](DeviceSimulator& d) { return d.memory.presets; });
    for (int p = 1; p <= 10; ++p)
        EXPECT_TRUE(SameBlocks(g_presetImages[p - 1], presets[p - 1])) << p;
    EXPECT_FALSE(SameBlocks(g_presetImages[10], presets[10]));
    const auto requests = Requests();
    EXPECT_EQ(requests.size(), 70u);
    EXPECT_TRUE(std::all_of(requests.begin(), requests.end(), [](const ReceivedRequest& r) {
        return r.header.operation == FRAME_OP_READ && r.header.item == PRESET_MEMORY_MARK;
    }));
    EXPECT_EQ(LastParam(WM_LINK_TRANSFER_RANGE), 69);
    EXPECT_EQ(LastParam(WM_LINK_TRANSFER_PROGRESS), 69);
}

TEST_F(LinkTransferTest, SendAllPresetsGivesTheDeviceTheHostsImages)
{
    FillBlocks(g_liveImage, 1);
    for (int p = 1; p <= 10; ++p)
        FillBlocks(g_presetImages[p - 1], 20u + static_cast<unsigned>(p));
    session->GetTransfers().SendAllPresets();
    ASSERT_TRUE(TransferEnds());
    const auto memory = Device([](DeviceSimulator& d) { return d.memory; });
    EXPECT_TRUE(SameBlocks(memory.live, g_liveImage));
    for (int p = 1; p <= 10; ++p) {
        EXPECT_TRUE(SameBlocks(memory.presets[p - 1], g_presetImages[p - 1])) << p;
        EXPECT_EQ(std::memcmp(memory.presets[p - 1].presetName, g_presetImages[p - 1].presetName, 15), 0) << p;
    }
    EXPECT_EQ(Requests().size(), 99u);
    EXPECT_EQ(LastParam(WM_LINK_TRANSFER_RANGE), 98);
    EXPECT_EQ(LastParam(WM_LINK_TRANSFER_PROGRESS), 98);
}

TEST_F(LinkTransferTest, ReadingStoredPresetThreeRecallsItIntoTheLiveImage)
{
    Device([](DeviceSimulator& d) {
        FillBlocks(d.memory.presets[2], 9);
        d.memory.presets[2].music.basic.gain = 0;
    });
    const int received = view.Count(WM_LINK_PRESET_RECEIVED);
    session->GetTransfers().ReadPreset(3);
    ASSERT_TRUE(view.PumpUntil([&] { return view.Count(WM_LINK_PRESET_RECEIVED) > received; }));
    const auto handled = view.Handled();
    const auto last = std::find_if(handled.rbegin(), handled.rend(),
                                   [](const PostedMessage& m) { return m.message == WM_LINK_PRESET_RECEIVED; });
    EXPECT_EQ(last->wParam, 3u);
    EXPECT_EQ(g_transferBusy, 0);
    EXPECT_EQ(g_deviceOnline, 1);
    const DeviceImage recalled = Device([](DeviceSimulator& d) { return d.memory.presets[2]; });
    EXPECT_TRUE(std::memcmp(g_liveImage.outputs, recalled.outputs, sizeof recalled.outputs) == 0);
}

TEST_F(LinkTransferTest, AProgramSentToFourCarriesTheProgramTag)
{
    session->GetTransfers().SendProgram(4, 0);
    ASSERT_TRUE(TransferEnds());
    EXPECT_EQ(session->GetTransfers().GetProgramTag(), 4);
    const DeviceImage stored = Device([](DeviceSimulator& d) { return d.memory.presets[3]; });
    EXPECT_EQ(std::memcmp(stored.outputs[0].name, "40KE\x04", 5), 0);
    EXPECT_EQ(Requests().size(), 20u);
}

TEST_F(LinkTransferTest, StoringAnEffectGroupEndsItsTransfer)
{
    session->GetTransfers().SaveToDevicePreset(23, 1);
    EXPECT_EQ(g_transferBusy, 1);
    ASSERT_TRUE(TransferEnds());
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header.channel, SYS_EFFECT_NAME);
    EXPECT_EQ(requests[1].header.blockType, BLOCK_EFFECT);
    EXPECT_EQ(requests[1].header.preset, 23);
}

TEST_F(LinkTransferTest, AChannelResendSendsTheBlockBetweenTheMutedAndTheRestoredBasicItem)
{
    data->GetOutput(3)->SetMute(1);
    ASSERT_TRUE(view.PumpUntil([&] { return ItemWrites(3, OUT_ITEM_BASIC).size() == 1; }));
    session->GetTransfers().ResetOutputChannel(3, 1);
    ASSERT_TRUE(TransferEnds());
    view.PumpUntil([&] { return ItemWrites(3, OUT_ITEM_BASIC).size() == 3; });
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].payload[0], 0);  // muted
    EXPECT_EQ(requests[2].payload.size(), sizeof(OutputBlock));
    EXPECT_EQ(requests[3].payload[0], 1);  // as it was
    EXPECT_EQ(data->GetOutput(3)->GetMute(), 1);
}

TEST_F(LinkTransferTest, NothingIsQueuedWhileTheLinkIsDown)
{
    session->OnConnect();
    const int queued = session->GetCommand().GetCount();
    CBulkTransfers& transfers = session->GetTransfers();
    transfers.SendAllPresets();
    transfers.SaveToDevicePreset(21, 1);
    transfers.ResetOutputChannel(0, 1);
    transfers.MuteLinkedOutputs(0, 1);
    session->SendCommand(SYS_OPTION, 0);
    EXPECT_EQ(session->GetCommand().GetCount(), queued);
    EXPECT_EQ(g_transferBusy, 0);
}
