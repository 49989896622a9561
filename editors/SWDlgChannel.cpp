// The subwoofer page's channel controls: each handler reads its control and
// calls the output record's setter; the crossover handlers keep the
// high-pass at or below 100 Hz and the low-pass.

#include "editors/CrossoverRules.h"
#include "editors/SWDlg.h"
#include "editors/SubwooferValues.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "platform/ui/ButtonMessages.h"

// The spec holds a pointer to the record's setter, so the value handlers differ just in their
// index. LoadChannel takes the getter from the same spec.
void CSWDlg::ApplyValue(int value)
{
    (m_output->*SubwooferValueSpecOf(value).set)(ValueSpin(value).GetPos());
}

void CSWDlg::OnLimitRelease()
{
    const int choice = List(IDC_SW_RELEASE).GetCurSel();
    if (choice >= 0)
        m_output->SetLimitRelease(choice);
}

void CSWDlg::OnPolarity()
{
    const int choice = List(IDC_SW_POLARITY).GetCurSel();
    if (choice >= 0)
        m_output->SetPolarity(choice);
}

void CSWDlg::OnPolarityButton()
{
    // Toggles what the record holds, not what the button shows: 0 gives 1, a nonzero value gives
    // 0.
    const int polarity = m_output->GetPolarity() ? 0 : 1;
    m_output->SetPolarity(polarity);
    m_polarityButton.SetCheck(polarity);
}

void CSWDlg::EnableMixEdit(int input, int enable)
{
    // SW_MIC_MIX, SW_MUSIC_MIX and SW_EFFECT_MIX follow one another in the enum, so input 1
    // reaches the music field.
    ValueEdit(SW_MIC_MIX + input).EnableWindow(enable);
    ValueSpin(SW_MIC_MIX + input).EnableWindow(enable);
}

void CSWDlg::ApplyMixSwitch(int input)
{
    const int on = MixSwitch(input).GetCheck() == BST_CHECKED;
    // The record keeps an off flag, the opposite of the box. The edit and spin take on directly,
    // so an input that is off cannot be adjusted.
    SetMixOff(*m_output, input, !on);
    EnableMixEdit(input, on);
}

void CSWDlg::ShowMixSwitch(int input, int off)
{
    MixSwitch(input).SetCheck(off ? BST_UNCHECKED : BST_CHECKED);
    EnableMixEdit(input, !off);
}

void CSWDlg::ApplyCrossoverChoice(bool highPass, bool family)
{
    const int id = highPass ? (family ? IDC_SW_HPF_FAMILY : IDC_SW_HPF_SLOPE)
                            : (family ? IDC_SW_LPF_FAMILY : IDC_SW_LPF_SLOPE);
    const int choice = List(id).GetCurSel();
    if (choice < 0)
        return;
    CFilter& filter = highPass ? *m_output->GetHPF() : *m_output->GetLPF();
    // The family goes in as chosen, but a slope item has a meaning only together with the filter's
    // current mode and is converted first.
    if (family)
        filter.SetFamily(choice, 1);
    else
        filter.SetSlope(SlopeOfItem(choice, filter.GetFilterMode()), 1);
    Redraw(highPass ? kSwGraphHpf : kSwGraphLpf);
}

void CSWDlg::ApplyCrossoverFreq(bool highPass, int freq)
{
    CNumSpin& spin = highPass ? m_hpfSpin : m_lpfSpin;
    // The caller may have limited the frequency, so it is put back into the spin as well as
    // stored; field and record then agree.
    spin.SetPos(freq);
    (highPass ? m_output->GetHPF() : m_output->GetLPF())->SetFreq(freq, 1);
    Redraw(highPass ? kSwGraphHpf : kSwGraphLpf);
}

void CSWDlg::OnHpfFreq()
{
    // The low-pass spin supplies the other bound, so both spins must already show the loaded
    // record.
    ApplyCrossoverFreq(true, LimitHighPass(m_hpfSpin.GetPos(), m_lpfSpin.GetPos(), kSubwooferChannel));
}

void CSWDlg::OnLpfFreq() { ApplyCrossoverFreq(false, LimitLowPass(m_lpfSpin.GetPos(), m_hpfSpin.GetPos())); }
