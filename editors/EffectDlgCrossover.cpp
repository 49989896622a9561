// The effect page's crossover: the high-pass stays at or below the low-pass
// and the low-pass at or above the high-pass, whichever control moved.

#include <algorithm>

#include "editors/EffectDlg.h"
#include "model/Effect_Data.h"

int CEffectDlg::LimitCrossover(bool highPass, int freq)
{
    // The bottom of the high-pass fader's table (19.7 Hz) lies below its spin's range.
    if (highPass)
        return std::clamp(freq, kFxHpfLowest, std::max(kFxHpfLowest, m_lpfSpin.GetPos()));
    return std::max(freq, m_hpfSpin.GetPos());
}

void CEffectDlg::ApplyCrossoverFreq(bool highPass, bool fromFader)
{
    CNumSpin& spin = highPass ? m_hpfSpin : m_lpfSpin;
    CBitmapSlider& fader = highPass ? m_hpfFader : m_lpfFader;
    const int moved = fromFader ? fader.GetTableValue() : spin.GetPos();
    const int freq = LimitCrossover(highPass, moved);
    // The control that moved is corrected only when the limit held it back.
    if (fromFader || freq != moved)
        spin.SetPos(freq);
    if (!fromFader || freq != moved)
        fader.SetTableValue(freq);
    CFilter* filter = highPass ? m_effect->GetHPF() : m_effect->GetLPF();
    filter->SetFreq(freq, 1);
    Redraw(highPass ? kFxGraphHpf : kFxGraphLpf);
}

void CEffectDlg::ApplyCrossoverSlope(bool highPass)
{
    CFilter* filter = highPass ? m_effect->GetHPF() : m_effect->GetLPF();
    filter->SetSlope((highPass ? m_hpfSlope : m_lpfSlope).GetCurSel(), 1);
    Redraw(highPass ? kFxGraphHpf : kFxGraphLpf);
}
