// The channel block of the output page: each handler reads its control and
// calls the setter of the current output or of its crossover. The page copies
// crossover edits to the link group itself; gain, polarity, limiter and mix
// levels reach the group through the record's own setters.

#include "editors/CrossoverRules.h"
#include "editors/EditorSelection.h"
#include "editors/OutputDlg.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "platform/ui/ButtonMessages.h"

// Hands the spin's position straight to the record method that set points to, on the current
// output.
void COutputDlg::SetFromSpin(CNumSpin& spin, OutputSetter set) { (m_output->*set)(spin.GetPos()); }

void COutputDlg::SetFromList(CComboBox& list, OutputSetter set)
{
    // Without a selection GetCurSel returns -1, and the record keeps its value. Otherwise the
    // item's position is itself the stored code.
    const int choice = list.GetCurSel();
    if (choice >= 0)
        (m_output->*set)(choice);
}

// Runs set on the current output's filter and then on the same band index of each linked output.
// The index comes from the current output's GetHPFIndex or GetLPFIndex.
template <class Set>
void COutputDlg::ApplyCrossover(int band, Set set)
{
    set(Band(band));
    ForEachCrossoverLinkedOutput(g_currentChannel, [&](CKTV_OutData& output) { set(*output.GetBand(band)); });
    Redraw(band);
}

void COutputDlg::ApplyCrossoverChoice(CComboBox& list, int band, FilterSetter set)
{
    const int choice = list.GetCurSel();
    if (choice >= 0)
        ApplyCrossover(band, [&](CFilter& filter) { (filter.*set)(choice, 1); });
}

// Expects freq to be the already limited value of asked. If 500 was asked and the limit gave 400,
// the spin is put back to 400 and 400 is what the current output and the linked ones receive.
void COutputDlg::ApplyCrossoverFreq(CNumSpin& spin, int asked, int freq, int band)
{
    if (freq != asked)
        spin.SetPos(freq);
    ApplyCrossover(band, [freq](CFilter& filter) { filter.SetFreq(freq, 1); });
}

void COutputDlg::OnHpfFamily()
{
    ApplyCrossoverChoice(m_block.HpfFamily(), m_output->GetHPFIndex(), &CFilter::SetFamily);
}

void COutputDlg::OnHpfSlope()
{
    ApplyCrossoverChoice(m_block.HpfSlope(), m_output->GetHPFIndex(), &CFilter::SetSlope);
}

void COutputDlg::OnLpfFamily()
{
    ApplyCrossoverChoice(m_block.LpfFamily(), m_output->GetLPFIndex(), &CFilter::SetFamily);
}

void COutputDlg::OnLpfSlope()
{
    ApplyCrossoverChoice(m_block.LpfSlope(), m_output->GetLPFIndex(), &CFilter::SetSlope);
}

void COutputDlg::OnHpfFreq()
{
    CNumSpin& spin = m_block.HpfFreqSpin();
    const int asked = spin.GetPos();
    // The high-pass is limited against the low-pass position on the page, and the limit also
    // depends on the channel.
    const int hpf = LimitHighPass(asked, m_block.LpfFreqSpin().GetPos(), g_currentChannel);
    ApplyCrossoverFreq(spin, asked, hpf, m_output->GetHPFIndex());
}

void COutputDlg::OnLpfFreq()
{
    CNumSpin& spin = m_block.LpfFreqSpin();
    const int asked = spin.GetPos();
    // The mirror case: the high-pass position limits the low-pass, here without regard to the
    // channel.
    const int lpf = LimitLowPass(asked, m_block.HpfFreqSpin().GetPos());
    ApplyCrossoverFreq(spin, asked, lpf, m_output->GetLPFIndex());
}

void COutputDlg::OnLimitThreshold() { SetFromSpin(m_block.ThresholdSpin(), &CKTV_OutData::SetLimitThreshold); }

void COutputDlg::OnLimitAttack() { SetFromSpin(m_block.AttackSpin(), &CKTV_OutData::SetLimitAttack); }

void COutputDlg::OnLimitRelease() { SetFromList(m_block.Release(), &CKTV_OutData::SetLimitRelease); }

void COutputDlg::OnGain()
{
    SetFromSpin(m_block.GainSpin(), &CKTV_OutData::SetGain);
    // Passes -1 instead of a band number, because the output gain belongs to no single band.
    Redraw(-1);
}

void COutputDlg::OnPolarity() { SetFromList(m_block.Polarity(), &CKTV_OutData::SetPolarity); }

void COutputDlg::OnMicMix() { SetFromSpin(m_block.MixSpin(0), &CKTV_OutData::SetMicMixLevel); }

void COutputDlg::OnMusicMix() { SetFromSpin(m_block.MixSpin(1), &CKTV_OutData::SetMusicMixLevel); }

void COutputDlg::OnEffectMix() { SetFromSpin(m_block.MixSpin(2), &CKTV_OutData::SetEffectMixLevel); }

// The record stores an off flag while the box shows on, so the value is inverted: a checked box
// gives on = 1, calls setOff with 0 and enables the level's edit.
void COutputDlg::ApplyMixSwitch(int input, OutputSetter setOff)
{
    const int on = m_block.MixSwitch(input).GetCheck() == BST_CHECKED;
    (m_output->*setOff)(!on);
    EnableMixEdit(input, on);
}

// The input number must match the setter: 0 goes with the microphone and 1 with music, the same
// numbering as MixSpin.
void COutputDlg::OnMicMixSwitch() { ApplyMixSwitch(0, &CKTV_OutData::SetMicMixOff); }

void COutputDlg::OnMusicMixSwitch() { ApplyMixSwitch(1, &CKTV_OutData::SetMusicMixOff); }
