// Files that fail a check are refused as a whole: the load gives 0 and the
// images, the delays and the header stay exactly as they were.

#include <cstddef>
#include <functional>
#include <string>

#include "tests/presets/PresetFileFixture.h"
#include "tests/presets/PresetTreePath.h"

namespace {

// The delay of an output, as the two bytes of its block that hold it.
constexpr size_t kOutputDelayByte = offsetof(OutputBlock, basic) + offsetof(OutputBasicItem, delay);

// The 16-bit value at bytes at and at + 1 of the byte array at path becomes 961.
void SetDelayBeyondRange(cJSON* root, const std::string& path, size_t at)
{
    ReplaceNode(root, path + "/" + std::to_string(at), cJSON_CreateNumber(0xC1));
    ReplaceNode(root, path + "/" + std::to_string(at + 1), cJSON_CreateNumber(0x03));
}

struct TreeCase {
    const char* name;
    bool all;  // an all-presets file, else a single preset
    std::function<void(cJSON* root)> change;
};

const TreeCase kTreeCases[] = {
    {"client code differs", false, [](cJSON* r) { ReplaceNode(r, "client/company_brand", cJSON_CreateString("XX")); }},
    {"machine type in small letters", false,
     [](cJSON* r) { ReplaceNode(r, "data_info/data_machine_type", cJSON_CreateString("r5")); }},
    {"file type in other letters", false, [](cJSON* r) { ReplaceNode(r, "fileType", cJSON_CreateString("Single")); }},
    {"file type missing", false, [](cJSON* r) { DeleteNode(r, "fileType"); }},
    {"maker object missing", false, [](cJSON* r) { DeleteNode(r, "qor"); }},
    {"client not an object", false, [](cJSON* r) { ReplaceNode(r, "client", cJSON_CreateString("TK")); }},
    {"header key missing", false, [](cJSON* r) { DeleteNode(r, "data_info/data_user_tel"); }},
    {"header text not a string", false, [](cJSON* r) { ReplaceNode(r, "qor/company_web", cJSON_CreateNumber(1)); }},
    {"header number not a number", false,
     [](cJSON* r) { ReplaceNode(r, "data_info/data_head_data", cJSON_CreateString("94")); }},
    {"encryption flag not a flag", false,
     [](cJSON* r) { ReplaceNode(r, "data_info/data_encryption_bool", cJSON_CreateNumber(0)); }},
    {"data missing", false, [](cJSON* r) { DeleteNode(r, "data"); }},
    {"name longer than its field", false, [](cJSON* r) { AppendNumber(r, "data/group_name", 0); }},
    {"music block too long", false, [](cJSON* r) { AppendNumber(r, "data/music/music/0", 0); }},
    {"music without its wrapping", false,
     [](cJSON* r) { ReplaceNode(r, "data/music", cJSON_Duplicate(TreeNode(r, "data/music/music"), true)); }},
    {"output block too long", false, [](cJSON* r) { AppendNumber(r, "data/output/output/2", 0); }},
    {"output block not an array", false, [](cJSON* r) { ReplaceNode(r, "data/output/output/1", cJSON_CreateNumber(0)); }},
    {"output wrapping missing", false, [](cJSON* r) { DeleteNode(r, "data/output/output"); }},
    {"delays longer than their record", false, [](cJSON* r) { AppendNumber(r, "data/system/sound_delay_field", 0); }},
    {"delays missing", false, [](cJSON* r) { DeleteNode(r, "data/system/sound_delay_field"); }},
    {"system missing", false, [](cJSON* r) { DeleteNode(r, "data/system"); }},
    {"byte above 255", false, [](cJSON* r) { ReplaceNode(r, "data/output/output/0/3", cJSON_CreateNumber(256)); }},
    {"byte below -128", false, [](cJSON* r) { ReplaceNode(r, "data/output/output/5/295", cJSON_CreateNumber(-129)); }},
    {"byte not whole", false, [](cJSON* r) { ReplaceNode(r, "data/music/music/0/0", cJSON_CreateNumber(1.5)); }},
    {"byte as text", false, [](cJSON* r) { ReplaceNode(r, "data/group_name/0", cJSON_CreateString("7")); }},
    {"huge number", false, [](cJSON* r) { ReplaceNode(r, "data/system/sound_delay_field/49", cJSON_CreateNumber(1e300)); }},
    {"an output delay above 960", false,
     [](cJSON* r) { SetDelayBeyondRange(r, "data/output/output/4", kOutputDelayByte); }},
    {"a position delay above 960", false, [](cJSON* r) { SetDelayBeyondRange(r, "data/system/sound_delay_field", 46); }},
    {"a stored preset's output delay above 960", true,
     [](cJSON* r) { SetDelayBeyondRange(r, "data/20/output/output/0", kOutputDelayByte); }},
    {"an all-presets position delay above 960", true,
     [](cJSON* r) { SetDelayBeyondRange(r, "system/sound_delay_field", 0); }},
    {"twenty-two entries", true,
     [](cJSON* r) { cJSON_AddItemToArray(TreeNode(r, "data"), cJSON_Duplicate(TreeNode(r, "data/0"), true)); }},
    {"last entry broken after twenty good ones", true,
     [](cJSON* r) { AppendNumber(r, "data/20/output/output/5", 0); }},
    {"entry not an object", true, [](cJSON* r) { ReplaceNode(r, "data/3", cJSON_CreateNumber(3)); }},
    {"entry without its name", true, [](cJSON* r) { DeleteNode(r, "data/7/group_name"); }},
    {"all-presets system missing", true, [](cJSON* r) { DeleteNode(r, "system"); }},
    {"all-presets data not an array", true, [](cJSON* r) { ReplaceNode(r, "data", cJSON_CreateObject()); }},
    {"all-presets file type of a single preset", true,
     [](cJSON* r) { ReplaceNode(r, "fileType", cJSON_CreateString("single")); }},
};

struct TextCase {
    const char* name;
    std::function<std::vector<BYTE>(const std::string& text)> file;
};

const TextCase kTextCases[] = {
    {"empty file", [](const std::string&) { return std::vector<BYTE>{}; }},
    {"cut in the middle", [](const std::string& t) { return Scrambled(t.substr(0, t.size() / 2)); }},
    {"last brace missing", [](const std::string& t) { return Scrambled(t.substr(0, t.size() - 1)); }},
    {"not scrambled", [](const std::string& t) { return std::vector<BYTE>(t.begin(), t.end()); }},
    {"not JSON", [](const std::string&) { return Scrambled("preset file"); }},
    {"text after the document", [](const std::string& t) { return Scrambled(t + "\n{}"); }},
    {"longer than any preset file", [](const std::string& t) { return Scrambled(t + std::string(kMaxPresetFileLength, ' ')); }},
};

class PresetBrokenFile : public PresetFileTest {
protected:
    void SetUp() override
    {
        FillAllImages(11);
        m_before = ImageSnapshot::Take();
        m_header = presets.Header();
    }

