// The effect record's report texts.

#include "model/Effect_Data.h"

#include "model/RecordTexts.h"

namespace {

// One scale carries both sides: the distance from 100 is the percentage, and the side of 100 gives
// the direction.
constexpr int kEchoCentre = 100;
constexpr int kEchoLeftEnd = 195;

CString NumberText(int value) { return CString::Formatted("%d", value); }

CString MillisecondsText(int ms) { return CString::Formatted("%dms", ms); }

}  // namespace

CString CEffect_Data::GetEchoSpaceText() const
{
    // Below the centre the scale runs backwards: 20 gives R_ with 80 percent and 0 gives R_ with
    // 100, while 150 gives L_ with 50.
    if (m_echoSpace >= 0 && m_echoSpace < kEchoCentre) return "R_" + PercentText(kEchoCentre - m_echoSpace);
    if (m_echoSpace == kEchoCentre) return "OFF";
    if (m_echoSpace > kEchoCentre && m_echoSpace <= kEchoLeftEnd) return "L_" + PercentText(m_echoSpace - kEchoCentre);
    // Values below 0 or above 195 give an empty text.
    return CString();
}

// The stored unit is 2 ms, so 84 reads "168ms"; the pre-delay below is already in milliseconds and
// is not scaled.
CString CEffect_Data::GetEchoDelayText() const { return MillisecondsText(m_echoDelay * 2); }
CString CEffect_Data::GetEchoLevelText() const { return PercentText(m_echoLevel); }
CString CEffect_Data::GetEchoRepeatText() const { return PercentText(m_echoRepeat); }
CString CEffect_Data::GetReverbLevelText() const { return PercentText(m_reverbLevel); }
CString CEffect_Data::GetEffectVolumeText() const { return PercentText(m_effectVolume); }
CString CEffect_Data::GetReverbByte4Text() const { return PercentText(m_reverbByte4); }
CString CEffect_Data::GetEchoLoRatioText() const { return NumberText(m_echoLoRatio); }
CString CEffect_Data::GetReverbLoRatioText() const { return NumberText(m_reverbLoRatio); }
// Tenths of a second: 18 reads "1.8s".
CString CEffect_Data::GetReverbTimeText() const { return CString::Formatted("%0.1fs", m_reverbTime * 0.1); }
CString CEffect_Data::GetReverbPreDelayText() const { return MillisecondsText(m_reverbPreDelay); }
