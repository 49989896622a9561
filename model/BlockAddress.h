#pragma once
// Where the block that a frame addresses (block type and channel byte) lies in an image.

#include <span>

#include "model/BlockLayouts.h"
#include "platform/core/WinTypes.h"

// The whole block: an input block (microphone channels counted from the
// microphone block, music channels from 72 bytes into the image), the effect
// block (any channel) or output block `channel`. Empty when the type is no
// block type or the channel addresses no block of its type.
std::span<BYTE> BlockBytes(DeviceImage& image, int blockType, int channel);
