/*
 * Handles the editing of an output channel: setters, their spread over a link group, start values
 * and copying. A setter stores its value, marks a pending flag and, for the linked settings, calls
 * a Share method; that goes through ForEachLinked, which runs an ApplyLinked method on the other
 * outputs of the group. The ApplyLinked methods mark but do not share, so a change goes round once
 * and ends. Group membership and the pointers to the outputs come from global tables indexed by
 * channel.
 */
#include "model/KTV_OutData.h"

#include <cassert>

#include "model/DeviceFrame.h"
#include "model/LinkGroups.h"

IMPLEMENT_SERIAL(CKTV_OutData, CChannelRecord, 1)

namespace {

constexpr ChannelLayout kOutputLayout{BLOCK_OUTPUT, OUT_ITEM_XOVER, OUT_ITEM_XOVER};

}  // namespace

CKTV_OutData::CKTV_OutData() : CChannelRecord(kOutputLayout, 0, 0, 0) {}

template <typename Apply>
void CKTV_OutData::ForEachLinked(Apply apply) const
{
    const int channel = GetChannelIndex();
    const int group = g_linkGroup[static_cast<size_t>(channel)];
    // With outputs 0, 2 and 4 in one group, a change on 2 reaches 0 and 4; empty table entries are
    // passed over.
    for (int i = 0; i < kOutputCount; ++i) {
        CKTV_OutData* other = g_outputRecords[static_cast<size_t>(i)];
        if (i != channel && other && other != this && g_linkGroup[static_cast<size_t>(i)] == group) apply(*other);
    }
}

void CKTV_OutData::ShareBasic()
{
    ForEachLinked([this](CKTV_OutData& other) { other.ApplyLinkedBasic(*this); });
}

void CKTV_OutData::ShareLimiter()
{
    ForEachLinked([this](CKTV_OutData& other) {
        // All three limiter values go along whichever one changed, so the receivers end up with
        // the same limiter.
        other.ApplyLinkedLimiter(m_limitThreshold, m_limitAttack, m_limitRelease);
    });
}

void CKTV_OutData::ShareMix()
{
    ForEachLinked([this](CKTV_OutData& other) { other.ApplyLinkedMix(m_micMix, m_musicMix, m_effectMix); });
}

void CKTV_OutData::SpreadGEQMode()
{
    // Only the equaliser bands take the flag, not the two crossovers behind them.
    for (int k = 0; k < EqBandCount(); ++k) m_eq.GetFilter(k)->SetGEQMode(m_geq);
}

void CKTV_OutData::SetName(const CString& name) { StoreAndMark(m_name, name, m_namePending); }

void CKTV_OutData::SetGain(int code)
{
    {
        const CModelLock lock;
        m_gain = static_cast<WORD>(code);
        m_gainOff = m_gain == 0;
        MarkPending(m_basicPending);
    }
    // The lock has ended by now; each receiver takes it for itself while it stores.
    ShareBasic();
}

void CKTV_OutData::SetDelay(int code) { StoreAndMark(m_delay, code, m_basicPending); }

void CKTV_OutData::SetMute(int mute) { StoreAndMark(m_mute, mute, m_basicPending); }

void CKTV_OutData::SetPolarity(int polarity)
{
    StoreAndMark(m_polarity, polarity, m_basicPending);
    ShareBasic();
}

void CKTV_OutData::SetGEQMode(int geq)
{
    {
        const CModelLock lock;
        // The flag and its copies in the bands change under one lock, so that no other holder of
        // the lock sees them differ.
        m_geq = static_cast<BYTE>(geq);
        SpreadGEQMode();
        MarkPending(m_basicPending);
    }
    ShareBasic();
}

void CKTV_OutData::SetLimitThreshold(int code)
{
    StoreAndMark(m_limitThreshold, code, m_limiterPending);
    ShareLimiter();
}

void CKTV_OutData::SetLimitAttack(int code)
{
    StoreAndMark(m_limitAttack, code, m_limiterPending);
    ShareLimiter();
}

void CKTV_OutData::SetLimitRelease(int index)
{
    StoreAndMark(m_limitRelease, index, m_limiterPending);
    ShareLimiter();
}

void CKTV_OutData::SetMicMixLevel(int level)
{
    StoreAndMark(m_micMix, level, m_mixPending);
    ShareMix();
}

void CKTV_OutData::SetMusicMixLevel(int level)
{
    StoreAndMark(m_musicMix, level, m_mixPending);
    ShareMix();
}

void CKTV_OutData::SetEffectMixLevel(int level)
{
    StoreAndMark(m_effectMix, level, m_mixPending);
    ShareMix();
}

void CKTV_OutData::SwitchMix(int& off, BYTE& level, int newOff)
{
    const CModelLock lock;
    off = newOff;
    // The former level is not kept: 50 goes to 0 when switched off and comes back as 1.
    level = newOff ? 0 : 1;
    MarkPending(m_mixPending);
}

void CKTV_OutData::SetMicMixOff(int off) { SwitchMix(m_micMixOff, m_micMix, off); }

void CKTV_OutData::SetMusicMixOff(int off) { SwitchMix(m_musicMixOff, m_musicMix, off); }

