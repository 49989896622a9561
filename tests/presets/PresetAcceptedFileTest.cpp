// Files that differ from what this program writes but still load: keys in
// other letter case, shorter arrays, extra output arrays, signed bytes and
// fewer entries. Each changes exactly the bytes it carries.

#include <cstddef>
#include <cstring>
#include <string>

#include "presets/PresetImageParts.h"
#include "tests/presets/PresetFileFixture.h"
#include "tests/presets/PresetTreePath.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

class PresetAcceptedFile : public PresetFileTest {
protected:
    // A single-preset tree of images other than the current ones.
    JsonTree OtherTree(bool all)
    {
        const ImageSnapshot current = ImageSnapshot::Take();
        FillAllImages(21);
        written = ImageSnapshot::Take();
        JsonTree tree = SavedTree(all);
        g_liveImage = current.live;
        g_presetImages = current.stored;
        g_positionDelays = current.delays;
        return tree;
    }

    void SetUp() override
    {
        FillAllImages(20);
        before = ImageSnapshot::Take();
    }

    ImageSnapshot before;
    ImageSnapshot written;
};

}  // namespace

TEST_F(PresetAcceptedFile, KeysInOtherLetterCaseAreFound)
{
    const JsonTree tree = OtherTree(false);
    std::string text = JsonText(cJSON_Print(tree.get())).get();
    ReplaceAll(text, "\"data_info\":", "\"Data_Info\":");
    ReplaceAll(text, "\"fileType\":", "\"FILETYPE\":");
    ReplaceAll(text, "\"company_brand\":", "\"COMPANY_Brand\":");
    ReplaceAll(text, "\"sound_delay_field\":", "\"Sound_Delay_Field\":");
    ASSERT_EQ(presets.LoadSingleBytes(Scrambled(text)), 1);
    EXPECT_TRUE(SameBlocks(g_liveImage, written.live));
    EXPECT_EQ(std::memcmp(&g_positionDelays, &written.delays, sizeof g_positionDelays), 0);
}

TEST_F(PresetAcceptedFile, AShortDelayArrayChangesOnlyTheBytesItCovers)
{
    JsonTree tree = OtherTree(false);
    const int numbers[] = {9, 3, 7};
    ReplaceNode(tree.get(), "data/system/sound_delay_field", cJSON_CreateIntArray(numbers, 3));
    ASSERT_EQ(presets.LoadSingleBytes(FileOf(tree.get())), 1);
    PositionDelays expected = before.delays;
    std::memcpy(DelayBytes(expected), "\x09\x03\x07", 3);
    EXPECT_EQ(std::memcmp(&g_positionDelays, &expected, sizeof expected), 0);
}

TEST_F(PresetAcceptedFile, APositionBeyondTheTableLoadsAsTheLastPosition)
{
    for (const bool all : {false, true}) {
        JsonTree tree = OtherTree(all);
        ReplaceNode(tree.get(), all ? "system/sound_delay_field/48" : "data/system/sound_delay_field/48",
                    cJSON_CreateNumber(7));
        ASSERT_EQ(all ? presets.LoadAllBytes(FileOf(tree.get())) : presets.LoadSingleBytes(FileOf(tree.get())), 1);
        EXPECT_EQ(g_listenPosition, 3) << all;
        EXPECT_EQ(std::memcmp(&g_positionDelays, &written.delays, offsetof(PositionDelays, listenPosition)), 0) << all;
    }
}

TEST_F(PresetAcceptedFile, DelaysAtTheEndsOfTheirRangeLoad)
{
    JsonTree tree = OtherTree(false);
    const size_t at = offsetof(OutputBlock, basic) + offsetof(OutputBasicItem, delay);
    ReplaceNode(tree.get(), "data/output/output/1/" + std::to_string(at), cJSON_CreateNumber(0xC0));
    ReplaceNode(tree.get(), "data/output/output/1/" + std::to_string(at + 1), cJSON_CreateNumber(0x03));
    ReplaceNode(tree.get(), "data/system/sound_delay_field/0", cJSON_CreateNumber(0));
    ReplaceNode(tree.get(), "data/system/sound_delay_field/1", cJSON_CreateNumber(0));
    ASSERT_EQ(presets.LoadSingleBytes(FileOf(tree.get())), 1);
    EXPECT_EQ(g_liveImage.outputs[1].basic.delay, 960);
    EXPECT_EQ(g_positionDelays.memories[0].delays[0], 0);
}

TEST_F(PresetAcceptedFile, OutputArraysBeyondSixAndMusicArraysBeyondOneAreSkipped)
{
    JsonTree tree = OtherTree(false);
    cJSON* outputs = TreeNode(tree.get(), "data/output/output");
    cJSON_AddItemToArray(outputs, cJSON_Duplicate(TreeNode(outputs, "0"), true));
    cJSON* music = TreeNode(tree.get(), "data/music/music");
    cJSON_AddItemToArray(music, cJSON_Duplicate(TreeNode(music, "0"), true));
    ASSERT_EQ(presets.LoadSingleBytes(FileOf(tree.get())), 1);
    EXPECT_TRUE(SameBlocks(g_liveImage, written.live));
}

TEST_F(PresetAcceptedFile, NegativeBytesAreKeptAsTheirLowEightBits)
{
    JsonTree tree = OtherTree(false);
    ReplaceNode(tree.get(), "data/group_name/0", cJSON_CreateNumber(-1));
    ReplaceNode(tree.get(), "data/output/output/3/10", cJSON_CreateNumber(-128));
    ASSERT_EQ(presets.LoadSingleBytes(FileOf(tree.get())), 1);
    EXPECT_EQ(g_liveImage.presetName[0], 0xFF);
    EXPECT_EQ(OutputPart(g_liveImage, 3)[10], 0x80);
}

TEST_F(PresetAcceptedFile, AnAllPresetsFileWithFewerEntriesKeepsTheOtherStoredPresets)
{
    JsonTree tree = OtherTree(true);
    cJSON* entries = TreeNode(tree.get(), "data");
    while (cJSON_GetArraySize(entries) > 3)
        cJSON_DeleteItemFromArray(entries, 3);
    ASSERT_EQ(presets.LoadAllBytes(FileOf(tree.get())), 1);
    EXPECT_TRUE(SameBlocks(g_liveImage, written.live));
    EXPECT_TRUE(SameBlocks(g_presetImages[0], written.stored[0]));
    EXPECT_TRUE(SameBlocks(g_presetImages[1], written.stored[1]));
    for (size_t n = 2; n < g_presetImages.size(); ++n)
        EXPECT_EQ(std::memcmp(&g_presetImages[n], &before.stored[n], sizeof(DeviceImage)), 0) << "stored preset " << n + 1;
}

TEST_F(PresetAcceptedFile, WhitespaceOrANulAfterTheDocumentIsAllowed)
{
    const JsonTree tree = OtherTree(false);
    const std::string text = JsonText(cJSON_Print(tree.get())).get();
    EXPECT_EQ(presets.LoadSingleBytes(Scrambled(text + "\r\n")), 1);
    EXPECT_EQ(presets.LoadSingleBytes(Scrambled(text + std::string(1, '\0'))), 1);
}
