#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <thread>
#include <vector>

#include "model/FrameBuilders.h"
#include "model/SystemItems.h"
#include "tests/model/ImageFixture.h"

namespace {

std::vector<BYTE> FrameOf(const std::unique_ptr<CSendData>& record)
{
    if (!record)
        return {};
    return std::vector<BYTE>(record->GetFrame(), record->GetFrame() + record->GetLength());
}

void FillCounting(void* start, size_t count)
{
    auto* bytes = static_cast<BYTE*>(start);
    std::iota(bytes, bytes + count, BYTE{0});  // XOR of 0 .. 4k+3 is 0
}

class FrameBuilders : public ImageTest {
protected:
    void SetUp() override
    {
        ImageTest::SetUp();
        g_deviceId = 1;
    }
};

}  // namespace

TEST_F(FrameBuilders, StatusPollReadsTheLevelsWithZeroPayload)
{
    // A2 ^ 01 ^ 00 ^ 09 ^ 03 ^ 00 ^ 00 ^ 00 ^ 08 ^ 00 = A1
    const std::vector<BYTE> expected = {0x5E, 0x5E, 0x5E, 0xEE, 0xA2, 0x01, 0x00, 0x09, 0x03, 0x00, 0x00, 0x00,
                                        0x08, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0xA1, 0xAA};
    g_liveImage.outputs[0].bands[0] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFF, 0xFF};  // an earlier build's bytes stay out
    BuildItemFrame(BLOCK_OUTPUT, 0, 0);
    EXPECT_EQ(FrameOf(BuildItemFrame(BLOCK_POLL, 0, 0)), expected);
}

TEST_F(FrameBuilders, OutputItemWritesCarryTheLinkFlagExceptTheBasicItem)
{
    g_linkGroup[2] = 1;  // outputs 1 and 2 linked
    g_liveImage.outputs[1].xover = {300, 2, 3, 10000, 1, 4};
    g_liveImage.outputs[1].basic = {0, 1, 60, 100, 1, 80};
    // A1 ^ 01 ^ 00 ^ 04 ^ 01 ^ 20 ^ 01 ^ 00 ^ 08 ^ 00 ^ 2C ^ 01 ^ 02 ^ 03 ^ 10 ^ 27 ^ 01 ^ 04 = 92
    const std::vector<BYTE> xover = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x04, 0x01, 0x20, 0x01, 0x00,
                                     0x08, 0x00, 0x2C, 0x01, 0x02, 0x03, 0x10, 0x27, 0x01, 0x04, 0x92, 0xAA};
    // A1 ^ 01 ^ 00 ^ 04 ^ 01 ^ 1F ^ 00 ^ 00 ^ 08 ^ 00 ^ 00 ^ 01 ^ 3C ^ 00 ^ 64 ^ 00 ^ 01 ^ 50 = BA
    const std::vector<BYTE> basic = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x04, 0x01, 0x1F, 0x00, 0x00,
                                     0x08, 0x00, 0x00, 0x01, 0x3C, 0x00, 0x64, 0x00, 0x01, 0x50, 0xBA, 0xAA};
    EXPECT_EQ(FrameOf(BuildItemFrame(BLOCK_OUTPUT, 1, OUT_ITEM_XOVER)), xover);
    EXPECT_EQ(FrameOf(BuildItemFrame(BLOCK_OUTPUT, 1, OUT_ITEM_BASIC)), basic);

    struct Case {
        int channel, item, flag;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{2, 30, 1}, Case{2, OUT_ITEM_MIX, 1}, Case{2, 34, 0},
                          Case{1, OUT_ITEM_LIMITER, 0}, Case{1, OUT_ITEM_NAME, 0}, Case{0, 0, 0}})
        EXPECT_EQ(FrameOf(BuildItemFrame(BLOCK_OUTPUT, c.channel, c.item))[10], c.flag) << c.channel << "/" << c.item;
}

TEST_F(FrameBuilders, InputItemsComeFromTheBlockTheChannelAddresses)
{
    g_liveImage.music.gate.noiseGate = 0x42;
    g_liveImage.mic.gate.noiseGate = 0x24;
    g_liveImage.effect.bands[2].freq = 0x1234;
    EXPECT_EQ(FrameOf(BuildItemFrame(BLOCK_MUSIC, 2, IN_ITEM_GATE))[14], 0x42);
    EXPECT_EQ(FrameOf(BuildItemFrame(BLOCK_MIC, 0, IN_ITEM_GATE))[14], 0x24);
    const std::vector<BYTE> effect = FrameOf(BuildItemFrame(BLOCK_EFFECT, 0, 2));
    EXPECT_EQ(effect[14], 0x34);
    EXPECT_EQ(effect[15], 0x12);
    EXPECT_EQ(effect[10], 0);
}

