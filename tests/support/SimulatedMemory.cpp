/*
 * Turns the preset, block, channel and item numbers of a frame into spans over the simulated
 * device's own storage. Writing through a span changes the device, and an empty span means that
 * the numbers address nothing. The spans are valid only while this object lives.
 */
#include "tests/support/SimulatedMemory.h"

#include <algorithm>

#include "model/BlockAddress.h"
#include "model/DeviceFrame.h"
#include "model/SystemItems.h"

namespace {

// Views an object as its raw bytes without copying, so its layout in memory is what a frame reads
// or writes.
template <class T>
std::span<BYTE> BytesOf(T& object)
{
    return {reinterpret_cast<BYTE*>(&object), sizeof(T)};
}

}  // namespace

SimulatedMemory::SimulatedMemory()
{
    std::copy_n(kSimulatedIdentity, kIdentityLength, system.identity.begin());
}

DeviceImage* SimulatedMemory::Preset(int preset)
{
    if (preset == 0)
        return &live;
    if (preset < 1 || preset > kStoredPresetCount)
        return nullptr;
    // Stored preset 1 is at index 0 and preset 20 at index 19.
    return &presets[static_cast<size_t>(preset - 1)];
}

EffectGroupRecord* SimulatedMemory::EffectGroup(int number)
{
    // Group 21 gives index 0 and group 40 index 19; a lower number turns negative and is refused.
    const int index = number - kFirstEffectGroup;
    if (index < 0 || index >= kEffectGroupCount)
        return nullptr;
    return &effectGroups[static_cast<size_t>(index)];
}

std::span<BYTE> SimulatedMemory::Block(int preset, int blockType, int channel)
{
    // Group numbers lie above the preset numbers, so a group asked for another block type falls
    // through to Preset, gets nullptr and ends as an empty span.
    if (EffectGroupRecord* group = EffectGroup(preset); group && blockType == BLOCK_EFFECT)
        return BytesOf(group->effect);
    DeviceImage* image = Preset(preset);
    return image ? BlockBytes(*image, blockType, channel) : std::span<BYTE>();
}

std::span<BYTE> SimulatedMemory::SystemItem(int item, int preset)
{
    // An item with a limit byte is one byte of the settings and is settled here; a negative index
    // passes the item on to the switch.
    const int limit = LimitByteIndex(item);
    if (limit >= 0)
        return std::span(system.settings).subspan(static_cast<size_t>(limit), 1);
    switch (item) {
    case SYS_PRESET_NAME: {
        DeviceImage* image = Preset(preset);
        return image ? std::span<BYTE>(image->presetName) : std::span<BYTE>();
    }
    case SYS_EFFECT_NAME: {
        // For effect names the preset number is 0 for the live effect or else a group number, so 1
        // to 20 give an empty span.
        if (preset == 0)
            return live.effectName;
        EffectGroupRecord* group = EffectGroup(preset);
        return group ? std::span<BYTE>(group->name) : std::span<BYTE>();
    }
    case SYS_INPUT_SOURCE:
        return std::span(system.settings).subspan(kSettingInputSource, 4);
    case SYS_LEVELS:
        return system.levels;
    case SYS_FIRMWARE_ID:
        return system.identity;
    case SYS_INFO_TEXT:
        return system.infoText;
    case SYS_DEVICE_LOCK:
        return system.lock;
    case SYS_OPTION:
        return {&system.backlight, 1};
    case SYS_XOVER_CAP:
        return system.xoverCap;
    case SYS_XOVER_CAP_ON:
        return std::span(system.settings).subspan(kSettingXoverCapOn, 1);
    case SYS_DEVICE_MODE:
        return {&system.deviceMode, 1};
    case SYS_DEFAULT:
        return system.defaults;
    case SYS_POSITION_DELAYS:
        return system.positionDelays;
    default:
        return {};
    }
}
