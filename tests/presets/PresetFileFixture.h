#pragma once
// Preset files made and taken apart in the tests: the images filled with
// distinct bytes, the scrambled form of a text and back, and a saved file
// as a JSON tree to be changed before it is loaded again.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/DeviceImage.h"
#include "presets/PresetJson.h"
#include "presets/PresetScramble.h"
#include "tests/link/ImagePattern.h"
#include "tests/support/TempFolder.h"

inline std::vector<BYTE> Scrambled(const std::string& text)
{
    std::vector<BYTE> bytes(text.begin(), text.end());
    PresetScramble(bytes.data(), bytes.size());
    return bytes;
}

inline std::string Unscrambled(std::vector<BYTE> bytes)
{
    PresetScramble(bytes.data(), bytes.size());
    return std::string(bytes.begin(), bytes.end());
}

// Every byte of the image distinct per seed, the output delays in their range.
inline void FillImage(DeviceImage& image, unsigned seed)
{
    FillPattern(&image, sizeof image, seed);
    for (int c = 0; c < kOutputCount; ++c)
        image.outputs[c].basic.delay = PatternDelay(seed, static_cast<unsigned>(c));
}

// Every delay of the table distinct per seed, the selected position one of the four.
inline void FillDelays(PositionDelays& table, unsigned seed)
{
    for (int p = 0; p < kListenPositionCount; ++p)
        for (int k = 0; k < kOutputCount; ++k)
            table.memories[p].delays[k] = PatternDelay(seed, static_cast<unsigned>(kOutputCount * p + k));
    table.listenPosition = static_cast<BYTE>(seed % kListenPositionCount);
    table.modeFilePosition = static_cast<BYTE>(seed * 7u);
}

inline void FillAllImages(unsigned seed)
{
    FillImage(g_liveImage, seed);
    for (size_t n = 0; n < g_presetImages.size(); ++n)
        FillImage(g_presetImages[n], seed + 1 + static_cast<unsigned>(n));
    FillDelays(g_positionDelays, seed + 50);
}

// The images and delays as they stand, to be compared byte for byte.
struct ImageSnapshot {
    DeviceImage live;
    std::array<DeviceImage, kStoredPresetCount> stored;
    PositionDelays delays;

    static ImageSnapshot Take() { return {g_liveImage, g_presetImages, g_positionDelays}; }
    bool operator==(const ImageSnapshot& other) const { return std::memcmp(this, &other, sizeof *this) == 0; }
};

class PresetFileTest : public ::testing::Test {
protected:
    // The document that a save of this kind writes now, as a tree.
    JsonTree SavedTree(bool all)
    {
        const char* name = all ? "saved.jsah" : "saved.jssh";
        EXPECT_EQ(all ? presets.SaveAll(folder.Path(name)) : presets.SaveSingle(folder.Path(name)), 1);
        return JsonTree(cJSON_Parse(Unscrambled(FileBytes(name)).c_str()));
    }

    std::vector<BYTE> FileBytes(const char* name) const
    {
        const std::string text = folder.ReadText(name);
        return std::vector<BYTE>(text.begin(), text.end());
    }

    // The tree printed and scrambled as a file holds it.
    static std::vector<BYTE> FileOf(const cJSON* tree)
    {
        const JsonText text(cJSON_Print(tree));
        return Scrambled(text.get());
    }

    TempFolder folder;
    CPresetJson presets;
};