TEST_F(FrameBuilders, BlockWriteOfTheLiveMicrophoneBlock)
{
    FillCounting(&g_liveImage.mic, sizeof(InputBlock));
    const std::vector<BYTE> frame = FrameOf(BuildBlockFrame(3, BLOCK_MIC, 0, 1, 1));
    ASSERT_EQ(frame.size(), 128u);
    const std::vector<BYTE> header = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x70, 0x00};
    EXPECT_EQ(std::vector<BYTE>(frame.begin(), frame.begin() + 14), header);
    std::vector<BYTE> payload(112);
    std::iota(payload.begin(), payload.end(), BYTE{0});
    EXPECT_EQ(std::vector<BYTE>(frame.begin() + 14, frame.begin() + 126), payload);
    // A1 ^ 01 ^ 03 ^ 01 ^ 70, the payload's bytes cancelling out.
    EXPECT_EQ(frame[126], 0xD2);
    EXPECT_EQ(frame[127], 0xAA);
}

TEST_F(FrameBuilders, BlockWritesTakeTheirSource)
{
    FillCounting(&StoredPreset(5)->outputs[2], sizeof(OutputBlock));
    FillCounting(&StoredEffectGroup(21)->effect, sizeof(EffectBlock));
    std::memset(&StoredPreset(20)->effect, 0x33, sizeof(EffectBlock));
    std::memset(&g_liveImage.effect, 0x44, sizeof(EffectBlock));
    g_linkGroup[3] = 2;

    struct Case {
        int preset, type, channel, fromLive, fromStored;
        std::vector<BYTE> payload;
        int linkFlag;
    };
    const Case cases[] = {
        {5, BLOCK_OUTPUT, 2, 0, 0, Slice(&StoredPreset(5)->outputs[2], 296), 1},
        {21, BLOCK_EFFECT, 0, 0, 0, Slice(&StoredEffectGroup(21)->effect, 96), 0},
        {20, BLOCK_EFFECT, 0, 0, 1, std::vector<BYTE>(96, 0x33), 0},
        {20, BLOCK_EFFECT, 0, 1, 0, std::vector<BYTE>(96, 0x44), 0},
        {0, BLOCK_OUTPUT, 4, 1, 1, Slice(&g_liveImage.outputs[4], 296), 0},
    };
    for (const Case& c : cases) {
        const std::vector<BYTE> bytes = FrameOf(BuildBlockFrame(c.preset, c.type, c.channel, c.fromLive, c.fromStored));
        const auto frame = DecodeFrame(bytes);
        ASSERT_TRUE(frame) << c.preset << "/" << c.type;
        EXPECT_EQ(frame->header.preset, c.preset);
        EXPECT_EQ(frame->header.blockType, c.type);
        EXPECT_EQ(frame->header.channel, c.channel);
        EXPECT_EQ(frame->header.item, 0);
        EXPECT_EQ(frame->header.linkFlag, c.linkFlag);
        EXPECT_EQ(std::vector<BYTE>(frame->payload.begin(), frame->payload.end()), c.payload) << c.preset << "/" << c.type;
    }
}

