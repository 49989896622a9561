/*
 * Delivers data replies that carry a microphone, music, effect or output block and checks where
 * the bytes end up: a stored preset, the live image or an effect group. A table lists the header
 * bytes of each reply with its destination, the value expected after limiting and the window
 * message, if any. Each case starts the link afresh, sets the limits, fills a payload with a
 * pattern and captures the targets before delivery, so that the result can be held against the
 * earlier state. A last test sends a block shorter than its destination.
 */
#include <gtest/gtest.h>

#include "link/LinkMessages.h"
#include "tests/link/LinkFixture.h"

namespace {

using BlockReplies = LinkTest;

// Sent in the item byte. With the mark, preset 3 goes to stored image 2, preset 0 to the live
// image and, for effects, 25 to group 4. Without it the block belongs to a recalled preset and
// goes to the live image whatever the number.
constexpr BYTE kMark = PRESET_MEMORY_MARK;
constexpr size_t kInputGain = offsetof(InputBlock, basic) + offsetof(InputBasicItem, gain);
constexpr size_t kEffectVolume = offsetof(EffectBlock, effectVolume);

// A view of the object itself and not a copy, so bytes that arrive later are visible through it.
template <class T>
std::span<BYTE> Bytes(T& block)
{
    return {reinterpret_cast<BYTE*>(&block), sizeof(T)};
}

struct Case {
    const char* what;
    BYTE type, channel, item, preset;
    // Called when the case runs; a lambda without captures converts to this pointer.
    std::span<BYTE> (*destination)();
    // A value above its limit in the payload: where, and what it must read afterwards.
    size_t limitedAt;
    BYTE expectedAtLimit;
    UINT message;  // 0: none
    WPARAM wParam;
};

// Offset 0 doubles as "no limited value", so a limited field has to lie past the first byte of its
// block to be checked.
constexpr size_t kNone = 0;
constexpr BYTE kAbove = 200;  // above every maximum below
// Three different maxima, so that limiting by the wrong one would show.
constexpr BYTE kMicMax = 90, kMusicMax = 80, kEffectMax = 100;

// Limits apply to the recalled microphone and music and to the live effect: 200 comes out as 90,
// 80 and 100. The other rows with a limited field keep the 200. A message is expected only when a
// series ends or a recalled effect group arrives, and it carries the preset number.
const Case kCases[] = {
    {"stored microphone", BLOCK_MIC, 0, kMark, 3, [] { return Bytes(g_presetImages[2].mic); }, kInputGain, kAbove, 0, 0},
    {"live microphone", BLOCK_MIC, 0, kMark, 0, [] { return Bytes(g_liveImage.mic); }, kInputGain, kAbove, 0, 0},
    {"recalled microphone", BLOCK_MIC, 0, 0, 3, [] { return Bytes(g_liveImage.mic); }, kInputGain, kMicMax, 0, 0},
    {"stored music", BLOCK_MUSIC, 2, kMark, 20, [] { return Bytes(g_presetImages[19].music); }, kInputGain, kAbove, 0, 0},
    {"live music", BLOCK_MUSIC, 2, kMark, 0, [] { return Bytes(g_liveImage.music); }, kInputGain, kAbove, 0, 0},
    {"recalled music", BLOCK_MUSIC, 2, 0, 3, [] { return Bytes(g_liveImage.music); }, kInputGain, kMusicMax, 0, 0},
    {"effect group", BLOCK_EFFECT, 0, kMark, 25, [] { return Bytes(g_effectGroups[4].effect); }, kEffectVolume, kAbove, 0, 0},
    {"last effect group", BLOCK_EFFECT, 0, kMark, 40, [] { return Bytes(g_effectGroups[19].effect); }, kEffectVolume,
     kAbove, WM_LINK_EFFECT_GROUPS_DONE, 40},
    {"stored effect", BLOCK_EFFECT, 0, kMark, 5, [] { return Bytes(g_presetImages[4].effect); }, kEffectVolume, kAbove, 0, 0},
    {"live effect", BLOCK_EFFECT, 0, kMark, 0, [] { return Bytes(g_liveImage.effect); }, kEffectVolume, kEffectMax, 0, 0},
    {"effect of a recalled preset", BLOCK_EFFECT, 0, 0, 5, [] { return Bytes(g_liveImage.effect); }, kEffectVolume, kAbove,
     0, 0},
    {"recalled effect group", BLOCK_EFFECT, 0, 0, 25, [] { return Bytes(g_liveImage.effect); }, kEffectVolume, kAbove,
     WM_LINK_EFFECT_GROUP_RECEIVED, 25},
    {"stored output", BLOCK_OUTPUT, 2, kMark, 4, [] { return Bytes(g_presetImages[3].outputs[2]); }, kNone, 0, 0, 0},
    {"last output of a stored preset", BLOCK_OUTPUT, 5, kMark, 4, [] { return Bytes(g_presetImages[3].outputs[5]); },
     kNone, 0, 0, 0},
    {"last output of the last preset of all", BLOCK_OUTPUT, 5, kMark, 10,
     [] { return Bytes(g_presetImages[9].outputs[5]); }, kNone, 0, WM_LINK_ALL_PRESETS_RECEIVED, 10},
    {"last live output", BLOCK_OUTPUT, 5, kMark, 0, [] { return Bytes(g_liveImage.outputs[5]); }, kNone, 0,
     WM_LINK_PRESET_RECEIVED, 0},
    {"last output of a recalled preset", BLOCK_OUTPUT, 5, 0, 3, [] { return Bytes(g_liveImage.outputs[5]); }, kNone, 0,
     WM_LINK_PRESET_RECEIVED, 3},
    {"output of a recalled preset", BLOCK_OUTPUT, 1, 0, 3, [] { return Bytes(g_liveImage.outputs[1]); }, kNone, 0, 0, 0},
};

void SetLimits()
{
    g_systemSettings[kSettingMicGainMax] = kMicMax;
    g_systemSettings[kSettingMicGainMin] = 40;
    g_systemSettings[kSettingMusicGainMax] = kMusicMax;
    g_systemSettings[kSettingMusicGainMin] = 40;
    g_systemSettings[kSettingEffectVolumeMax] = kEffectMax;
    g_systemSettings[kSettingEffectVolumeMin] = 40;
}

}  // namespace

