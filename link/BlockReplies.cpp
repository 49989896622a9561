// Data replies that carry a block: into the live image, a stored preset or a
// stored effect group, as the preset byte and the preset-memory mark say.
#include <algorithm>
#include <optional>

#include "link/LinkMessages.h"
#include "link/ReplyDispatch.h"
#include "model/BlockAddress.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/VolumeLimits.h"
#include "platform/core/MessagePost.h"

namespace {

constexpr BYTE kMicChannel = 0;
constexpr BYTE kMusicChannel = 2;
constexpr BYTE kLastOutput = kOutputCount - 1;
// The preset whose last output block ends a read of all stored presets.
constexpr BYTE kLastPresetOfAllPresets = 10;
constexpr BYTE kLastEffectGroup = kFirstEffectGroup + kEffectGroupCount - 1;

// Where a reply's bytes go and what follows the copy. A null clamp or a message of 0 means that
// the step is left out.
struct BlockTarget {
    std::span<BYTE> bytes;
    void (*clamp)() = nullptr;  // limits the live image keeps after a recall
    UINT message = 0;
    WPARAM wParam = 0;
};

bool IsPresetMemory(const DataReply& reply) { return reply.item == PRESET_MEMORY_MARK; }

// A preset-memory reply of a stored preset goes to that preset; everything
// else (the live memory, a recalled preset) to the live image.
DeviceImage* ImageOf(const DataReply& reply)
{
    // Null when StoredPreset finds no such preset, so callers check the result. A marked reply
    // with preset 0 falls through to the live image.
    if (IsPresetMemory(reply) && reply.preset >= 1)
        return StoredPreset(reply.preset);
    return &g_liveImage;
}

std::optional<BlockTarget> InputTarget(const DataReply& reply)
{
    const bool mic = reply.blockType == BLOCK_MIC;
    // Any other index would address the neighbouring input's block.
    if (reply.channel != (mic ? kMicChannel : kMusicChannel))
        return std::nullopt;
    DeviceImage* image = ImageOf(reply);
    if (!image)
        return std::nullopt;
    BlockTarget target{BlockBytes(*image, reply.blockType, reply.channel)};
    // Only replies without the preset-memory mark get the gain limit; marked ones are kept as they
    // came.
    if (!IsPresetMemory(reply))
        target.clamp = mic ? ClampMicGain : ClampMusicGain;
    return target;
}

std::span<BYTE> EffectBytes(EffectBlock& block) { return {reinterpret_cast<BYTE*>(&block), sizeof(EffectBlock)}; }

std::optional<BlockTarget> EffectTarget(const DataReply& reply)
{
    // Without the mark the block lands in the live image whatever the preset byte says. That byte
    // only decides whether the owner is told: from kFirstEffectGroup up it is, and wParam names
    // the group.
    if (!IsPresetMemory(reply)) {
        BlockTarget target{EffectBytes(g_liveImage.effect)};
        if (reply.preset >= kFirstEffectGroup)
            target.message = WM_LINK_EFFECT_GROUP_RECEIVED;
        target.wParam = reply.preset;
        return target;
    }
    // Tested before ImageOf, because from here up the preset byte numbers an effect group and not
    // a stored preset.
    if (reply.preset >= kFirstEffectGroup) {
        EffectGroupRecord* group = StoredEffectGroup(reply.preset);
        if (!group)
            return std::nullopt;
        BlockTarget target{EffectBytes(group->effect)};
        // The groups before the last are stored without a message, so a read that runs through
        // them in order is announced once, at its end.
        if (reply.preset == kLastEffectGroup)
            target.message = WM_LINK_EFFECT_GROUPS_DONE;
        target.wParam = reply.preset;
        return target;
    }
    DeviceImage* image = ImageOf(reply);
    if (!image)
        return std::nullopt;
    BlockTarget target{EffectBytes(image->effect)};
    if (image == &g_liveImage)
        target.clamp = ClampEffectVolume;
    return target;
}

std::optional<BlockTarget> OutputTarget(const DataReply& reply)
{
    DeviceImage* image = ImageOf(reply);
    // The channel comes from the device, so it is checked against kOutputCount before BlockBytes
    // uses it to pick a block.
    if (!image || reply.channel >= kOutputCount)
        return std::nullopt;
    BlockTarget target{BlockBytes(*image, BLOCK_OUTPUT, reply.channel)};
    if (reply.channel != kLastOutput)
        return target;
    // The last output block ends a preset read.
    if (image == &g_liveImage)
        target.message = WM_LINK_PRESET_RECEIVED;
    else if (reply.preset == kLastPresetOfAllPresets)
        target.message = WM_LINK_ALL_PRESETS_RECEIVED;
    target.wParam = reply.preset;
    return target;
}

std::optional<BlockTarget> TargetOf(const DataReply& reply)
{
    switch (reply.blockType) {
    case BLOCK_MIC:
    case BLOCK_MUSIC:
        return InputTarget(reply);
    case BLOCK_EFFECT:
        return EffectTarget(reply);
    case BLOCK_OUTPUT:
        return OutputTarget(reply);
    default:
        return std::nullopt;
    }
}

}  // namespace

// Works out the target first and hands back the writing as a step, so nothing is changed here. The
// step is empty for an unknown block type, a channel or preset without a block, or a payload
// longer than its block. A shorter payload is accepted and overwrites only the start of the block.
ReplyStep ResolveBlockReply(const DataReply& reply, const ReplyWindows& windows)
{
    const std::optional<BlockTarget> target = TargetOf(reply);
    if (!target || target->bytes.empty() || reply.payload.size() > target->bytes.size())
        return {};
    return [target = *target, payload = reply.payload, owner = windows.owner] {
        // The order matters: the clamp works on the bytes just copied, and the message goes out
        // last, so that its receiver finds the block complete and limited.
        std::copy(payload.begin(), payload.end(), target.bytes.begin());
        if (target.clamp)
            target.clamp();
        if (target.message)
            PostMessage(owner, target.message, target.wParam, 0);
    };
}
