// Data replies of the system items: names, settings bytes, texts, the lock,
// the level readings, the identity, the device scan and the position delays.
#include <algorithm>

#include "link/LinkMessages.h"
#include "link/ReplyDispatch.h"
#include "link/ReplyState.h"
#include "model/DeviceImage.h"
#include "model/SharedStrings.h"
#include "model/SystemItems.h"
#include "platform/core/MessagePost.h"

namespace {

constexpr size_t kNameReplyLength = 15;
constexpr size_t kNameCharactersKept = 13;  // the last two of the fifteen become spaces
constexpr size_t kInputSourceLength = 4;
constexpr size_t kLevelReplyTrailer = 2;    // bytes after the readings
constexpr size_t kXoverCapOnLength = 2;     // the switch is the second byte
constexpr BYTE kSpace = 0x20;

using Bytes = std::span<const BYTE>;
using ByteFilter = BYTE (*)(BYTE);

BYTE AsReceived(BYTE b) { return b; }
// Replaces control bytes only: 0x1F becomes a space, while 0x80 and above pass, so text that is
// not ASCII survives.
BYTE Printable(BYTE b) { return b < 0x20 ? kSpace : b; }
// Also replaces what lies above ASCII: 0x80 becomes a space, 0x7F itself is still kept.
BYTE PrintableAscii(BYTE b) { return (b < 0x20 || b > 0x7F) ? kSpace : b; }

// The first bytes of the payload, as many as the destination holds.
ReplyStep CopyInto(Bytes payload, std::span<BYTE> to, ByteFilter filter = AsReceived)
{
    // A payload shorter than the destination yields an empty step, so nothing is half written; a
    // longer one is accepted and its tail ignored.
    if (payload.size() < to.size())
        return {};
    // The step keeps a view of the payload, not a copy, so the received bytes must stay in place
    // until it has run.
    return [payload, to, filter] {
        std::transform(payload.begin(), payload.begin() + static_cast<long>(to.size()), to.begin(), filter);
    };
}

ReplyStep ThenPost(ReplyStep step, HWND window, UINT message, WPARAM wParam = 0)
{
    // An empty step stays empty: a refused payload posts no message.
    if (!step)
        return {};
    return [step, window, message, wParam] {
        // The data is stored before the message is posted, so the window that handles it finds the
        // new values.
        step();
        PostMessage(window, message, wParam, 0);
    };
}

// Fifteen name characters of which the first thirteen are kept.
ReplyStep NameReply(Bytes payload, BYTE* name, ByteFilter filter)
{
    // The name is null when PresetName or EffectName finds nothing stored for the preset.
    if (!name || payload.size() < kNameReplyLength)
        return {};
    const ReplyStep copy = CopyInto(payload, {name, kNameCharactersKept}, filter);
    return [copy, name] {
        copy();
        // Overwrites positions 13 and 14, so the field is filled to its full fifteen whatever the
        // device sent there.
        std::fill(name + kNameCharactersKept, name + kNameReplyLength, kSpace);
    };
}

BYTE* PresetName(BYTE preset)
{
    // Preset 0 stands for the live image; other numbers are looked up among the stored ones and
    // may give null.
    DeviceImage* image = preset == 0 ? &g_liveImage : StoredPreset(preset);
    return image ? image->presetName : nullptr;
}

BYTE* EffectName(BYTE preset)
{
    if (preset == 0)
        return g_liveImage.effectName;
    EffectGroupRecord* group = StoredEffectGroup(preset);
    return group ? group->name : nullptr;
}

// The lock flag, then six password characters.
ReplyStep DeviceLockReply(Bytes payload)
{
    if (payload.size() < g_deviceLock.size())
        return {};
    // Both sides skip their first byte: the flag must be kept as received, whereas PrintableAscii
    // would turn a 0 or 1 into a space.
    const ReplyStep copy = CopyInto(payload.subspan(1), std::span(g_deviceLock).subspan(1), PrintableAscii);
    return [copy, payload] {
        g_deviceLock[0] = payload[0];
        copy();
        g_deviceLocked = g_deviceLock[0];
        CString password(reinterpret_cast<const char*>(&g_deviceLock[1]), static_cast<int>(g_deviceLock.size() - 1));
        // Zero bytes have become spaces in the copy, so trimming removes the padding: "12" and
        // four zeros end as "12".
        g_lockPassword = password.Trim();
    };
}

ReplyStep LevelsReply(Bytes payload)
{
    // The lower bound keeps the unsigned subtraction below from wrapping; the upper one keeps the
    // slots inside g_levelReadings. Ten bytes give eight readings, slots 0 to 7, and later slots
    // keep their old values.
    if (payload.size() < kLevelReplyTrailer || payload.size() > g_levelReadings.size() + kLevelReplyTrailer)
        return {};
    return [payload] {
        for (size_t slot = 0; slot < payload.size() - kLevelReplyTrailer; ++slot)
            g_levelReadings[slot] = payload[slot];
    };
}

ReplyStep XoverCapReply(Bytes payload)
{
    if (payload.size() < sizeof(WORD))
        return {};
    // The low byte comes first: 0x34, 0x12 gives 0x1234.
    return [payload] { g_xoverCap = MAKEWORD(payload[0], payload[1]); };
}

ReplyStep XoverCapOnReply(Bytes payload)
{
    if (payload.size() < kXoverCapOnLength)
        return {};
    return [payload] { g_systemSettings[kSettingXoverCapOn] = payload[1]; };
}

ReplyStep PositionDelaysReply(Bytes payload)
{
    // Only a payload that is too long is refused; a shorter one replaces the leading bytes of
    // g_positionDelays and leaves the rest. The bytes are laid straight over the structure, so its
    // member order and packing must match the reply.
    if (payload.size() > sizeof(PositionDelays))
        return {};
    return [payload] { std::copy(payload.begin(), payload.end(), reinterpret_cast<BYTE*>(&g_positionDelays)); };
}

// Each byte is an id that answered; ids outside 1..250 have no entry.
ReplyStep DeviceScanReply(Bytes payload, HWND scanWindow)
{
    return [payload, scanWindow] {
        for (BYTE id : payload) {
            if (id < 1 || id > kDeviceIdCount)
                continue;
            // Id 1 goes to slot 0 and id 250 to slot 249; ids that are not in the payload leave
            // their slots untouched.
            g_deviceScanIds[id - 1u] = id;
            // The last possible id serves as the signal to the scan window; without a window the
            // ids are still recorded.
            if (id == kDeviceIdCount && scanWindow)
                PostMessage(scanWindow, WM_LINK_DEVICE_SCAN, 0, 0);
        }
    };
}

ReplyStep LimitByteReply(Bytes payload, int item)
{
    const int index = LimitByteIndex(item);
    // This step is callable but does nothing, unlike the empty one that stands for a refused
    // payload.
    if (index < 0)
        return [] {};  // an item the program does not keep
    return CopyInto(payload, std::span(g_systemSettings).subspan(static_cast<size_t>(index), 1));
}

}  // namespace

