#include <gtest/gtest.h>

#include "model/SystemItems.h"
#include "tests/link/LinkFixture.h"
#include "tests/support/DeviceSimulator.h"
#include "tests/support/ManualTimeSource.h"
#include "tests/support/SimulatedExchange.h"

namespace {

class SimulatedDevice : public LinkTest {
protected:
    // Exchanges until the queue is empty; false when one went unanswered.
    bool ExchangeAll()
    {
        while (command.GetHead()) {
            if (!ExchangeOverHid(command, device))
                return false;
        }
        return true;
    }

    DeviceSimulator device;
};

template <class T>
void Fill(T& object, BYTE seed)
{
    auto* bytes = reinterpret_cast<BYTE*>(&object);
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<BYTE>(seed + 13 * i);
}

template <class T>
std::vector<BYTE> BytesOf(const T& object)
{
    return Slice(&object, sizeof(T));
}

}  // namespace

TEST_F(SimulatedDevice, ReadsBringItsBlocksIntoTheImages)
{
    SimulatedMemory& memory = device.memory;
    Fill(memory.live, 1);
    Fill(memory.presets[2], 2);
    Fill(memory.effectGroups[4], 3);
    memory.presets[2].mic.basic.gain = 50;  // inside the limits a recall keeps
    g_systemSettings[kSettingMicGainMax] = 90;
    g_systemSettings[kSettingMicGainMin] = 40;
    Queue(BuildBlockReadFrame(0, BLOCK_MUSIC, 2, 1));
    for (BYTE ch = 0; ch < kOutputCount; ++ch) Queue(BuildBlockReadFrame(0, BLOCK_OUTPUT, ch, 1));
    Queue(BuildBlockReadFrame(3, BLOCK_OUTPUT, 4, 0));
    Queue(BuildBlockReadFrame(25, BLOCK_EFFECT, 0, 0));
    Queue(BuildBlockReadFrame(3, BLOCK_MIC, 0, 1));  // recalls preset 3
    ASSERT_TRUE(ExchangeAll());

    EXPECT_EQ(BytesOf(g_liveImage.music), BytesOf(memory.live.music));
    for (int ch = 0; ch < kOutputCount; ++ch) EXPECT_EQ(BytesOf(g_liveImage.outputs[ch]), BytesOf(memory.live.outputs[ch]));
    EXPECT_EQ(BytesOf(g_presetImages[2].outputs[4]), BytesOf(memory.presets[2].outputs[4]));
    EXPECT_EQ(Slice(&g_effectGroups[4].effect, 96), Slice(&memory.effectGroups[4].effect, 96));
    EXPECT_EQ(BytesOf(g_liveImage.mic), BytesOf(memory.presets[2].mic));
    EXPECT_EQ(BytesOf(memory.live.mic), BytesOf(memory.presets[2].mic));
    EXPECT_EQ(device.BadFrames(), 0);
}

TEST_F(SimulatedDevice, SystemReadsBringItsItems)
{
    SimulatedSystem& system = device.memory.system;
    std::copy_n("First line of twenty" "Second line of twent", 40, system.infoText.begin());
    system.lock = {1, '1', '2', '3', '4', '5', '6'};
    system.levels = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 12, 0, 0};
    system.settings[8] = 77;
    system.positionDelays[48] = 2;
    std::copy_n("Stage 1", 7, device.memory.presets[4].presetName);
    for (BYTE item : {SYS_FIRMWARE_ID, SYS_INFO_TEXT, SYS_DEVICE_LOCK, SYS_LEVELS, BYTE{34}, SYS_POSITION_DELAYS})
        Queue(BuildSystemReadFrame(item, 0, 1));
    Queue(BuildSystemReadFrame(SYS_PRESET_NAME, 5, 1));
    ASSERT_TRUE(ExchangeAll());

    EXPECT_EQ(Slice(&g_firmwareIdentity[kIdentityOffset], kIdentityLength), Slice(kSimulatedIdentity, kIdentityLength));
    EXPECT_EQ(BytesOf(g_infoText), BytesOf(system.infoText));
    EXPECT_EQ(g_lockPassword, "123456");
    EXPECT_EQ(g_levelReadings[10], 11);
    EXPECT_EQ(g_systemSettings[8], 77);
    EXPECT_EQ(g_listenPosition, 2);
    EXPECT_EQ(Slice(g_presetImages[4].presetName, 9), Slice("Stage 1\0\0", 9));
}

