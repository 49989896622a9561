// What a saved file holds as text: the formatted print with its members in
// their order, the header in the files' code page, and the header that a
// loaded file hands on to the next save.

#include <regex>

#include "tests/presets/PresetFileFixture.h"

namespace {

// Keys are collected in list order, so comparing the result with a Names list checks both which
// members exist and their sequence. A null object gives an empty list, so a missing node shows up
// as a failed comparison and not as a crash. Pass objects only: the elements of a cJSON array have
// a null key, from which no std::string can be built.
std::vector<std::string> MemberNames(const cJSON* object)
{
    std::vector<std::string> names;
    for (const cJSON* item = object ? object->child : nullptr; item; item = item->next)
        names.emplace_back(item->string);
    return names;
}

using Names = std::vector<std::string>;

// Shared by both file forms: a single preset has this object inside "data", an all-presets file
// has it at the top level.
const Names kSystemNames{"cur_password_data", "eff_group_name",    "out_led",         "pc_source_set",
                         "sound_delay_field", "system_data",       "system_group_name", "system_spk_type"};

}  // namespace

TEST_F(PresetFileTest, ASinglePresetFileIsTheFormattedPrintWithItsMembersInOrder)
{
    FillAllImages(1);
    // The name is spelled out with its padding because the copy takes kNameFieldSize bytes,
    // whatever the text's length. 'A', 'B' and fourteen zero bytes become the 65, 66 and fourteen
    // zeros expected in the text below.
    std::memcpy(g_liveImage.presetName, "AB\0\0\0\0\0\0\0\0\0\0\0\0\0\0", kNameFieldSize);
    ASSERT_EQ(presets.SaveSingle(folder.Path("one.jssh")), 1);
    const std::string text = Unscrambled(FileBytes("one.jssh"));
    // A search by rfind from position 0 can match only at the very start, so this is a prefix
    // test. The tabs and line breaks are part of what is checked.
    EXPECT_EQ(text.rfind("{\n\t\"qor\":\t{\n\t\t\"company_brand\":\t\"Example\",\n", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("\t\t\"group_name\":\t[65, 66, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],\n"), std::string::npos);
    EXPECT_NE(text.find("\"data_encryption_bool\":\tfalse,\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\t\"fileType\":\t\"single\"\n}"));

    const JsonTree tree(cJSON_Parse(text.c_str()));
    EXPECT_EQ(MemberNames(tree.get()), (Names{"qor", "client", "data_info", "data", "fileType"}));
    const cJSON* data = cJSON_GetObjectItem(tree.get(), "data");
    EXPECT_EQ(MemberNames(data), (Names{"group_name", "music", "output", "system"}));
    EXPECT_EQ(MemberNames(cJSON_GetObjectItem(data, "system")), kSystemNames);
    EXPECT_EQ(MemberNames(cJSON_GetObjectItem(tree.get(), "data_info")),
              (Names{"data_android_version", "data_car_brand", "data_car_type", "data_eff_briefing",
                     "data_encryption_bool", "data_encryption_byte", "data_group_name", "data_group_num",
                     "data_head_data", "data_ios_version", "data_json_version", "data_machine_type",
                     "data_mcu_version", "data_pc_version", "data_upload_time", "data_user_info",
                     "data_user_mailbox", "data_user_name", "data_user_tel"}));
    const cJSON* outputs = cJSON_GetObjectItem(cJSON_GetObjectItem(data, "output"), "output");
    EXPECT_EQ(cJSON_GetArraySize(outputs), kOutputCount);
    EXPECT_EQ(cJSON_GetArraySize(cJSON_GetArrayItem(outputs, 5)), 296);
}

TEST_F(PresetFileTest, AnAllPresetsFileHoldsTheSystemAndTwentyOneEntries)
{
    const JsonTree tree = SavedTree(true);
    EXPECT_EQ(MemberNames(tree.get()), (Names{"qor", "client", "data_info", "fileType", "system", "data"}));
    EXPECT_EQ(MemberNames(cJSON_GetObjectItem(tree.get(), "system")), kSystemNames);
    const cJSON* entries = cJSON_GetObjectItem(tree.get(), "data");
    // Must stop the test on failure: a missing "data" counts as size 0, and the loop below would
    // then read the child of a null pointer.
    ASSERT_EQ(cJSON_GetArraySize(entries), 21);
    for (const cJSON* entry = entries->child; entry; entry = entry->next)
        EXPECT_EQ(MemberNames(entry), (Names{"group_name", "music", "output"}));
}

TEST_F(PresetFileTest, HeaderTextsAreWrittenInTheFilesCodePageWithTheTimeOfSaving)
{
    ASSERT_EQ(presets.SaveSingle(folder.Path("one.jssh")), 1);
    const std::string text = Unscrambled(FileBytes("one.jssh"));
    // "示例车型" in code page 936.
    EXPECT_NE(text.find("\"data_car_type\":\t\"\xCA\xBE\xC0\xFD\xB3\xB5\xD0\xCD\""), std::string::npos);
    // Only the shape of the time can be tested, since its value is the moment of the run.
    const std::regex uploadTime("\"data_upload_time\":\t\"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\"");
    EXPECT_TRUE(std::regex_search(text, uploadTime));
    // The header in memory must still hold the text as this source spells it; the code page bytes
    // belong to the file alone.
    EXPECT_EQ(presets.Header().infoTexts[INFO_CAR_TYPE], CString("示例车型"));
}

TEST_F(PresetFileTest, TheHeaderOfALoadedFileGoesIntoTheNextSave)
{
    JsonTree tree = SavedTree(false);
    cJSON* info = cJSON_GetObjectItem(tree.get(), "data_info");
    // The tree takes over each new item and frees the one it replaces, so nothing created here is
    // released by hand.
    cJSON_ReplaceItemInObject(info, "data_user_name", cJSON_CreateString("\xD5\xC5"));  // "张"
    cJSON_ReplaceItemInObject(info, "data_upload_time", cJSON_CreateString("1999-01-01 00:00:00"));
    cJSON_ReplaceItemInObject(info, "data_group_num", cJSON_CreateNumber(7));
    cJSON_ReplaceItemInObject(info, "data_encryption_bool", cJSON_CreateTrue());
    ASSERT_EQ(presets.LoadSingleBytes(FileOf(tree.get())), 1) << "an encrypted flag changes nothing in the load";
    EXPECT_EQ(presets.Header().infoTexts[INFO_USER_NAME], CString("张"));
    EXPECT_EQ(presets.Header().infoNumbers[INFO_GROUP_NUM], 7);
    EXPECT_EQ(presets.Header().infoNumbers[INFO_ENCRYPTION_BOOL], 1);

    const JsonTree next = SavedTree(false);
    const cJSON* written = cJSON_GetObjectItem(next.get(), "data_info");
    EXPECT_STREQ(cJSON_GetStringValue(cJSON_GetObjectItem(written, "data_user_name")), "\xD5\xC5");
    // Two fields are not carried over. The time is set anew by the save, and the encryption flag
    // is written as false although the load left it at 1. The user name and the group number 7
    // pass through unchanged.
    EXPECT_STRNE(cJSON_GetStringValue(cJSON_GetObjectItem(written, "data_upload_time")), "1999-01-01 00:00:00");
    EXPECT_TRUE(cJSON_IsFalse(cJSON_GetObjectItem(written, "data_encryption_bool")));
    EXPECT_EQ(cJSON_GetObjectItem(written, "data_group_num")->valueint, 7);
}
