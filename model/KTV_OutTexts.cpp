// The output record's report texts.

#include "model/KTV_OutData.h"

#include "model/RecordTexts.h"
#include "model/SessionFlags.h"

namespace {

// Samples at 48 kHz per millisecond.
constexpr double kDelaySamplesPerMs = 48.0;

// The off flag wins over the level, so a level that is kept while off still reads 0%.
CString MixText(int off, int level) { return off ? CString("0%") : PercentText(level); }

}  // namespace

// The code is offset by 60, so 60 is formatted as 0 and 45 as -15; with the off flag set the code
// is not looked at.
CString CKTV_OutData::GetGainText() const { return m_gainOff ? CString("-60.0dB") : DecibelText(m_gain - 60); }

CString CKTV_OutData::GetPolarityText() const { return PolarityText(m_polarity); }

CString CKTV_OutData::GetMuteText() const { return OnOffText(m_mute); }

// 480 samples read as 10.0ms.
CString CKTV_OutData::GetDelayText() const { return CString::Formatted("%0.1fms", m_delay / kDelaySamplesPerMs); }

CString CKTV_OutData::GetLimitThresholdText() const
{
    // Steps of a tenth up from -30: 0 gives -30.0dBu, 300 gives 0.0dBu.
    return CString::Formatted("%0.1fdBu", GetLimitThreshold() * 0.1 - 30);
}

CString CKTV_OutData::GetLimitAttackText() const
{
    // Two scales that meet: codes 0 to 6 give 0.3ms to 0.9ms in tenths, and 7 goes on with 1ms in
    // whole steps.
    if (m_limitAttack > 6) return CString::Formatted("%dms", m_limitAttack - 6);
    return CString::Formatted("%0.1fms", (m_limitAttack + 3) * 0.1);
}

CString CKTV_OutData::GetLimitReleaseText() const
{
    static const char* const kTexts[] = {"Atk * 2", "Atk * 4", "Atk * 6", "Atk * 8", "Atk * 16", "Atk * 32"};
    // An index of 6 or more gives an empty text instead of a read past the table.
    return m_limitRelease < std::size(kTexts) ? CString(kTexts[m_limitRelease]) : CString();
}

CString CKTV_OutData::GetMicMixText() const { return MixText(m_micMixOff, m_micMix); }

CString CKTV_OutData::GetMusicMixText() const { return MixText(m_musicMixOff, m_musicMix); }

CString CKTV_OutData::GetEffectMixText() const { return MixText(m_effectMixOff, m_effectMix); }

CString CKTV_OutData::GetMicReduceText() const
{
    // Code 80, which would otherwise be formatted as 0, stands for no reduction.
    if (m_micReduce == 80) return g_langChinese ? "关闭" : "OFF";
    return DecibelText(m_micReduce - 80);
}

CString CKTV_OutData::GetMicReduceThresholdText() const { return DecibelText(m_micReduceThreshold - 80); }

CString CKTV_OutData::GetMixRatioText() const
{
    return CString::Formatted("%d%%:%d%%", m_mixRatio, 100 - m_mixRatio);
}

CString CKTV_OutData::GetMicMixOnText() const { return m_micMix ? "ON" : "OFF"; }

CString CKTV_OutData::GetMusicMixOnText() const { return m_musicMix ? "ON" : "OFF"; }