TEST_F(SimulatedDevice, WritesAreAppliedAndAcknowledged)
{
    Fill(g_liveImage, 5);
    Fill(g_effectGroups[1], 6);
    Fill(g_infoText, 0x30);
    Queue(BuildItemFrame(BLOCK_OUTPUT, 2, 5));
    Queue(BuildBlockFrame(4, BLOCK_OUTPUT, 1, 1, 0));
    Queue(BuildBlockFrame(22, BLOCK_EFFECT, 0, 0, 0));
    Queue(BuildSystemFrame(SYS_INFO_TEXT, 0));
    Queue(BuildSystemFrame(SYS_PRESET_NAME, 0));
    ASSERT_TRUE(ExchangeAll());

    const SimulatedMemory& memory = device.memory;
    EXPECT_EQ(Slice(&memory.live.outputs[2].bands[5], 8), Slice(&g_liveImage.outputs[2].bands[5], 8));
    EXPECT_EQ(memory.live.outputs[2].bands[4].freq, 0);
    EXPECT_EQ(BytesOf(memory.presets[3].outputs[1]), BytesOf(g_liveImage.outputs[1]));
    EXPECT_EQ(Slice(&memory.effectGroups[1].effect, 96), Slice(&g_effectGroups[1].effect, 96));
    EXPECT_EQ(memory.effectGroups[1].effect.effectVolume, 0);
    EXPECT_EQ(BytesOf(memory.system.infoText), BytesOf(g_infoText));
    EXPECT_EQ(Slice(memory.live.presetName, 15), Slice(g_liveImage.presetName, 15));
    EXPECT_EQ(memory.live.presetName[15], 0);
    ASSERT_EQ(device.Received().size(), 5u);
    EXPECT_EQ(device.Received()[1].header.preset, 4);
}

TEST_F(SimulatedDevice, TakesFramesAcrossReportsOrChunksAndCountsTheBadOnes)
{
    auto block = BuildBlockFrame(0, BLOCK_OUTPUT, 3, 1, 0);
    const std::vector<BYTE> frame(block->GetFrame(), block->GetFrame() + block->GetLength());
    std::vector<BYTE> damaged = frame;
    damaged[20] ^= 1;

    HidReport report;
    device.WriteReport(HidReport{});
    while (block->NextReport(report)) device.WriteReport(report);
    device.WriteBytes(damaged);
    const std::vector<BYTE> stray = {0x00, 0x43, 0x11, 0x43, 0x00, 0x5E, 0x5E, 0x01};
    device.WriteBytes(stray);
    for (size_t at = 0; at < frame.size(); at += 50)
        device.WriteBytes(std::span(frame).subspan(at, std::min<size_t>(50, frame.size() - at)));

    EXPECT_EQ(device.BadFrames(), 3);
    ASSERT_EQ(device.Received().size(), 2u);
    for (const ReceivedRequest& r : device.Received()) EXPECT_EQ(r.payload.size(), sizeof(OutputBlock));
    const std::vector<BYTE> answers = device.ReadBytes();
    EXPECT_EQ(answers.size(), 2u * kFrameOverhead);  // two acknowledgements
}

