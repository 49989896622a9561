#include "model/BlockAddress.h"

#include "model/DeviceFrame.h"

namespace {

std::span<BYTE> Bytes(void* block, size_t size) { return {static_cast<BYTE*>(block), size}; }

std::span<BYTE> InputBlockAt(DeviceImage& image, int base, int channel)
{
    const long offset = base + static_cast<long>(sizeof(InputBlock)) * channel;
    if (offset == static_cast<long>(offsetof(DeviceImage, mic)))
        return Bytes(&image.mic, sizeof(InputBlock));
    if (offset == static_cast<long>(offsetof(DeviceImage, music)))
        return Bytes(&image.music, sizeof(InputBlock));
    return {};
}

}  // namespace

std::span<BYTE> BlockBytes(DeviceImage& image, int blockType, int channel)
{
    switch (blockType) {
    case BLOCK_MIC:
        return InputBlockAt(image, kMicBlockBase, channel);
    case BLOCK_MUSIC:
        return InputBlockAt(image, kMusicBlockBase, channel);
    case BLOCK_EFFECT:
        return Bytes(&image.effect, sizeof(EffectBlock));
    case BLOCK_OUTPUT:
        if (channel < 0 || channel >= kOutputCount)
            return {};
        return Bytes(&image.outputs[channel], sizeof(OutputBlock));
    default:
        return {};
    }
}
