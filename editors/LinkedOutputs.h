#pragma once
// The members of an output's link group, as the editor pages copy values.

#include "model/BlockLayouts.h"
#include "model/KTV_OutData.h"
#include "model/Filter.h"
#include "model/LinkGroups.h"

// Every output of the channel's group, the channel itself included, in
// ascending order.
template <class Apply>
void ForEachGroupMember(int channel, Apply apply)
{
    for (int j = 0; j < kOutputCount; ++j) {
        CKTV_OutData* output = g_outputRecords[static_cast<size_t>(j)];
        if (output && g_linkGroup[static_cast<size_t>(j)] == g_linkGroup[static_cast<size_t>(channel)])
            apply(j, *output);
    }
}

// The other members only: what a page copies an edit to.
template <class Apply>
void ForEachLinkedOutput(int channel, Apply apply)
{
    ForEachGroupMember(channel, [&](int j, CKTV_OutData& output) {
        if (j != channel)
            apply(output);
    });
}

// The same filter setter on band `band` of every other member: what the
// band pages copy a band edit to.
template <class Set>
void CopyBandToLinkGroup(int channel, int band, Set set)
{
    ForEachLinkedOutput(channel, [&](CKTV_OutData& output) { set(*output.GetBand(band)); });
}

// A band as the graph left it, copied to every other member: frequency and
// bandwidth, and the gain only while the band is on (a bypassed band reports
// 0 dB, which would wipe the group's gain).
inline void CopyRefreshedBandToLinkGroup(int channel, int band, const CFilter& filter)
{
    const int freq = filter.GetFreq();
    const int width = filter.GetBandwidthIndex();
    const int gainIndex = filter.GetGainIndex();
    const int bypassed = filter.IsBypassed();
    CopyBandToLinkGroup(channel, band, [&](CFilter& linked) {
        linked.SetFreq(freq, 1);
        linked.SetBandwidthIndex(width);
        if (!bypassed)
            linked.SetGainIndex(gainIndex);
    });
}