TEST_F(BlockReplies, EachLandsWhereItsPresetAndMarkSayWithItsLimitsAndMessage)
{
    for (const Case& c : kCases) {
        Restart();
        SetLimits();
        Queue();
        const std::span<BYTE> destination = c.destination();
        std::vector<BYTE> payload = Pattern(destination.size());
        if (c.limitedAt != kNone) {
            // The value takes two bytes, low byte first. Clearing the high one makes it exactly
            // 200 instead of mixing in a byte of the pattern.
            payload[c.limitedAt] = kAbove;
            payload[c.limitedAt + 1] = 0;
        }
        const ReplyTargets before = CaptureReplyTargets();

        EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, c.preset, c.type, c.channel, c.item, payload)), 1) << c.what;

        std::vector<BYTE> expected = payload;
        // Every maximum fits in one byte, so limiting changes the low byte and leaves the high one
        // 0.
        if (c.limitedAt != kNone)
            expected[c.limitedAt] = c.expectedAtLimit;
        ExpectLanded(c.what, destination, expected, before, c.message, c.wParam);
    }
}

TEST_F(BlockReplies, AShorterBlockFillsItsStartAndAnEffectReplyMayCarryItsFirst96Bytes)
{
    Queue();
    const std::vector<BYTE> payload = Pattern(96);
    EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, 25, BLOCK_EFFECT, 0, kMark, payload)), 1);
    EXPECT_EQ(Slice(&g_effectGroups[4].effect, 96), payload);
    // Bytes 96 to 151 must still be zero: the short reply writes its own length and nothing behind
    // it.
    EXPECT_EQ(Slice(reinterpret_cast<BYTE*>(&g_effectGroups[4].effect) + 96, 56), std::vector<BYTE>(56, 0));
}
