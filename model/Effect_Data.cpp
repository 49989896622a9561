/*
 * Keeps the effect block's settings and notes which of them still have to reach the device.
 * Setters store a value and raise one of three pending flags (name, echo, reverb), so one flag
 * stands for a whole group of fields. The filters have pending flags of their own, which are
 * stepped together with those three in SetAllDirty. The response curve is derived data, rebuilt
 * from the filter set.
 */
#include "model/Effect_Data.h"

#include "model/DeviceFrame.h"
#include "model/RecordArchive.h"

IMPLEMENT_SERIAL(CEffect_Data, CChannelRecord, 1)

namespace {

// The crossover sits in item 15 of the block; its frame is addressed as item 8.
constexpr ChannelLayout kEffectLayout{BLOCK_EFFECT, 15, 8};

}  // namespace

CEffect_Data::CEffect_Data() : CChannelRecord(kEffectLayout, 0, RGB(255, 0, 0), g_colorEffect)
{
    m_eq.BuildEffectSet(2, 8, 20000);
}

void CEffect_Data::SetName(const CString& name) { StoreAndMark(m_name, name, m_namePending); }
// The five echo setters share one flag because WriteEcho writes all five bytes together; there is
// no way to mark a single echo value.
void CEffect_Data::SetEchoSpace(int space) { StoreAndMark(m_echoSpace, space, m_echoPending); }
void CEffect_Data::SetEchoDelay(int delay) { StoreAndMark(m_echoDelay, delay, m_echoPending); }
void CEffect_Data::SetEchoLevel(int level) { StoreAndMark(m_echoLevel, level, m_echoPending); }
void CEffect_Data::SetEchoRepeat(int repeat) { StoreAndMark(m_echoRepeat, repeat, m_echoPending); }
void CEffect_Data::SetEchoLoRatio(int ratio) { StoreAndMark(m_echoLoRatio, ratio, m_echoPending); }
void CEffect_Data::SetReverbTime(int time) { StoreAndMark(m_reverbTime, time, m_reverbPending); }
void CEffect_Data::SetReverbLevel(int level) { StoreAndMark(m_reverbLevel, level, m_reverbPending); }
void CEffect_Data::SetReverbLoRatio(int ratio) { StoreAndMark(m_reverbLoRatio, ratio, m_reverbPending); }
void CEffect_Data::SetReverbPreDelay(int ms) { StoreAndMark(m_reverbPreDelay, ms, m_reverbPending); }
// The volume raises the reverb flag because its byte is written by WriteReverb, as is byte 4
// below.
void CEffect_Data::SetEffectVolume(int volume) { StoreAndMark(m_effectVolume, volume, m_reverbPending); }
void CEffect_Data::SetReverbByte4(int value) { StoreAndMark(m_reverbByte4, value, m_reverbPending); }

void CEffect_Data::SetAllDirty(int pending)
{
    const CModelLock lock;
    m_namePending = pending;
    m_echoPending = pending;
    m_reverbPending = pending;
    // Passing 0 need not clear the filters: one whose send frequency still differs from its
    // frequency takes a step and stays pending, and only a later call gives it the passed value.
    StepAllFilters(pending);
}

void CEffect_Data::RecalcCurve()
{
    // The set has to be recalculated first, since m_curve takes its rows from it; the other way
    // round the graph would lag one change behind.
    m_eq.RecalcCurve();
    m_curve.TakeRows(m_eq);
}

// reverbByte4, the item numbers, the channel, the colours and the pending
// flags are not part of the archive.
void CEffect_Data::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    SerializeNameValuesAndSet(ar, m_name,
                              std::array{&m_echoSpace, &m_echoDelay, &m_echoLevel, &m_echoRepeat, &m_echoLoRatio,
                                         &m_reverbTime, &m_reverbLevel, &m_reverbLoRatio, &m_effectVolume,
                                         &m_reverbPreDelay, &m_allBypassed},
                              m_eq);
}
