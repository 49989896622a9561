// Saved preset files load back byte for byte into the parts they carry and
// leave the rest of each image alone.

#include <cstring>

#include "presets/PresetImageParts.h"
#include "tests/presets/PresetFileFixture.h"

namespace {

// The bytes a file carries of one image: name, music block, output blocks.
bool SameCarriedParts(const DeviceImage& a, const DeviceImage& b)
{
    return std::memcmp(a.presetName, b.presetName, kNameFieldSize) == 0 && SameBlocks(a, b);
}

// The bytes no file carries: effect name, effect block, microphone block.
bool SameOtherParts(const DeviceImage& a, const DeviceImage& b)
{
    return std::memcmp(a.effectName, b.effectName, sizeof a.effectName) == 0 &&
           std::memcmp(&a.effect, &b.effect, sizeof a.effect) == 0 && std::memcmp(&a.mic, &b.mic, sizeof a.mic) == 0;
}

bool SameDelays(const PositionDelays& a, const PositionDelays& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class PresetRoundTrip : public PresetFileTest {
protected:
    // Saves images of one pattern, loads them over images of another.
    void SaveAndLoadOver(bool all)
    {
        const CString path = folder.Path(all ? "all.jsah" : "one.jssh");
        FillAllImages(3);
        saved = ImageSnapshot::Take();
        ASSERT_EQ(all ? presets.SaveAll(path) : presets.SaveSingle(path), 1);
        FillAllImages(40);
        other = ImageSnapshot::Take();
        ASSERT_EQ(all ? presets.LoadAll(path) : presets.LoadSingle(path), 1);
    }

    ImageSnapshot saved;
    ImageSnapshot other;
};

}  // namespace

TEST_F(PresetRoundTrip, ASinglePresetFileLoadsBackItsPartsAndLeavesTheRest)
{
    SaveAndLoadOver(false);

    EXPECT_TRUE(SameCarriedParts(g_liveImage, saved.live));
    EXPECT_TRUE(SameOtherParts(g_liveImage, other.live));
    EXPECT_TRUE(SameDelays(g_positionDelays, saved.delays));
    EXPECT_EQ(std::memcmp(g_presetImages.data(), other.stored.data(), sizeof other.stored), 0)
        << "a single preset touches no stored preset";
}

TEST_F(PresetRoundTrip, AnAllPresetsFileLoadsBackTheLiveImageAndTwentyStoredPresets)
{
    SaveAndLoadOver(true);

    EXPECT_TRUE(SameCarriedParts(g_liveImage, saved.live));
    EXPECT_TRUE(SameOtherParts(g_liveImage, other.live));
    for (size_t n = 0; n < g_presetImages.size(); ++n) {
        EXPECT_TRUE(SameCarriedParts(g_presetImages[n], saved.stored[n])) << "stored preset " << n + 1;
        EXPECT_TRUE(SameOtherParts(g_presetImages[n], other.stored[n])) << "stored preset " << n + 1;
    }
    EXPECT_TRUE(SameDelays(g_positionDelays, saved.delays));
}

TEST_F(PresetFileTest, EachKindOfFileIsRefusedByTheOtherKindsLoad)
{
    FillAllImages(7);
    ASSERT_EQ(presets.SaveSingle(folder.Path("one.jssh")), 1);
    ASSERT_EQ(presets.SaveAll(folder.Path("all.jsah")), 1);
    FillAllImages(8);
    const ImageSnapshot before = ImageSnapshot::Take();
    EXPECT_EQ(presets.LoadAll(folder.Path("one.jssh")), 0);
    EXPECT_EQ(presets.LoadSingle(folder.Path("all.jsah")), 0);
    EXPECT_EQ(presets.LoadSingle(folder.Path("missing.jssh")), 0);
    EXPECT_TRUE(ImageSnapshot::Take() == before);
}

TEST_F(PresetFileTest, ASaveIntoAMissingFolderFailsAndLeavesTheOtherFileAsItWas)
{
    FillAllImages(9);
    ASSERT_EQ(presets.SaveSingle(folder.Path("one.jssh")), 1);
    const std::vector<BYTE> first = FileBytes("one.jssh");
    EXPECT_EQ(presets.SaveSingle(folder.Path("no-such-folder/one.jssh")), 0);
    EXPECT_EQ(FileBytes("one.jssh"), first);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"one.jssh"})) << "no temporary file is left behind";
}
