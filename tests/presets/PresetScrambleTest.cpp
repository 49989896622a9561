// The position scramble of the preset files against bytes worked out by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presets/PresetScramble.h"

TEST(PresetScramble, ATextGivesTheBytesWorkedOutByHand)
{
    // '{' 7B^00, '"' 22^01, 'a' 61^02, '"' 22^03, ':' 3A^04, '1' 31^05, '}' 7D^06
    std::vector<BYTE> bytes{'{', '"', 'a', '"', ':', '1', '}'};
    PresetScramble(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, (std::vector<BYTE>{0x7B, 0x23, 0x63, 0x21, 0x3E, 0x34, 0x7B}));
    PresetScramble(bytes.data(), bytes.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "{\"a\":1}");
}

TEST(PresetScramble, TheKeyIsTheOffsetModulo256RestartingEveryBlock)
{
    // Zero bytes scrambled show the key at each offset.
    std::vector<BYTE> bytes(2 * kPresetScrambleBlock + 3, 0);
    PresetScramble(bytes.data(), bytes.size());
    const struct {
        size_t offset;
        BYTE key;
    } cases[] = {{0, 0},       {1, 1},       {255, 255},   {256, 0},      {257, 1},     {32767, 255},
                 {32768, 0},   {32769, 1},   {33023, 255}, {33024, 0},    {65535, 255}, {65536, 0},
                 {65538, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(bytes[c.offset], c.key) << "offset " << c.offset;
}

TEST(PresetScramble, AnExactBlockAndAShortLastBlockComeBackWhole)
{
    for (const size_t length : {size_t{0}, size_t{1}, kPresetScrambleBlock, kPresetScrambleBlock + 1, size_t{100000}}) {
        std::vector<BYTE> bytes(length);
        for (size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<BYTE>(i * 7 + 3);
        const std::vector<BYTE> original = bytes;
        PresetScramble(bytes.data(), bytes.size());
        if (length > 1) {
            EXPECT_NE(bytes, original);
        }
        PresetScramble(bytes.data(), bytes.size());
        EXPECT_EQ(bytes, original) << "length " << length;
    }
}