TEST_F(FrameBuilders, BuildersRefuseWhatTheImagesDoNotHold)
{
    EXPECT_FALSE(BuildItemFrame(BLOCK_OUTPUT, 6, 0));
    EXPECT_FALSE(BuildItemFrame(BLOCK_OUTPUT, -1, 0));
    EXPECT_FALSE(BuildItemFrame(BLOCK_OUTPUT, 0, 37));
    EXPECT_FALSE(BuildItemFrame(BLOCK_OUTPUT, 0, -1));
    EXPECT_FALSE(BuildItemFrame(BLOCK_MIC, 2, 0));
    EXPECT_FALSE(BuildItemFrame(BLOCK_MIC, 0, 14));
    EXPECT_FALSE(BuildItemFrame(BLOCK_MUSIC, 0, 0));
    EXPECT_FALSE(BuildItemFrame(BLOCK_EFFECT, 0, 19));
    EXPECT_FALSE(BuildItemFrame(BLOCK_EFFECT, 256, 0));
    EXPECT_FALSE(BuildItemFrame(BLOCK_SYSTEM, 0, 0));
    EXPECT_TRUE(BuildItemFrame(BLOCK_EFFECT, 0, 18));

    EXPECT_FALSE(BuildBlockFrame(0, BLOCK_OUTPUT, 0, 0, 0));   // no stored preset 0
    EXPECT_FALSE(BuildBlockFrame(21, BLOCK_OUTPUT, 0, 0, 0));  // effect groups hold no outputs
    EXPECT_FALSE(BuildBlockFrame(41, BLOCK_EFFECT, 0, 0, 0));
    EXPECT_FALSE(BuildBlockFrame(20, BLOCK_EFFECT, 0, 0, 0));  // no effect group 20
    EXPECT_FALSE(BuildBlockFrame(1, BLOCK_OUTPUT, 6, 0, 0));
    EXPECT_FALSE(BuildBlockFrame(256, BLOCK_OUTPUT, 0, 1, 0));
    EXPECT_FALSE(BuildBlockFrame(0, BLOCK_SYSTEM, 0, 1, 0));

    for (int item : {int{SYS_LEVELS}, int{SYS_FIRMWARE_ID}, int{SYS_DEVICE_MODE}, 5, 42, 99, 256})
        EXPECT_FALSE(BuildSystemFrame(item, 0)) << item;
    EXPECT_FALSE(BuildSystemFrame(SYS_PRESET_NAME, 21));
    EXPECT_FALSE(BuildSystemFrame(SYS_EFFECT_NAME, 5));
}

TEST_F(FrameBuilders, SystemWriteOfTheCrossoverCap)
{
    g_xoverCap = 500;
    // A1 ^ 01 ^ 00 ^ 09 ^ 32 ^ 00 ^ 00 ^ 00 ^ 02 ^ 00 ^ F4 ^ 01 = 6C
    const std::vector<BYTE> expected = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x09, 0x32,
                                        0x00, 0x00, 0x00, 0x02, 0x00, 0xF4, 0x01, 0x6C, 0xAA};
    EXPECT_EQ(FrameOf(BuildSystemFrame(SYS_XOVER_CAP, 0)), expected);
}

TEST_F(FrameBuilders, PresetNameWriteEndsWithNul)
{
    std::memcpy(g_liveImage.presetName, "LIVE PRESET NAME", 16);
    // A1 ^ 01 ^ 09 ^ 10 ^ "LIVE PRESET NAM" = E8
    std::vector<BYTE> expected = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00};
    for (char ch : std::string("LIVE PRESET NAM")) expected.push_back(static_cast<BYTE>(ch));
    expected.insert(expected.end(), {0x00, 0xE8, 0xAA});
    EXPECT_EQ(FrameOf(BuildSystemFrame(SYS_PRESET_NAME, 0)), expected);

    std::memcpy(StoredPreset(7)->presetName, "SEVENSEVENSEVEN!", 16);
    std::memcpy(StoredEffectGroup(33)->name, "GROUP33", 8);
    const std::vector<BYTE> storedBytes = FrameOf(BuildSystemFrame(SYS_PRESET_NAME, 7));
    const auto stored = DecodeFrame(storedBytes);
    ASSERT_TRUE(stored);
    EXPECT_EQ(Slice(stored->payload.data(), 16), Slice("SEVENSEVENSEVEN", 16));
    const std::vector<BYTE> groupBytes = FrameOf(BuildSystemFrame(SYS_EFFECT_NAME, 33));
    const auto group = DecodeFrame(groupBytes);
    ASSERT_TRUE(group);
    EXPECT_EQ(Slice(group->payload.data(), 16), Slice(StoredEffectGroup(33)->name, 16));
}

