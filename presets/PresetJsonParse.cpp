// The checks and reads of a loaded document. Everything goes into the load's
// own copies; the caller applies them only when the whole document passed.
// Arrays longer than their targets are refused; shorter ones change only the
// bytes they cover; inner arrays beyond those the image has are skipped.
// A delay beyond its range would reach the outputs and the device as it
// stands, so it refuses the file; a selected position beyond the table
// becomes the last one.

#include "presets/PresetJson.h"
#include "model/DelayLimits.h"
#include "presets/PresetByteArrays.h"
#include "presets/PresetImageParts.h"

namespace {

// The outer array of {"key": {"key": [[...], ...]}}, or null when the
// wrapping is missing.
const cJSON* WrappedArrays(const cJSON* object, const char* key)
{
    const cJSON* wrapper = ObjectMember(object, key);
    return wrapper ? ArrayMember(wrapper, key) : nullptr;
}

bool ReadMusic(const cJSON* entry, DeviceImage& image)
{
    const cJSON* arrays = WrappedArrays(entry, "music");
    if (!arrays)
        return false;
    const cJSON* first = arrays->child;
    return !first || ReadByteArray(first, MusicPart(image), sizeof(InputBlock));
}

bool ReadOutputs(const cJSON* entry, DeviceImage& image)
{
    const cJSON* arrays = WrappedArrays(entry, "output");
    if (!arrays)
        return false;
    int c = 0;
    for (const cJSON* output = arrays->child; output && c < kOutputCount; output = output->next, ++c)
        if (!ReadByteArray(output, OutputPart(image, c), sizeof(OutputBlock)))
            return false;
    return true;
}

}  // namespace

bool CPresetJson::ParseHeader(const cJSON* root, const char* fileType, Loaded& loaded) const
{
    if (!ReadPresetHeader(root, loaded.header))
        return false;
    const cJSON* type = cJSON_GetObjectItem(root, "fileType");
    if (!cJSON_IsString(type))
        return false;
    loaded.fileType = type->valuestring;
    return IsOwnPresetHeader(loaded.header) && loaded.fileType == fileType;
}

bool CPresetJson::ParseSystem(const cJSON* system, PresetLoadTargets& targets) const
{
    // Only the position delays of the system arrays belong to this program's data.
    if (!system || !ReadByteArray(cJSON_GetObjectItem(system, "sound_delay_field"), DelayBytes(targets.delays),
                                  sizeof(PositionDelays)))
        return false;
    LimitListenPosition(targets.delays);
    return DelaysInRange(targets.delays);
}

bool CPresetJson::ParseEntry(const cJSON* entry, int n, PresetLoadTargets& targets) const
{
    DeviceImage& image = n == 0 ? targets.live : targets.stored[static_cast<size_t>(n - 1)];
    return cJSON_IsObject(entry) &&
           ReadByteArray(cJSON_GetObjectItem(entry, "group_name"), NamePart(image), kNameFieldSize) &&
           ReadMusic(entry, image) && ReadOutputs(entry, image) && DelaysInRange(image);
}

bool CPresetJson::ParseSingle(const cJSON* root, Loaded& loaded) const
{
    if (!ParseHeader(root, "single", loaded))
        return false;
    const cJSON* data = ObjectMember(root, "data");
    return data && ParseEntry(data, 0, loaded.targets) && ParseSystem(ObjectMember(data, "system"), loaded.targets);
}

bool CPresetJson::ParseAll(const cJSON* root, Loaded& loaded) const
{
    if (!ParseHeader(root, "complete", loaded) || !ParseSystem(ObjectMember(root, "system"), loaded.targets))
        return false;
    const cJSON* entries = ArrayMember(root, "data");
    if (!entries || cJSON_GetArraySize(entries) > kStoredPresetCount + 1)
        return false;
    int n = 0;
    for (const cJSON* entry = entries->child; entry; entry = entry->next, ++n)
        if (!ParseEntry(entry, n, loaded.targets))
            return false;
    return true;
}
