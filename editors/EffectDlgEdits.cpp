// The effect page's edits: echo and reverb parameters and the equaliser
// bands. Each reads the control that moved, mirrors the companion control
// and calls the effect record's setter; band edits redraw the graph.

#include "editors/EffectDlg.h"
#include "model/Effect_Data.h"

// One body serves the nine parameters: the spec holds a member pointer to the setter, called on
// the effect record with the value taken from the spin.
void CEffectDlg::ApplyParam(int param)
{
    EffectParamRow& row = Row(param);
    (m_effect->*EffectParamSpecOf(param).set)(TakeSpinValue(row.spin, row.fader));
}

void CEffectDlg::ApplyParamFader(int param)
{
    EffectParamRow& row = Row(param);
    (m_effect->*EffectParamSpecOf(param).set)(TakeFaderValue(row.fader, row.spin));
}

// Needs m_effect set and a band of 0 to 2; the crossover filters are reached through GetHPF and
// GetLPF instead.
CFilter& CEffectDlg::Band(int band) const { return *m_effect->GetBand(band); }

void CEffectDlg::ApplyBandFreq(int band)
{
    Band(band).SetFreq(Column(band).freqSpin.GetPos(), 1);
    Redraw(band);
}

void CEffectDlg::ApplyWidthIndex(int band, bool fromQ)
{
    Band(band).SetBandwidthIndex(Column(band).TakeWidthIndex(fromQ));
    Redraw(band);
}

void CEffectDlg::ApplyBandWidth(int band) { ApplyWidthIndex(band, false); }

void CEffectDlg::ApplyBandQ(int band) { ApplyWidthIndex(band, true); }

void CEffectDlg::ApplyBandGain(int band)
{
    EffectBandColumn& column = Column(band);
    column.ApplyGain(Band(band), TakeSpinValue(column.gainSpin, column.fader));
    // Comes after ApplyGain, because the bypass-all box is read back from the record and has to
    // reflect the new gain.
    RefreshAllBypassState();
    Redraw(band);
}

void CEffectDlg::ApplySliderGain(int band)
{
    EffectBandColumn& column = Column(band);
    const std::optional<int> gainIndex = column.TakeFaderGain(Band(band));
    // With no gain returned, the rest of the update is skipped: no ApplyGain, no check of the
    // bypass-all box and no redraw.
    if (!gainIndex)
        return;
    column.ApplyGain(Band(band), *gainIndex);
    RefreshAllBypassState();
    Redraw(band);
}

void CEffectDlg::ToggleBandBypass(int band)
{
    EffectBandColumn& column = Column(band);
    column.ApplyBandOff(Band(band), column.bypass.GetCheck() == BST_CHECKED);
    RefreshAllBypassState();
    Redraw(band);
}

void CEffectDlg::ShowBandBypass(int bypassed, int band) { Column(band).ShowBypass(bypassed); }

void CEffectDlg::RefreshAllBypassState()
{
    const int all = m_effect->IsAllBypassed();
    // Written only on a difference, so an unchanged box isn't set again at each fader step.
    if ((m_allBypass.GetCheck() == BST_CHECKED) != (all != 0))
        m_allBypass.SetCheck(all ? BST_CHECKED : BST_UNCHECKED);
}

LRESULT CEffectDlg::OnSliderMoving(WPARAM wParam, LPARAM)
{
    // wParam carries the fader's id: 6041 is band 1, 1697 the high-pass, 1785 the echo level. An
    // unknown id matches no branch and still returns 1.
    const int id = static_cast<int>(wParam);
    if (InFxRow(id, IDC_FX_BAND_FADER))
        ApplySliderGain(id - IDC_FX_BAND_FADER);
    else if (id == IDC_FX_HPF_FADER)
        ApplyHpfSlider();
    else if (id == IDC_FX_LPF_FADER)
        ApplyLpfSlider();
    else if (const int param = EffectParamOfFader(id); param >= 0)
        ApplyParamFader(param);
    return 1;
}

// The release takes the same path, so the end position is applied like a step of the drag.
LRESULT CEffectDlg::OnSliderMoved(WPARAM wParam, LPARAM lParam) { return OnSliderMoving(wParam, lParam); }
