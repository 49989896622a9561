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

// The two-item slope lists ("12dB/Oct", "24dB/Oct"). A filter in mode 0
// counts its slopes 12, 18, 24 ... dB/Oct, so the second item is its slope 2;
// a filter in mode 1 has only these two.
constexpr int SlopeOfItem(int item, int filterMode) { return filterMode == 0 ? 2 * item : item; }

// The item that shows a filter's slope; a slope neither item names shows the
// nearer end.
constexpr int ItemOfSlope(int slope, int filterMode)
{
    return filterMode == 0 ? (slope >= 2 ? 1 : 0) : std::clamp(slope, 0, 1);
}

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

// The other members of the channel's group among CH1..CH5, whichever output
// the channel is: the compact page shares its high-pass with these.
template <class Apply>
void ForEachLinkedOutputBelowSubwoofer(int channel, Apply apply)
{
    ForEachGroupMember(channel, [&](int j, CKTV_OutData& output) {
        if (j != channel && j != kSubwooferChannel)
            apply(output);
    });
}