    void ExpectRefused(bool all, std::vector<BYTE> file, const char* name)
    {
        EXPECT_EQ(all ? presets.LoadAllBytes(std::move(file)) : presets.LoadSingleBytes(std::move(file)), 0) << name;
        EXPECT_TRUE(ImageSnapshot::Take() == m_before) << name;
        EXPECT_EQ(presets.Header().client, m_header.client) << name;
        EXPECT_EQ(presets.Header().infoTexts, m_header.infoTexts) << name;
        EXPECT_EQ(presets.FileType(), CString("single")) << name;
    }

    // A good file of the kind with its images different from the current ones.
    JsonTree OtherTree(bool all)
    {
        FillAllImages(12);
        JsonTree tree = SavedTree(all);
        RestoreImages();
        return tree;
    }

    void RestoreImages()
    {
        g_liveImage = m_before.live;
        g_presetImages = m_before.stored;
        g_positionDelays = m_before.delays;
    }

    ImageSnapshot m_before;
    PresetHeader m_header;
};

}  // namespace

TEST_F(PresetBrokenFile, EachBrokenTreeIsRefusedAndChangesNothing)
{
    for (const TreeCase& c : kTreeCases) {
        JsonTree tree = OtherTree(c.all);
        ASSERT_TRUE(tree);
        c.change(tree.get());
        m_header = presets.Header();  // the save set its upload time
        ExpectRefused(c.all, FileOf(tree.get()), c.name);
    }
}

TEST_F(PresetBrokenFile, EachBrokenTextIsRefusedAndChangesNothing)
{
    const JsonTree tree = OtherTree(false);
    const JsonText text(cJSON_Print(tree.get()));
    m_header = presets.Header();
    for (const TextCase& c : kTextCases)
        ExpectRefused(false, c.file(text.get()), c.name);
}

TEST_F(PresetBrokenFile, TheUnchangedTreesLoadSoTheCasesAboveFailOnTheirChangeAlone)
{
    EXPECT_EQ(presets.LoadSingleBytes(FileOf(OtherTree(false).get())), 1);
    RestoreImages();
    EXPECT_EQ(presets.LoadAllBytes(FileOf(OtherTree(true).get())), 1);
}
