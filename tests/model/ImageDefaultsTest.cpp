/*
 * Runs InitDataModelDefaults on an image that the fixture has zeroed and compares the result byte
 * by byte. Blocks are read as rows of 8-byte items, so the checks pin the layout as well as the
 * values. Where a test plants values before the call, it shows which bytes the defaults overwrite
 * and which survive.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/ImageDefaults.h"
#include "tests/model/ImageFixture.h"

using ImageDefaults = ImageTest;

namespace {

// Little-endian words: 0x03E8 is a frequency of 1000 and 0x0258 is gain code 600, the code of a
// flat band. The bandwidth, slope and type bytes stay zero.
const std::vector<BYTE> kFlatBand = {0xE8, 0x03, 0x58, 0x02, 0x00, 0x00, 0x00, 0x00};
const std::vector<BYTE> kZeroItem(8, 0);

// There is no bounds check: the block must hold at least 8 * (item + 1) bytes, so item 36 needs
// 296.
std::vector<BYTE> Item(const void* block, int item) { return Slice(static_cast<const BYTE*>(block) + 8 * item, 8); }

}  // namespace

TEST_F(ImageDefaults, FirstNineBandsOfEveryChannelStartFlatAndTheRestZero)
{
    InitDataModelDefaults();
    for (const OutputBlock& output : g_liveImage.outputs) {
        for (int item = 0; item < 9; ++item) EXPECT_EQ(Item(&output, item), kFlatBand) << "item " << item;
        for (int item = 9; item < 37; ++item) EXPECT_EQ(Item(&output, item), kZeroItem) << "item " << item;
    }
    for (const InputBlock* input : {&g_liveImage.mic, &g_liveImage.music}) {
        for (int item = 0; item < 9; ++item) EXPECT_EQ(Item(input, item), kFlatBand) << "item " << item;
        EXPECT_EQ(Item(input, IN_ITEM_BASIC), kZeroItem);
    }
    // Eight effect items start flat, band records or not.
    for (int item = 0; item < 8; ++item) EXPECT_EQ(Item(&g_liveImage.effect, item), kFlatBand) << "item " << item;
    EXPECT_EQ(Item(&g_liveImage.effect, 8), kZeroItem);
    EXPECT_EQ(Slice(g_liveImage.presetName, 32), std::vector<BYTE>(32, 0));
}

TEST_F(ImageDefaults, StoredPresetNamesAreBlankAndEffectGroupNamesEmpty)
{
    InitDataModelDefaults();
    std::vector<BYTE> presetName(15, ' ');
    // The preset name ends in a NUL after 15 spaces, while the effect name below is 16 spaces with
    // no terminator.
    presetName.push_back(0);
    for (const DeviceImage& preset : g_presetImages) {
        EXPECT_EQ(Slice(preset.presetName, 16), presetName);
        EXPECT_EQ(Slice(preset.effectName, 16), std::vector<BYTE>(16, ' '));
    }
    EXPECT_EQ(Slice(StoredPreset(5)->presetName, 16), presetName);
    for (const EffectGroupRecord& group : g_effectGroups) EXPECT_EQ(Slice(group.name, 16), std::vector<BYTE>(16, 0));
}

TEST_F(ImageDefaults, SystemRecordsAndReadTables)
{
    g_systemSettings[4] = 0x55;  // belongs to no item: kept
    // Planted because the fixture already leaves the delays zero; without it the check for 50 zero
    // bytes could not tell clearing from doing nothing.
    g_positionDelays.memories[2].delays[3] = 960;
    InitDataModelDefaults();
    const std::array<BYTE, 19> settings = {0, 0, 0, 0, 0x55, 0, 100, 10, 90, 40, 100, 40, 90, 40, 0, 0, 0, 0, 0};
    EXPECT_EQ(g_systemSettings, settings);
    EXPECT_EQ(g_xoverCap, 500);
    std::array<BYTE, 40> blankText;
    blankText.fill(' ');
    EXPECT_EQ(g_infoText, blankText);
    EXPECT_EQ(Slice(&g_positionDelays, sizeof(PositionDelays)), std::vector<BYTE>(50, 0));
    // The comparison is by position, so the order and the repeated 18 are both part of what is
    // pinned.
    const std::array<BYTE, 15> reads = {1, 0, 2, 3, 16, 18, 18, 20, 34, 35, 36, 37, 38, 39, 64};
    EXPECT_EQ(g_systemReadItems, reads);
    EXPECT_EQ(g_identityReadItem, 4);
}

TEST_F(ImageDefaults, ClearsTheFieldsItOwnsAndKeepsTheOthers)
{
    OutputBlock& output = g_liveImage.outputs[2];
    output.basic.geqMode = 1;
    output.basic.mute = 1;
    output.mix.musicLevel = 70;
    // Filling with 0xFF makes every byte tell by itself whether it was cleared, which matters here
    // because only part of this range is.
    std::memset(output.mix.unmapped, 0xFF, sizeof output.mix.unmapped);
    std::memset(output.item34, 0xFF, 8);
    g_liveImage.music.basic.feedback = 7;
    g_liveImage.music.basic.polarity = 1;
    g_liveImage.mic.gate.unmapped[6] = 9;
    g_liveImage.effect.reverbByte4 = 50;
    g_liveImage.effect.reverbTime = 30;

    InitDataModelDefaults();

    EXPECT_EQ(output.basic.geqMode, 0);
    EXPECT_EQ(output.basic.mute, 1);
    EXPECT_EQ(output.mix.musicLevel, 70);
    EXPECT_EQ(output.mix.unmapped[0], 0xFF);  // byte 3 of the mix item is not cleared
    EXPECT_EQ(Slice(output.mix.unmapped + 1, 4), std::vector<BYTE>(4, 0));
    EXPECT_EQ(Slice(output.item34, 8), kZeroItem);
    EXPECT_EQ(g_liveImage.music.basic.feedback, 0);
    EXPECT_EQ(g_liveImage.music.basic.polarity, 1);
    EXPECT_EQ(g_liveImage.mic.gate.unmapped[6], 0);
    EXPECT_EQ(g_liveImage.effect.reverbByte4, 0);
    EXPECT_EQ(g_liveImage.effect.reverbTime, 30);
}
