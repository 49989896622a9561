// The compact page's channel controls: each handler reads its control and
// calls the output record's setter; the high-pass handlers share the edit
// with the group's members among CH1..CH5.

#include "editors/CrossoverRules.h"
#include "editors/EditorSelection.h"
#include "editors/OutputValueField.h"
#include "editors/SLRCENDlg.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "platform/ui/ButtonMessages.h"

// One handler serves the value fields: the id is matched against each field's edit and spin, and
// the number is taken from the spin even when the edit sent the command. An id that matches no
// field changes nothing.
void CSLRCENDlg::OnValueCommand(UINT id)
{
    for (int v = 0; v < CP_VALUE_COUNT; ++v) {
        const OutputValueField& spec = CompactValueSpecOf(v);
        if (static_cast<int>(id) == spec.edit || static_cast<int>(id) == spec.spin)
            (m_output->*spec.set)(ValueSpin(v).GetPos());
    }
}

void CSLRCENDlg::OnLimitRelease()
{
    if (const int choice = List(IDC_CP_RELEASE).GetCurSel(); choice >= 0)
        m_output->SetLimitRelease(choice);
}

void CSLRCENDlg::OnPolarity()
{
    if (const int choice = List(IDC_CP_POLARITY).GetCurSel(); choice >= 0)
        m_output->SetPolarity(choice);
}

void CSLRCENDlg::OnPolarityButton()
{
    // The record decides the new value, not the button: 0 becomes 1, a nonzero value becomes 0,
    // and the button is then set to match.
    const int polarity = m_output->GetPolarity() ? 0 : 1;
    m_output->SetPolarity(polarity);
    m_polarityButton.SetCheck(polarity);
}

void CSLRCENDlg::ApplyMixSwitch(int input)
{
    const int on = MixSwitch(input).GetCheck() == BST_CHECKED;
    // The switch says on while the record stores off, so the value is inverted: a checked box
    // gives on = 1 and stores 0.
    SetMixOff(*m_output, input, !on);
    ShowMixSwitch(input, !on);
}

void CSLRCENDlg::ShowMixSwitch(int input, int off)
{
    MixSwitch(input).SetCheck(off ? BST_UNCHECKED : BST_CHECKED);
    // Adding the input relies on the mix values following CP_MIC_MIX in the order of the switches.
    ValueEdit(CP_MIC_MIX + input).EnableWindow(!off);
    ValueSpin(CP_MIC_MIX + input).EnableWindow(!off);
}

template <class Set>
void CSLRCENDlg::ApplyToHpf(Set set)
{
    set(*m_output->GetHPF());
    ForEachLinkedOutputBelowSubwoofer(g_currentChannel, [&](CKTV_OutData& output) { set(*output.GetHPF()); });
    Redraw(kCpGraphHpf);
}

void CSLRCENDlg::ApplyHpfChoice(bool family)
{
    const int choice = List(family ? IDC_CP_HPF_FAMILY : IDC_CP_HPF_SLOPE).GetCurSel();
    if (choice < 0)
        return;
    if (family) {
        ApplyToHpf([choice](CFilter& hpf) { hpf.SetFamily(choice, 1); });
        return;
    }
    // The item is turned into a slope inside the lambda, so a linked output's filter is converted
    // by its own mode and not by this one's.
    ApplyToHpf([choice](CFilter& hpf) { hpf.SetSlope(SlopeOfItem(choice, hpf.GetFilterMode()), 1); });
}

void CSLRCENDlg::OnHpfFreq()
{
    const int freq = m_hpfSpin.GetPos();
    ApplyToHpf([freq](CFilter& hpf) { hpf.SetFreq(freq, 1); });
}
