/*
 * XORs the buffer in place, block by block, the last block being cut to the remaining length.
 */
#include "presets/PresetScramble.h"

#include <algorithm>

void PresetScramble(BYTE* bytes, size_t length)
{
    for (size_t start = 0; start < length; start += kPresetScrambleBlock) {
        const size_t end = std::min(length, start + kPresetScrambleBlock);
        // The block length is a multiple of 256, so restarting k leaves the pattern unbroken.
        for (size_t k = 0; k < end - start; ++k)
            bytes[start + k] ^= static_cast<BYTE>(k & 0xFF);
    }
}
