/*
 * Holds the parts both inputs share: setters that store a value and mark its group as pending, and
 * the curve shifted by the input's gain. Drawing starts from the equaliser set's rows, which
 * TakeShiftedRows copies into m_curve with an offset.
 */
#include "model/InputRecord.h"

#include "model/ValueConversions.h"

IMPLEMENT_DYNAMIC(CInputRecord, CChannelRecord)

namespace {

// The input's gain code that leaves its curve where the set puts it.
constexpr int kCurveGainCentre = 40;

}  // namespace

CInputRecord::CInputRecord(BYTE blockType, int channel, int gain, COLORREF color, ARGB colorARGB)
    : CChannelRecord({blockType, IN_ITEM_XOVER, IN_ITEM_XOVER}, channel, color, colorARGB), m_gain(gain)
{
}

void CInputRecord::SetSwitch(int on) { StoreAndMark(m_switch, on, m_basicPending); }
void CInputRecord::SetPolarity(int polarity) { StoreAndMark(m_polarity, polarity, m_basicPending); }
void CInputRecord::SetDelay(int code) { StoreAndMark(m_delay, code, m_basicPending); }
void CInputRecord::SetNoiseGate(int code) { StoreAndMark(m_noiseGate, code, m_gatePending); }
void CInputRecord::SetLimiterByte2(int value) { StoreAndMark(m_limiterByte2, value, m_limiterPending); }
void CInputRecord::SetLimiterByte3(int value) { StoreAndMark(m_limiterByte3, value, m_limiterPending); }

// The lock covers all four flags and the filter step, so other holders of the lock never see them
// half set.
void CInputRecord::SetAllDirty(int pending)
{
    const CModelLock lock;
    m_basicPending = pending;
    m_namePending = pending;
    m_gatePending = pending;
    m_limiterPending = pending;
    StepAllFilters(pending);
}

void CInputRecord::TakeShiftedRows()
{
    // Gain 40 lands on the 0 dB row and gain 46 on the 6 dB row. Subtracting the curve's zero row
    // leaves the shift in pixels.
    m_gainOffset = GainToY(m_gain - kCurveGainCentre, m_curve.GetHeight()) + kPlotTop;
    m_curve.TakeRows(m_eq, m_gainOffset - m_curve.ZeroRow());
}

void CInputRecord::RecalcCurve()
{
    // The set has to be recalculated first, or the old rows would be copied.
    m_eq.RecalcCurve();
    TakeShiftedRows();
}

void CInputRecord::ShowFilterCurve(int index)
{
    m_eq.ShowFilterCurve(index);
    TakeShiftedRows();
}