TEST_F(SimulatedDevice, AnswersAsScripted)
{
    ManualTimeSource clock;
    Fill(device.memory.live, 9);
    struct Case {
        const char* what;
        ReplyPlan plan;
        std::unique_ptr<CSendData> (*request)();
        int result;          // of the first exchange
        bool headAnswered;   // the record left the queue
        bool rejected;
        int plansLeft = 0;
    };
    auto outputRead = [] { return BuildBlockReadFrame(0, BLOCK_OUTPUT, 5, 1); };
    auto identityRead = [] { return BuildSystemReadFrame(SYS_FIRMWARE_ID, 0, 1); };
    const Case cases[] = {
        {"normal", {}, outputRead, 1, true, false},
        {"no reply", {.noReply = true}, outputRead, 0, false, false},
        {"resend", {.resend = true}, outputRead, 1, false, false},
        {"bad checksum", {.badChecksum = true}, outputRead, 0, false, true},
        {"empty reports first", {.emptyReportsBefore = 3}, outputRead, 1, true, false},
        {"empty data", {.emptyData = true}, outputRead, 1, false, false},
        {"declared length 0xFFFF", {.hugeLength = true}, outputRead, 0, false, true},
        {"preset out of range", {.preset = BYTE{21}}, [] { return BuildBlockReadFrame(3, BLOCK_OUTPUT, 5, 0); }, 0,
         false, true},
        {"channel out of range", {.channel = BYTE{6}}, outputRead, 0, false, true},
        {"late", {.delayMs = 50}, outputRead, 0, false, false},
        {"waits for its request", {.match = RequestFor(BLOCK_SYSTEM, SYS_FIRMWARE_ID), .noReply = true}, outputRead, 1,
         true, false, 1},
        {"wrong identity", {.wrongIdentity = true}, identityRead, 1, true, false},
    };
    for (const Case& c : cases) {
        Restart();
        device = DeviceSimulator();
        Fill(device.memory.live, 9);
        device.Script(c.plan);
        CSendData* head = Queue(c.request());
        EXPECT_EQ(ExchangeOverHid(command, device), c.result) << c.what;
        EXPECT_EQ(command.GetHead() != head, c.headAnswered) << c.what;
        EXPECT_EQ(g_frameRejected == 1, c.rejected) << c.what;
        EXPECT_EQ(device.ScriptedPlansLeft(), c.plansLeft) << c.what;
    }
    EXPECT_EQ(Slice(&g_firmwareIdentity[kIdentityOffset], kIdentityLength), Slice("OTHERDSP100", kIdentityLength));
}

TEST_F(SimulatedDevice, MisbehaviourShowsOnTheLink)
{
    ManualTimeSource clock;
    Fill(device.memory.live, 4);
    device.Script({.resend = true});
    device.Script({.emptyReportsBefore = 2, .delayMs = 30});
    device.Script({.extraAck = true});
    device.Script({.emptyData = true});
    Queue(BuildItemFrame(BLOCK_OUTPUT, 0, 0));
    Queue(BuildBlockReadFrame(0, BLOCK_OUTPUT, 5, 1));
    const std::vector<BYTE> deviceBand = Slice(&device.memory.live.outputs[0].bands[0], 8);

    EXPECT_EQ(ExchangeOverHid(command, device), 1);  // resend: not applied, the head starts again
    EXPECT_EQ(Slice(&device.memory.live.outputs[0].bands[0], 8), deviceBand);
    EXPECT_EQ(ExchangeOverHid(command, device), 0);  // written again; the answer is not ready yet
    clock.Advance(0.03);
    EXPECT_EQ(ExchangeOverHid(command, device), 1);
    EXPECT_EQ(Slice(&device.memory.live.outputs[0].bands[0], 8), Slice(&g_liveImage.outputs[0].bands[0], 8));
    EXPECT_EQ(device.Received().size(), 2u);

    EXPECT_EQ(ExchangeOverHid(command, device), 1);
    EXPECT_EQ(BytesOf(g_liveImage.outputs[5]), BytesOf(device.memory.live.outputs[5]));
    EXPECT_EQ(command.GetCount(), 0);
    ASSERT_TRUE(device.HasPendingReply());  // the acknowledgement nobody asked for
    HidReport report;
    ASSERT_TRUE(device.ReadReport(report));
    EXPECT_EQ(command.ParseHidReport(report, kHidReportSize), 0);

    Queue();
    EXPECT_EQ(ExchangeOverHid(command, device), 1);
    EXPECT_EQ(g_firmwareRequired, 1);
    EXPECT_EQ(device.ScriptedPlansLeft(), 0);
}
