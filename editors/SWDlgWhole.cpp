// The subwoofer page's whole-output operations: bypass-all, which has the
// current output sent whole, and the loads from the record.

#include "controls/NumSpinRange.h"
#include "editors/BypassAllQuestion.h"
#include "editors/CrossoverRules.h"
#include "editors/EditorSelection.h"
#include "editors/SWDlg.h"
#include "editors/SubwooferValues.h"
#include "link/BulkTransfers.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/MessageBoxes.h"

bool CSWDlg::ConfirmAllBypass(int state) const { return AskBypassAllYesNo(state); }

void CSWDlg::OnAllBypass()
{
    const int request = m_allBypass.GetCheck() == BST_CHECKED;
    // The question is handed in as a function. The outcome carries both the state to show and
    // whether the change was confirmed.
    const auto outcome = RunBypassAll(*m_output, request, [this](int state) { return ConfirmAllBypass(state); });
    // Done for a declined request too, so the box ends on the outcome's state and not on what the
    // click made it.
    m_allBypass.SetCheck(outcome.state ? BST_CHECKED : BST_UNCHECKED);
    if (!outcome.confirmed)
        return;
    for (int b = 0; b < kSubwooferBands; ++b)
        Column(b).ShowAfterBypassAll(Band(b), outcome.state);
    // Only this output: its link group keeps what it had.
    if (m_sends)
        m_sends->ResendOutputChannel(g_currentChannel);
    Redraw(-1);
    ReportBypassAllSent(outcome.state);
}

void CSWDlg::LoadChannel()
{
    // Must come first: the getters below and Band read through m_output. It needs m_data, so
    // SetReferences has to be called with a record before this.
    m_output = m_data->GetOutput(g_currentChannel);
    for (int v = 0; v < SW_VALUE_COUNT; ++v)
        ShowInRange(ValueSpin(v), (m_output->*SubwooferValueSpecOf(v).get)());
    List(IDC_SW_POLARITY).SetCurSel(m_output->GetPolarity());
    m_polarityButton.SetCheck(m_output->GetPolarity());
    List(IDC_SW_RELEASE).SetCurSel(m_output->GetLimitRelease());
    // Listed in the order of the switch numbers 0 to 2, since n picks both the flag and the
    // switch.
    const int offs[] = {m_output->GetMicMixOff(), m_output->GetMusicMixOff(), m_output->GetEffectMixOff()};
    for (int n = 0; n < 3; ++n)
        ShowMixSwitch(n, offs[n]);
    const CFilter& hpf = *m_output->GetHPF();
    const CFilter& lpf = *m_output->GetLPF();
    List(IDC_SW_HPF_FAMILY).SetCurSel(hpf.GetFamily());
    ShowInRange(m_hpfSpin, hpf.GetFreq());
    // The list holds positions, not slopes, and the filter's mode decides which position a slope
    // has.
    List(IDC_SW_HPF_SLOPE).SetCurSel(ItemOfSlope(hpf.GetSlope(), hpf.GetFilterMode()));
    List(IDC_SW_LPF_FAMILY).SetCurSel(lpf.GetFamily());
    ShowInRange(m_lpfSpin, lpf.GetFreq());
    List(IDC_SW_LPF_SLOPE).SetCurSel(ItemOfSlope(lpf.GetSlope(), lpf.GetFilterMode()));
    RefreshAllBypassState();
    for (int b = 0; b < kSubwooferBands; ++b) {
        CFilter& band = Band(b);
        ShelfBandColumn& column = Column(b);
        const int type = band.GetShelfMode();
        ShowBandType(b, type);
        column.ShowWidth(band.GetBandwidthIndex());
        column.type.SetCurSel(type);
        column.ShowGain(band.GetGainIndex());
        // Each output has filters of its own, so the fader is made the notify window of the newly
        // shown filter at every load.
        band.SetNotifyWnd(&column.fader);
        column.ShowBypass(band.IsBypassed());
    }
}

void CSWDlg::RefreshBand(int band)
{
    // A row that starts at 0 turns the id test into a test for band numbers 0 to 2.
    if (InSwRow(band, 0)) {
        const CFilter& filter = Band(band);
        ShelfBandColumn& column = Column(band);
        ShowInRange(column.freqSpin, filter.GetFreq());
        column.ShowWidth(filter.GetBandwidthIndex());
        column.ShowGain(filter.GetGainIndex());
        column.ShowBypass(filter.IsBypassed());
        // The box depends on the whole output, so a change in one band can alter it.
        RefreshAllBypassState();
    } else if (band == kSwGraphHpf || band == kSwGraphLpf) {
        const bool highPass = band == kSwGraphHpf;
        // Just the frequency is shown again; the family and slope lists stay as they are.
        ShowInRange(highPass ? m_hpfSpin : m_lpfSpin, (highPass ? m_output->GetHPF() : m_output->GetLPF())->GetFreq());
        Redraw(-1);
    }
}
