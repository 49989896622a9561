/*
 * Moves equaliser bands and crossover settings between a CKTVEQ set and the packed records of a
 * channel block.
 */
#include "model/ItemPacking.h"

#include <cstring>

#include "model/BlockLayouts.h"
#include "model/KTVEQ.h"

namespace {

void UnpackFilter(CFilter& filter, int freq, int family, int slope, int byUser)
{
    filter.SetFreq(freq, byUser);
    if (byUser) filter.SetSendFreq(freq);
    filter.SetFamily(family, byUser);
    filter.SetSlope(slope, byUser);
    // The ramp step has to come last, since it works towards the frequency set above it.
    filter.StepSendFreq(0);
}

}  // namespace

void PackBandRecord(BandRecord& record, CKTVEQ& eq, int index)
{
    // PackBand hands out a buffer that its next call overwrites, so the bytes are copied out at
    // once.
    std::memcpy(&record, eq.PackBand(index), sizeof(record));
}

void PackCrossover(CrossoverItem& item, const CKTVEQ& eq)
{
    const CFilter& hpf = *eq.GetHPF();
    const CFilter& lpf = *eq.GetLPF();
    item.hpfFreq = static_cast<std::uint16_t>(hpf.GetSendFreq());
    item.hpfFamily = hpf.GetFamilyByte();
    item.hpfSlope = hpf.GetSlopeByte();
    item.lpfFreq = static_cast<std::uint16_t>(lpf.GetSendFreq());
    item.lpfFamily = lpf.GetFamilyByte();
    item.lpfSlope = lpf.GetSlopeByte();
}

void UnpackCrossover(const CrossoverItem& item, CKTVEQ& eq, int byUser)
{
    UnpackFilter(*eq.GetHPF(), item.hpfFreq, item.hpfFamily, item.hpfSlope, byUser);
    UnpackFilter(*eq.GetLPF(), item.lpfFreq, item.lpfFamily, item.lpfSlope, byUser);
}
