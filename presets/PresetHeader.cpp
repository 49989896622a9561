/*
 * Moves a PresetHeader to and from three JSON objects under a root: one for the maker, one for the
 * client and one for the file's information. The key tables drive both writing and reading, so a
 * key added there takes effect in both directions. Texts are converted from UTF-8 to GBK on the
 * way out and back on the way in. Both directions stop at the first failure and leave what was
 * done so far in place.
 */
#include "presets/PresetHeader.h"

#include "platform/core/TextCodec.h"
#include "presets/JsonTree.h"

namespace {

// The position of a key is its index in the maker and client arrays, so reordering the list would
// mix up their values. Index 0 is also what IsOwnPresetHeader compares.
const char* const kCompanyKeys[kCompanyKeyCount] = {
    "company_brand", "company_briefing_en", "company_briefing_zh", "company_contacts", "company_name",
    "company_qq",    "company_tel",         "company_web",         "company_weixin"};

enum class InfoKind { Text, Flag, Number };

struct InfoKey {
    const char* key;
    InfoKind kind;
    int slot;  // into the texts or the numbers
};

// The kind decides which array the slot counts into: Text uses infoTexts, while Flag and Number
// share infoNumbers.
const InfoKey kInfoKeys[] = {
    {"data_android_version", InfoKind::Text, INFO_ANDROID_VERSION},
    {"data_car_brand", InfoKind::Text, INFO_CAR_BRAND},
    {"data_car_type", InfoKind::Text, INFO_CAR_TYPE},
    {"data_eff_briefing", InfoKind::Text, INFO_EFF_BRIEFING},
    {"data_encryption_bool", InfoKind::Flag, INFO_ENCRYPTION_BOOL},
    {"data_encryption_byte", InfoKind::Number, INFO_ENCRYPTION_BYTE},
    {"data_group_name", InfoKind::Text, INFO_GROUP_NAME},
    {"data_group_num", InfoKind::Number, INFO_GROUP_NUM},
    {"data_head_data", InfoKind::Number, INFO_HEAD_DATA},
    {"data_ios_version", InfoKind::Text, INFO_IOS_VERSION},
    {"data_json_version", InfoKind::Text, INFO_JSON_VERSION},
    {"data_machine_type", InfoKind::Text, INFO_MACHINE_TYPE},
    {"data_mcu_version", InfoKind::Text, INFO_MCU_VERSION},
    {"data_pc_version", InfoKind::Text, INFO_PC_VERSION},
    {"data_upload_time", InfoKind::Text, INFO_UPLOAD_TIME},
    {"data_user_info", InfoKind::Text, INFO_USER_INFO},
    {"data_user_mailbox", InfoKind::Text, INFO_USER_MAILBOX},
    {"data_user_name", InfoKind::Text, INFO_USER_NAME},
    {"data_user_tel", InfoKind::Text, INFO_USER_TEL},
};
// Catches a slot added without a key, or a key without a slot. It compares counts only and does
// not notice a slot listed twice.
static_assert(std::size(kInfoKeys) == size_t{kInfoTextCount} + size_t{kInfoNumberCount});

// cJSON copies the string, so the converted temporary may go away at the end of the statement.
cJSON* CreateText(const CString& text) { return cJSON_CreateString(Utf8ToGbk(text).c_str()); }

// The text of a string member, false when there is none.
bool ReadText(const cJSON* object, const char* key, CString& text)
{
    const cJSON* item = cJSON_GetObjectItem(object, key);
    if (!cJSON_IsString(item))
        return false;
    // text changes only when the member is a string.
    text = GbkToUtf8(item->valuestring);
    return true;
}

bool AddCompany(cJSON* root, const char* name, const std::array<CString, kCompanyKeyCount>& values)
{
    cJSON* object = cJSON_CreateObject();
    // After a successful add the object belongs to root and the pointer is used just to fill it.
    // After a failed one AddMember has already freed it, so there is nothing to clean up.
    if (!AddMember(root, name, object))
        return false;
    for (int k = 0; k < kCompanyKeyCount; ++k)
        if (!AddMember(object, kCompanyKeys[k], CreateText(values[k])))
            return false;
    return true;
}

bool ReadCompany(const cJSON* root, const char* name, std::array<CString, kCompanyKeyCount>& values)
{
    const cJSON* object = ObjectMember(root, name);
    if (!object)
        return false;
    // Every key is required: a single missing or non-string member fails the whole block.
    for (int k = 0; k < kCompanyKeyCount; ++k)
        if (!ReadText(object, kCompanyKeys[k], values[k]))
            return false;
    return true;
}

cJSON* CreateInfoItem(const InfoKey& key, const PresetHeader& header)
{
    switch (key.kind) {
    case InfoKind::Text:
        return CreateText(header.infoTexts[key.slot]);
    case InfoKind::Flag:
        // The flag is written as false whatever its slot in infoNumbers holds.
        return cJSON_CreateFalse();
    case InfoKind::Number:
        break;
    }
    return cJSON_CreateNumber(header.infoNumbers[key.slot]);
}

bool ReadInfoItem(const cJSON* object, const InfoKey& key, PresetHeader& header)
{
    if (key.kind == InfoKind::Text)
        return ReadText(object, key.key, header.infoTexts[key.slot]);
    const cJSON* item = cJSON_GetObjectItem(object, key.key);
    // The types are strict: a flag given as the number 1 fails, and so does a number given as
    // true.
    if (key.kind == InfoKind::Flag ? !cJSON_IsBool(item) : !cJSON_IsNumber(item))
        return false;
    // A flag is stored as 1 or 0. A number goes through valueint, so a fraction is cut and 3.7 is
    // kept as 3.
    header.infoNumbers[key.slot] = key.kind == InfoKind::Flag ? (cJSON_IsTrue(item) ? 1 : 0) : item->valueint;
    return true;
}

}  // namespace

// On false, root may hold some of the members already; it still belongs to the caller, who frees
// the whole tree.
bool AddPresetHeader(cJSON* root, const PresetHeader& header)
{
    if (!AddCompany(root, "qor", header.maker) || !AddCompany(root, "client", header.client))
        return false;
    cJSON* info = cJSON_CreateObject();
    if (!AddMember(root, "data_info", info))
        return false;
    for (const InfoKey& key : kInfoKeys)
        if (!AddMember(info, key.key, CreateInfoItem(key, header)))
            return false;
    return true;
}

// On false, header may be a mix of old and new values, so it is to be used only after true.
bool ReadPresetHeader(const cJSON* root, PresetHeader& header)
{
    if (!ReadCompany(root, "qor", header.maker) || !ReadCompany(root, "client", header.client))
        return false;
    const cJSON* info = ObjectMember(root, "data_info");
    if (!info)
        return false;
    for (const InfoKey& key : kInfoKeys)
        if (!ReadInfoItem(info, key, header))
            return false;
    return true;
}

// Looks only at values already in header, so it has a meaning once ReadPresetHeader has succeeded.
// Both the client's first value and the machine type must match exactly.
bool IsOwnPresetHeader(const PresetHeader& header)
{
    return header.client[0] == kPresetClientCode && header.infoTexts[INFO_MACHINE_TYPE] == kPresetMachineType;
}