void CKTV_OutData::SetEffectMixOff(int off) { StoreAndMark(m_effectMixOff, off, m_mixPending); }

// Mute and delay stay the receiver's own.
void CKTV_OutData::ApplyLinkedBasic(const CKTV_OutData& source)
{
    const CModelLock lock;
    m_polarity = source.m_polarity;
    m_gain = source.m_gain;
    m_gainOff = m_gain == 0;
    // The bands are touched only when the flag really changes.
    if (m_geq != source.m_geq) {
        m_geq = source.m_geq;
        SpreadGEQMode();
    }
    m_micReduceThreshold = source.m_micReduceThreshold;
    MarkPending(m_basicPending);
}

void CKTV_OutData::ApplyLinkedLimiter(int threshold, int attack, int release)
{
    const CModelLock lock;
    m_limitThreshold = static_cast<WORD>(threshold);
    m_limitAttack = static_cast<BYTE>(attack);
    m_limitRelease = static_cast<BYTE>(release);
    MarkPending(m_limiterPending);
}

void CKTV_OutData::ApplyLinkedMix(int micLevel, int musicLevel, int effectLevel)
{
    const CModelLock lock;
    m_micMix = static_cast<BYTE>(micLevel);
    m_musicMix = static_cast<BYTE>(musicLevel);
    m_effectMix = static_cast<BYTE>(effectLevel);
    MarkPending(m_mixPending);
}

void CKTV_OutData::SetAllDirty(int pending)
{
    const CModelLock lock;
    m_mixPending = pending;
    m_basicPending = pending;
    m_limiterPending = pending;
    StepAllFilters(pending);
}

void CKTV_OutData::SetupEQ(int lastBand, int xoverItem, int channelKind, int hpfFreq, int lpfFreq)
{
    m_eq.BuildOutputSet(lastBand, xoverItem, channelKind, hpfFreq, lpfFreq);
}

void CKTV_OutData::SetChannelIndex(int channel)
{
    // A refused index leaves the mix untouched.
    if (!SetBlockChannel(channel)) return;
    // Channel 3 gets the music and channel 4 the microphone; the other input's switch and level
    // are not changed.
    if (channel % 2) {
        m_musicMixOff = 0;
        m_musicMix = 1;
    } else {
        m_micMixOff = 0;
        m_micMix = 1;
    }
}

int CKTV_OutData::GetHPFIndex() const
{
    assert(m_eq.GetFilter(GetBandCount() - 2)->GetType() == FILTER_HPF);
    // GetBandCount covers the crossovers as well: 33 filters give index 31.
    return GetBandCount() - 2;
}

int CKTV_OutData::GetLPFIndex() const
{
    assert(m_eq.GetFilter(GetBandCount() - 1)->GetType() == FILTER_LPF);
    return GetBandCount() - 1;
}

void CKTV_OutData::RecalcCurve()
{
    m_zeroLine = m_curve.ZeroRow();
    m_eq.RecalcCurve();
    // The rows are taken after the set has summed them, otherwise the previous curve would be
    // kept.
    m_curve.TakeRows(m_eq);
}

void CKTV_OutData::CopyFrom(const CKTV_OutData& other)
{
    // The whole-car link copies its reference onto itself: that must change
    // nothing, not even a crossover's send frequency that is still ramping.
    if (&other == this)
        return;
    {
        const CModelLock lock;
        m_eq.CopyFrom(other.m_eq);
        m_polarity = other.m_polarity;
        m_gain = other.m_gain;
        m_gainOff = m_gain == 0;
        m_geq = other.m_geq;
        // The flag goes into the bands after the filters are copied, so that it holds over
        // whatever the copy brought.
        SpreadGEQMode();
        m_micReduce = other.m_micReduce;
        m_micReduceThreshold = other.m_micReduceThreshold;
        m_limitThreshold = other.m_limitThreshold;
        m_limitAttack = other.m_limitAttack;
        m_limitRelease = other.m_limitRelease;
    }
    // The copied filters change the response, so the curve is brought up to date once the lock is
    // released.
    RecalcCurve();
}

void CKTV_OutData::CopyAll(const CKTV_OutData& other)
{
    const CModelLock lock;
    m_name = other.m_name;
    m_mute = other.m_mute;
    m_polarity = other.m_polarity;
    m_gain = other.m_gain;
    // The gain switch is taken over as it stands here, not derived from the gain as in CopyFrom.
    m_gainOff = other.m_gainOff;
    m_delay = other.m_delay;
    m_micReduce = other.m_micReduce;
    m_micReduceThreshold = other.m_micReduceThreshold;
    m_limitThreshold = other.m_limitThreshold;
    m_limitAttack = other.m_limitAttack;
    m_limitRelease = other.m_limitRelease;
    m_micMix = other.m_micMix;
    m_musicMix = other.m_musicMix;
    m_effectMix = other.m_effectMix;
    m_micMixOff = other.m_micMixOff;
    m_musicMixOff = other.m_musicMixOff;
    m_effectMixOff = other.m_effectMixOff;
    m_mixRatio = other.m_mixRatio;
    // The filters are copied only if both sets hold the same number; the curve is not recalculated
    // here.
    m_eq.CopyFrom(other.m_eq);
}