// Only chooses and checks here; the stored values change when the returned step is run. An empty
// step means that the payload did not fit the item.
ReplyStep ResolveSystemReply(const DataReply& reply, const ReplyWindows& windows)
{
    const Bytes payload = reply.payload;
    const HWND owner = windows.owner;
    switch (reply.channel) {
    case SYS_PRESET_NAME:
        // Preset names are kept byte for byte, whereas effect names are reduced to ASCII.
        return NameReply(payload, PresetName(reply.preset), AsReceived);
    case SYS_EFFECT_NAME:
        return NameReply(payload, EffectName(reply.preset), PrintableAscii);
    case SYS_INPUT_SOURCE:
        return CopyInto(payload, std::span(g_systemSettings).subspan(kSettingInputSource, kInputSourceLength));
    case SYS_LEVELS:
        return ThenPost(LevelsReply(payload), owner, WM_LINK_LEVELS);
    case SYS_FIRMWARE_ID:
        return ThenPost(CopyInto(payload, std::span(g_firmwareIdentity).subspan(kIdentityOffset, kIdentityLength)),
                        owner, WM_LINK_FIRMWARE_ID);
    case SYS_INFO_TEXT:
        return CopyInto(payload, g_infoText, Printable);
    case SYS_DEVICE_LOCK:
        return DeviceLockReply(payload);
    case SYS_OPTION:
        return CopyInto(payload, {&g_backlight, 1});
    case SYS_DEVICE_SCAN:
        return DeviceScanReply(payload, windows.scanWindow);
    case SYS_XOVER_CAP:
        return XoverCapReply(payload);
    case SYS_XOVER_CAP_ON:
        return ThenPost(XoverCapOnReply(payload), owner, WM_LINK_POSITION_DELAYS);
    case SYS_DEVICE_MODE:
        return ThenPost([] {}, owner, WM_LINK_DEVICE_MODE, payload[0]);
    case SYS_POSITION_DELAYS:
        return ThenPost(PositionDelaysReply(payload), owner, WM_LINK_POSITION_DELAYS);
    default:
        return LimitByteReply(payload, reply.channel);
    }
}
