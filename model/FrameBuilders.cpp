/*
 * Gathers the bytes of an item, a block or a system record, puts a header before them and wraps
 * the encoded frame in a send record. The public builders check their arguments, pick the source
 * and end in NewFrameRecord, which does the encoding. A null result means there is nothing to
 * queue, so callers have to test for it. The sources are shared global images, and a frame shows
 * them as they are during the call.
 */
#include "model/FrameBuilders.h"

#include <optional>
#include <vector>

#include "model/BlockAddress.h"
#include "model/DeviceImage.h"
#include "model/LinkGroups.h"
#include "model/SystemItems.h"

namespace {

constexpr int kEffectWriteBytes = 96;
constexpr std::array<BYTE, 8> kZeroPayload{};

using Payload = std::vector<BYTE>;

// Header narrows its arguments with plain casts, so without this check preset 256 would go out as
// preset 0.
bool FitsByte(int value) { return value >= 0 && value <= 0xFF; }

// Copies the object's raw memory, so T must be a plain record without pointers and with the layout
// the frame needs.
template <typename T>
Payload BytesOf(const T& object)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(&object);
    return Payload(bytes, bytes + sizeof(T));
}

// The first 15 characters of a name field, then NUL.
Payload NameField(const BYTE* name)
{
    Payload field(name, name + kNameFieldSize);
    field.back() = 0;
    return field;
}

// For system frames the channel argument carries the system item, and the item byte stays 0 unless
// given.
FrameHeader Header(BYTE operation, int preset, int type, int channel, int item = 0, int linkFlag = 0)
{
    return {operation, g_deviceId, static_cast<BYTE>(preset), static_cast<BYTE>(type),
            static_cast<BYTE>(channel), static_cast<BYTE>(item), static_cast<BYTE>(linkFlag)};
}

std::unique_ptr<CSendData> BuildStatusPoll()
{
    return NewFrameRecord(Header(FRAME_OP_READ, 0, BLOCK_SYSTEM, SYS_LEVELS), kZeroPayload);
}

// Output items whose writes tell the device that the output is linked.
bool CarriesLinkFlag(int item) { return item < OUT_ITEM_BASIC || item == OUT_ITEM_XOVER || item == OUT_ITEM_MIX; }

std::span<BYTE> BlockWriteSource(int preset, int type, int channel, int fromLive, int fromStoredPreset)
{
    // Only an effect block with both flags clear comes from an effect group; fromLive wins when
    // both flags are set.
    if (type == BLOCK_EFFECT && !fromLive && !fromStoredPreset) {
        EffectGroupRecord* group = StoredEffectGroup(preset);
        return group ? std::span<BYTE>(reinterpret_cast<BYTE*>(&group->effect), sizeof(EffectBlock)) : std::span<BYTE>();
    }
    DeviceImage* image = fromLive ? &g_liveImage : StoredPreset(preset);
    // A preset that is not stored gives an empty span, which BuildBlockFrame turns into a null
    // record.
    return image ? BlockBytes(*image, type, channel) : std::span<BYTE>();
}

// Preset 0 stands for the live image here, so its name is read from there and not from the stored
// presets.
const BYTE* PresetNameSource(int preset)
{
    if (preset == 0)
        return g_liveImage.presetName;
    const DeviceImage* image = StoredPreset(preset);
    return image ? image->presetName : nullptr;
}

const BYTE* EffectNameSource(int preset)
{
    if (preset == 0)
        return g_liveImage.effectName;
    const EffectGroupRecord* group = StoredEffectGroup(preset);
    return group ? group->name : nullptr;
}

std::optional<Payload> NamePayload(const BYTE* name)
{
    if (!name)
        return std::nullopt;
    return NameField(name);
}

