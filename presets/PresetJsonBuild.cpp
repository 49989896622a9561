// The documents that the saves print, members in the order of adding.

#include "presets/PresetJson.h"
#include "presets/PresetByteArrays.h"
#include "presets/PresetImageParts.h"

namespace {

cJSON* CreateIntArray(const std::array<int, 16>& numbers)
{
    return cJSON_CreateIntArray(numbers.data(), static_cast<int>(numbers.size()));
}

// {"key": [array]}: the wrapping objects of the music and output arrays.
bool AddWrapped(cJSON* object, const char* key, cJSON* array)
{
    // The wrapper joins the object first, so from then on the tree frees it. Until the array has a
    // parent of its own nobody else would free it, hence the delete on failure.
    cJSON* wrapper = cJSON_CreateObject();
    if (!AddMember(object, key, wrapper)) {
        cJSON_Delete(array);
        return false;
    }
    return AddMember(wrapper, key, array);
}

}  // namespace

// On false the entry stays partly filled. Both builders attach it to their root beforehand, so
// dropping the root frees it.
bool CPresetJson::BuildEntry(cJSON* entry, const DeviceImage& image) const
{
    if (!AddMember(entry, "group_name", CreateByteArray(NamePart(image), kNameFieldSize)))
        return false;
    // The pointer stays usable after the tree has taken the array, which lets the element be added
    // afterwards. If wrapping fails the array is already deleted, and the short circuit keeps
    // AddElement away from it.
    cJSON* music = cJSON_CreateArray();
    if (!AddWrapped(entry, "music", music) || !AddElement(music, CreateByteArray(MusicPart(image), sizeof(InputBlock))))
        return false;
    cJSON* outputs = cJSON_CreateArray();
    if (!AddWrapped(entry, "output", outputs))
        return false;
    // Blocks carry no number of their own: ReadOutputs assigns them by position, so the order must
    // stay.
    for (int c = 0; c < kOutputCount; ++c)
        if (!AddElement(outputs, CreateByteArray(OutputPart(image, c), sizeof(OutputBlock))))
            return false;
    return true;
}

// Reads g_positionDelays, so it relies on the lock that Save holds while building. The caller owns
// the returned object; null means that a member could not be added, and the JsonTree has then
// freed the rest.
cJSON* CPresetJson::BuildSystem() const
{
    JsonTree system(cJSON_CreateObject());
    // Of these eight arrays a load takes back only "sound_delay_field"; the others do not carry
    // over from a loaded file.
    const bool built = system && AddMember(system.get(), "cur_password_data", CreateZeroArray(8)) &&
                       AddMember(system.get(), "eff_group_name", CreateIntArray(m_effectGroupNames)) &&
                       AddMember(system.get(), "out_led", CreateIntArray(m_outputLeds)) &&
                       AddMember(system.get(), "pc_source_set", CreateZeroArray(8)) &&
                       AddMember(system.get(), "sound_delay_field",
                                 CreateByteArray(DelayBytes(g_positionDelays), sizeof(PositionDelays))) &&
                       AddMember(system.get(), "system_data", CreateZeroArray(8)) &&
                       AddMember(system.get(), "system_group_name", CreateIntArray(m_systemGroupNames)) &&
                       AddMember(system.get(), "system_spk_type", CreateIntArray(m_systemGroupNames));
    return built ? system.release() : nullptr;
}

// Here "system" lies inside "data", while BuildAll puts it beside "data" at the root. ParseSingle
// and ParseAll look in exactly those places and compare the "fileType" text, so each builder must
// change together with its parser.
JsonTree CPresetJson::BuildSingle() const
{
    JsonTree root(cJSON_CreateObject());
    if (!root || !AddPresetHeader(root.get(), m_header))
        return nullptr;
    cJSON* data = cJSON_CreateObject();
    if (!AddMember(root.get(), "data", data) || !BuildEntry(data, g_liveImage) ||
        !AddMember(data, "system", BuildSystem()) || !AddMember(root.get(), "fileType", cJSON_CreateString("single")))
        return nullptr;
    return root;
}

JsonTree CPresetJson::BuildAll() const
{
    JsonTree root(cJSON_CreateObject());
    if (!root || !AddPresetHeader(root.get(), m_header) ||
        !AddMember(root.get(), "fileType", cJSON_CreateString("complete")) ||
        !AddMember(root.get(), "system", BuildSystem()))
        return nullptr;
    cJSON* entries = cJSON_CreateArray();
    if (!AddMember(root.get(), "data", entries))
        return nullptr;
    // Entry 0 is the live image and entry n the stored preset n - 1, so entry 1 comes from
    // g_presetImages[0]. ParseEntry maps them back the same way.
    for (int n = 0; n <= kStoredPresetCount; ++n) {
        cJSON* entry = cJSON_CreateObject();
        if (!AddElement(entries, entry) || !BuildEntry(entry, n == 0 ? g_liveImage : g_presetImages[n - 1]))
            return nullptr;
    }
    return root;
}
