#pragma once
// Distinct bytes for the blocks that the bulk transfers move, so that a
// byte-for-byte comparison shows which block went where. The crossovers stay
// within the limits that applying an image enforces, the delays within the
// range that a file may bring.

#include <cstring>

#include "model/DeviceImage.h"

inline void FillPattern(void* start, size_t count, unsigned seed)
{
    auto* bytes = static_cast<BYTE*>(start);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<BYTE>((i * 31u + seed * 97u + (i >> 8)) & 0xFF);
}

// A delay per seed and place, within 0 .. 960.
inline WORD PatternDelay(unsigned seed, unsigned place) { return static_cast<WORD>((seed * 37u + place * 101u) % 961u); }

inline void FillBlocks(DeviceImage& image, unsigned seed)
{
    FillPattern(&image.music, sizeof image.music, seed);
    for (int ch = 0; ch < kOutputCount; ++ch) {
        OutputBlock& out = image.outputs[ch];
        FillPattern(&out, sizeof out, seed * 7u + static_cast<unsigned>(ch) + 1u);
        out.xover.hpfFreq = static_cast<WORD>(100 + ch);
        out.xover.lpfFreq = static_cast<WORD>(10000 + seed);
        out.basic.delay = PatternDelay(seed, static_cast<unsigned>(ch));
    }
    for (int i = 0; i < kNameFieldSize - 1; ++i)
        image.presetName[i] = static_cast<BYTE>('A' + (seed + static_cast<unsigned>(i)) % 26);
    image.presetName[kNameFieldSize - 1] = 0;
}

inline bool SameBlocks(const DeviceImage& a, const DeviceImage& b)
{
    return std::memcmp(&a.music, &b.music, sizeof a.music) == 0 &&
           std::memcmp(a.outputs, b.outputs, sizeof a.outputs) == 0;
}
