// The input records' report texts.

#include "model/InputRecord.h"

#include "model/RecordTexts.h"
#include "model/ValueConversions.h"

CString CInputRecord::GetGainText() const { return CString::Formatted("%ddB", m_gain - 80); }

CString CInputRecord::GetPolarityText() const { return PolarityText(m_polarity); }

CString CInputRecord::GetSwitchText() const { return OnOffText(m_switch); }

// The delay is a count of samples at 48 kHz, as the editors set it.
CString CInputRecord::GetDelayText() const { return DelayStepsToText(m_delay); }

CString CInputRecord::GetThresholdText() const { return CString::Formatted("%0.1f", m_limitThreshold * 0.1 - 30); }

CString CInputRecord::GetNoiseGateText() const
{
    return m_noiseGate ? CString::Formatted("%0.1fdBu", m_noiseGate - 120.0) : CString("OFF");
}
