// The output record's archive form.

#include "model/KTV_OutData.h"

#include "platform/core/CArchive.h"

void CKTV_OutData::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // The order and width of these fields are the format. The GEQ flag, the mic-reduce
        // threshold and the off switches are not part of it.
        ar << m_name << m_mute << m_polarity << m_gain << m_delay << m_micReduce << m_micMix << m_musicMix
           << m_effectMix << m_mixRatio << m_limitAttack << m_limitThreshold << m_limitRelease
           << static_cast<unsigned>(m_allBypassed);
        m_eq.Serialize(ar);
        return;
    }
    // Everything is read before anything changes: a short archive throws
    // and leaves the record as it was.
    CString name;
    // Each local has the width of its member, since the archive reads as many bytes as the type
    // holds.
    BYTE mute, polarity, micMix, musicMix, effectMix, mixRatio, attack, release;
    WORD gain, delay, micReduce, threshold;
    unsigned allBypassed;
    ar >> name >> mute >> polarity >> gain >> delay >> micReduce >> micMix >> musicMix >> effectMix >> mixRatio >>
        attack >> threshold >> release >> allBypassed;
    const CModelLock lock;
    // The equaliser is the last read that can throw, so it comes before the first assignment.
    m_eq.Serialize(ar);
    m_name = name;
    m_mute = mute;
    m_polarity = polarity;
    m_gain = gain;
    // The off switches are derived from the values: a stored gain of 0 switches the gain off, 60
    // leaves it on.
    m_gainOff = gain == 0;
    m_delay = delay;
    m_micReduce = micReduce;
    m_micMix = micMix;
    m_micMixOff = micMix == 0;
    m_musicMix = musicMix;
    m_musicMixOff = musicMix == 0;
    m_effectMix = effectMix;
    m_effectMixOff = effectMix == 0;
    m_mixRatio = mixRatio;
    m_limitAttack = attack;
    m_limitThreshold = threshold;
    m_limitRelease = release;
    m_allBypassed = static_cast<int>(allBypassed);
}