TEST_F(FrameBuilders, SystemWritesCarryTheirRecords)
{
    std::iota(g_systemSettings.begin(), g_systemSettings.end(), BYTE{100});
    std::iota(g_infoText.begin(), g_infoText.end(), BYTE{'A'});
    g_deviceLock = {1, '1', '2', '3', '4', '5', '6'};
    g_backlight = 3;
    g_firmwareIdentity[0] = 0x0A;
    g_firmwareIdentity[1] = 0x0B;
    g_positionDelays.memories[3].delays[5] = 960;
    g_positionDelays.listenPosition = 2;

    struct Case {
        int item;
        std::vector<BYTE> payload;
    };
    const Case cases[] = {
        {SYS_INPUT_SOURCE, {100, 101, 102, 103}},
        {SYS_INFO_TEXT, Slice(g_infoText.data(), 40)},
        {SYS_DEVICE_LOCK, {1, '1', '2', '3', '4', '5', '6'}},
        {SYS_OPTION, {3}},
        {SYS_DEVICE_SCAN, {0}},
        {32, {106}},
        {34, {108}},
        {41, {115}},
        {48, {116}},
        {49, {117}},
        {SYS_XOVER_CAP_ON, {118}},
        {SYS_DEFAULT, {0x0A, 0x0B}},
        {SYS_POSITION_DELAYS, Slice(&g_positionDelays, 50)},
    };
    for (const Case& c : cases) {
        const std::vector<BYTE> bytes = FrameOf(BuildSystemFrame(c.item, 4));
        const auto frame = DecodeFrame(bytes);
        ASSERT_TRUE(frame) << c.item;
        EXPECT_EQ(bytes.size(), c.payload.size() + 16) << c.item;
        EXPECT_EQ(frame->header.operation, FRAME_OP_WRITE);
        EXPECT_EQ(frame->header.preset, 4);
        EXPECT_EQ(frame->header.blockType, BLOCK_SYSTEM);
        EXPECT_EQ(frame->header.channel, c.item);
        EXPECT_EQ(std::vector<BYTE>(frame->payload.begin(), frame->payload.end()), c.payload) << c.item;
    }
}

TEST_F(FrameBuilders, ReadRequests)
{
    struct Case {
        int preset, live;
        BYTE item;
    };
    for (const Case& c : {Case{0, 1, 0x77}, Case{3, 1, 0}, Case{0, 0, 0x77}, Case{3, 0, 0x77}}) {
        const std::vector<BYTE> bytes = FrameOf(BuildBlockReadFrame(static_cast<BYTE>(c.preset), BLOCK_MUSIC, 2, c.live));
        const auto frame = DecodeFrame(bytes);
        ASSERT_TRUE(frame);
        EXPECT_EQ(bytes.size(), 24u);
        EXPECT_EQ(frame->header.operation, FRAME_OP_READ);
        EXPECT_EQ(frame->header.item, c.item) << c.preset << "/" << c.live;
        EXPECT_EQ(std::vector<BYTE>(frame->payload.begin(), frame->payload.end()), std::vector<BYTE>(8, 0));
    }

    // A2 ^ 07 ^ 00 ^ 09 ^ 15 ^ 00 ^ 00 ^ 00 ^ 01 ^ 00 ^ 07 = BF
    const std::vector<BYTE> scan = {0x5E, 0x5E, 0x5E, 0xEE, 0xA2, 0x07, 0x00, 0x09, 0x15,
                                    0x00, 0x00, 0x00, 0x01, 0x00, 0x07, 0xBF, 0xAA};
    EXPECT_EQ(FrameOf(BuildSystemReadFrame(SYS_DEVICE_SCAN, 0, 7)), scan);

    g_deviceId = 3;
    const std::vector<BYTE> identity = FrameOf(BuildSystemReadFrame(SYS_FIRMWARE_ID, 0, 7));
    ASSERT_EQ(identity.size(), 24u);
    EXPECT_EQ(identity[5], 3);
    EXPECT_EQ(identity[8], SYS_FIRMWARE_ID);
}

TEST_F(FrameBuilders, BuildsOnTwoThreadsNeverMix)
{
    std::memset(&g_liveImage.outputs[0], 0x11, sizeof(OutputBlock));
    std::memset(&g_liveImage.mic, 0x22, sizeof(InputBlock));
    auto build = [](int type, int channel, BYTE fill, size_t length, bool* good) {
        for (int i = 0; i < 2000; ++i) {
            const std::vector<BYTE> bytes = FrameOf(BuildBlockFrame(0, type, channel, 1, 1));
            const auto frame = DecodeFrame(bytes);
            if (!frame || bytes.size() != length || frame->header.blockType != type ||
                std::any_of(frame->payload.begin(), frame->payload.end(), [fill](BYTE b) { return b != fill; })) {
                *good = false;
                return;
            }
        }
    };
    bool outputGood = true;
    bool micGood = true;
    std::thread output(build, BLOCK_OUTPUT, 0, BYTE{0x11}, size_t{312}, &outputGood);
    std::thread mic(build, BLOCK_MIC, 0, BYTE{0x22}, size_t{128}, &micGood);
    output.join();
    mic.join();
    EXPECT_TRUE(outputGood);
    EXPECT_TRUE(micGood);
}