std::optional<Payload> SystemWritePayload(int item, int preset)
{
    switch (item) {
    case SYS_PRESET_NAME:
        return NamePayload(PresetNameSource(preset));
    case SYS_EFFECT_NAME:
        return NamePayload(EffectNameSource(preset));
    case SYS_INPUT_SOURCE:
        return Payload(g_systemSettings.begin() + kSettingInputSource, g_systemSettings.begin() + kSettingInputSource + 4);
    case SYS_INFO_TEXT:
        return BytesOf(g_infoText);
    case SYS_DEVICE_LOCK:
        return BytesOf(g_deviceLock);
    case SYS_OPTION:
        return Payload{g_backlight};
    case SYS_DEVICE_SCAN:
        return Payload{g_deviceScanByte};
    case SYS_XOVER_CAP:
        // The low byte goes first: a cap of 500, 0x01F4, is sent as F4 01.
        return Payload{LOBYTE(g_xoverCap), HIBYTE(g_xoverCap)};
    case SYS_XOVER_CAP_ON:
        return Payload{g_systemSettings[kSettingXoverCapOn]};
    case SYS_DEFAULT:
        return Payload(g_firmwareIdentity.begin(), g_firmwareIdentity.begin() + 2);
    case SYS_POSITION_DELAYS:
        return BytesOf(g_positionDelays);
    // The remaining writable items are single setting bytes; a negative index means the item has
    // none, and no frame is built.
    default: {
        const int index = LimitByteIndex(item);
        if (index < 0)
            return std::nullopt;
        return Payload{g_systemSettings[static_cast<size_t>(index)]};
    }
    }
}

}  // namespace

std::unique_ptr<CSendData> NewFrameRecord(const FrameHeader& header, std::span<const BYTE> payload)
{
    std::vector<BYTE> frame = EncodeFrame(header, payload);
    // An empty result from the encoder means failure and must not become a record.
    if (frame.empty())
        return nullptr;
    auto record = std::make_unique<CSendData>();
    record->SetFrame(std::move(frame));
    return record;
}

std::unique_ptr<CSendData> BuildItemFrame(int type, int channel, int item)
{
    // Comes before the channel check because a poll ignores both channel and item.
    if (type == BLOCK_POLL)
        return BuildStatusPoll();
    if (!FitsByte(channel))
        return nullptr;
    const std::span<BYTE> block = BlockBytes(g_liveImage, type, channel);
    // The item must lie wholly inside the block: 96 bytes hold items 0 ... 11. The test for a
    // negative item has to come before the cast, which would turn it into a huge index.
    if (block.empty() || item < 0 || static_cast<size_t>(item + 1) * kItemSize > block.size())
        return nullptr;
    const int link = (type == BLOCK_OUTPUT && CarriesLinkFlag(item)) ? IsChannelLinked(channel) : 0;
    return NewFrameRecord(Header(FRAME_OP_WRITE, 0, type, channel, item, link),
                          block.subspan(static_cast<size_t>(item) * kItemSize, kItemSize));
}

std::unique_ptr<CSendData> BuildBlockFrame(int preset, int type, int channel, int fromLive, int fromStoredPreset)
{
    if (!FitsByte(preset) || !FitsByte(channel))
        return nullptr;
    std::span<BYTE> block = BlockWriteSource(preset, type, channel, fromLive, fromStoredPreset);
    if (block.empty())
        return nullptr;
    // The cut comes after the empty test, since taking the first bytes of a shorter span is
    // undefined.
    if (type == BLOCK_EFFECT)
        block = block.first(kEffectWriteBytes);
    const int link = type == BLOCK_OUTPUT ? IsChannelLinked(channel) : 0;
    return NewFrameRecord(Header(FRAME_OP_WRITE, preset, type, channel, 0, link), block);
}

std::unique_ptr<CSendData> BuildBlockReadFrame(BYTE preset, BYTE type, BYTE channel, int live, int /*spareFlag*/)
{
    // Both conditions count: a live read of preset 0 still carries the mark.
    const BYTE item = (live && preset != 0) ? 0 : PRESET_MEMORY_MARK;
    return NewFrameRecord(Header(FRAME_OP_READ, preset, type, channel, item), kZeroPayload);
}

std::unique_ptr<CSendData> BuildSystemReadFrame(BYTE item, BYTE preset, BYTE deviceId)
{
    // A scan addresses the id it was given, so the header's own g_deviceId is replaced before
    // encoding.
    if (item == SYS_DEVICE_SCAN) {
        FrameHeader header = Header(FRAME_OP_READ, preset, BLOCK_SYSTEM, item);
        header.deviceId = deviceId;
        const BYTE payload[] = {deviceId};
        return NewFrameRecord(header, payload);
    }
    return NewFrameRecord(Header(FRAME_OP_READ, preset, BLOCK_SYSTEM, item), kZeroPayload);
}

std::unique_ptr<CSendData> BuildSystemFrame(int item, int preset)
{
    if (!FitsByte(item) || !FitsByte(preset))
        return nullptr;
    const std::optional<Payload> payload = SystemWritePayload(item, preset);
    if (!payload)
        return nullptr;
    return NewFrameRecord(Header(FRAME_OP_WRITE, preset, BLOCK_SYSTEM, item), *payload);
}
