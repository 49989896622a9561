#pragma once
// How the outputs' crossovers relate on the output page: the high-pass stays
// at or below the low-pass (on the subwoofer output CH6 also at or below
// 100 Hz), and a crossover edit is shared only among CH1..CH5 of a link
// group, since CH6 keeps the subwoofer's own crossover.

#include <algorithm>

#include "editors/LinkedOutputs.h"

constexpr int kSubwooferChannel = 5;  // CH6
constexpr int kSubwooferHighPassCeiling = 100;

constexpr int LimitHighPass(int hpf, int lpf, int channel)
{
    const int limited = std::min(hpf, lpf);
    return channel == kSubwooferChannel ? std::min(limited, kSubwooferHighPassCeiling) : limited;
}

constexpr int LimitLowPass(int lpf, int hpf) { return std::max(lpf, hpf); }

// The other outputs of the channel's group that take its crossover edits:
// none from CH6, and CH6 never.
template <class Apply>
void ForEachCrossoverLinkedOutput(int channel, Apply apply)
{
    if (channel == kSubwooferChannel)
        return;
    ForEachGroupMember(channel, [&](int j, CKTV_OutData& output) {
        if (j != channel && j != kSubwooferChannel)
            apply(output);
    });
}
