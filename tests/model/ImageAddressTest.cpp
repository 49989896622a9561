#include <gtest/gtest.h>

#include <optional>

#include "model/BlockAddress.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"

TEST(ImageAddress, StoredPresetsAndEffectGroupsByFrameNumber)
{
    EXPECT_EQ(StoredPreset(1), &g_presetImages[0]);
    EXPECT_EQ(StoredPreset(20), &g_presetImages[19]);
    EXPECT_EQ(StoredEffectGroup(21), &g_effectGroups[0]);
    EXPECT_EQ(StoredEffectGroup(40), &g_effectGroups[19]);
    for (int outside : {-1, 0, 21, 41}) EXPECT_EQ(StoredPreset(outside), nullptr) << outside;
    for (int outside : {0, 1, 20, 41}) EXPECT_EQ(StoredEffectGroup(outside), nullptr) << outside;
}

TEST(ImageAddress, BlocksAsFramesAddressThem)
{
    struct Case {
        int type, channel;
        std::optional<size_t> offset;
        size_t size;
    };
    const Case cases[] = {
        {BLOCK_MIC, 0, 184, 112},    {BLOCK_MIC, 1, 296, 112},    {BLOCK_MIC, 2, {}, 0},
        {BLOCK_MIC, -1, {}, 0},      {BLOCK_MUSIC, 2, 296, 112},  {BLOCK_MUSIC, 1, 184, 112},
        {BLOCK_MUSIC, 0, {}, 0},     {BLOCK_MUSIC, 3, {}, 0},     {BLOCK_EFFECT, 0, 32, 152},
        {BLOCK_EFFECT, 9, 32, 152},  {BLOCK_OUTPUT, 0, 408, 296}, {BLOCK_OUTPUT, 5, 408 + 5 * 296, 296},
        {BLOCK_OUTPUT, 6, {}, 0},    {BLOCK_OUTPUT, -1, {}, 0},   {BLOCK_SYSTEM, 0, {}, 0},
        {BLOCK_POLL, 0, {}, 0},      {0, 0, {}, 0},
    };
    const auto* image = reinterpret_cast<BYTE*>(&g_liveImage);
    for (const Case& c : cases) {
        const std::span<BYTE> block = BlockBytes(g_liveImage, c.type, c.channel);
        if (!c.offset) {
            EXPECT_TRUE(block.empty()) << c.type << "/" << c.channel;
            continue;
        }
        EXPECT_EQ(block.data() - image, static_cast<std::ptrdiff_t>(*c.offset)) << c.type << "/" << c.channel;
        EXPECT_EQ(block.size(), c.size) << c.type << "/" << c.channel;
    }
}
