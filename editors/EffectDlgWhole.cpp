// The effect page's whole-record operations: bypass-all, which sends the
// whole effect block, and the loads from the record.

#include "editors/BypassAllQuestion.h"
#include "editors/EffectDlg.h"
#include "link/BulkTransfers.h"
#include "model/Effect_Data.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/ui/MessageBoxes.h"

bool CEffectDlg::ConfirmAllBypass(int state) const { return AskBypassAllYesNo(state); }

// RunBypassAll gets the record, the requested state and the question to ask; the page then follows
// the outcome it returns, not the box that was clicked.
void CEffectDlg::OnAllBypass()
{
    const int request = m_allBypass.GetCheck() == BST_CHECKED;
    const auto outcome = RunBypassAll(*m_effect, request, [this](int state) { return ConfirmAllBypass(state); });
    m_allBypassed = outcome.state;
    if (outcome.confirmed) {
        for (int j = 0; j < kEffectBands; ++j)
            Column(j).ShowAfterBypassAll(Band(j), outcome.state);
        // Without a sender the page still shows the new state, and no block is sent.
        if (m_sends)
            m_sends->ResetEffect(0);
    }
    // Set whether confirmed or not, because an unconfirmed click would otherwise leave the box
    // showing the request.
    m_allBypass.SetCheck(outcome.state ? BST_CHECKED : BST_UNCHECKED);
    if (outcome.confirmed)
        Redraw(-1);
}

void CEffectDlg::LoadData()
{
    // Needs m_data, which ShowPage checks before it calls this. The effect is fetched again, so
    // the handlers work on the record the controls show.
    m_effect = m_data->GetEffect();
    for (int k = 0; k < kEffectParamCount; ++k)
        Row(k).Show((m_effect->*EffectParamSpecOf(k).get)());
    struct Crossover {
        CFilter& filter;
        CNumSpin& spin;
        CBitmapSlider& fader;
        CComboBox& slope;
    };
    for (const Crossover& x : {Crossover{*m_effect->GetHPF(), m_hpfSpin, m_hpfFader, m_hpfSlope},
                               Crossover{*m_effect->GetLPF(), m_lpfSpin, m_lpfFader, m_lpfSlope}}) {
        const int freq = x.filter.GetFreq();
        // Every load hands the filter this page's fader as its notify window, so the filters of a
        // newly set record are connected once the page is shown.
        x.filter.SetNotifyWnd(&x.fader);
        x.spin.SetPos(freq);
        x.fader.SetTableValue(freq);
        x.slope.SetCurSel(x.filter.GetSlope());
    }
    m_allBypass.SetCheck(m_effect->IsAllBypassed() ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < kEffectBands; ++i) {
        CFilter& band = Band(i);
        EffectBandColumn& column = Column(i);
        column.freqSpin.SetPos(band.GetFreq());
        column.ShowWidth(band.GetBandwidthIndex());
        column.ShowGain(band.GetGainIndex());
        band.SetNotifyWnd(&column.fader);
        column.ShowBypass(band.IsBypassed());
    }
}

// Shows the record's values in the controls and calls no setter of the record; redrawing the graph
// is left to the caller. Bands 0 to 2 are refreshed together with the bypass-all box, 3 and 4 in
// frequency only, and other numbers, such as -1, do nothing.
void CEffectDlg::RefreshBand(int band)
{
    if (band >= 0 && band < kEffectBands) {
        const CFilter& filter = Band(band);
        EffectBandColumn& column = Column(band);
        column.freqSpin.SetPos(filter.GetFreq());
        column.ShowWidth(filter.GetBandwidthIndex());
        column.ShowGain(filter.GetGainIndex());
        column.ShowBypass(filter.IsBypassed());
        RefreshAllBypassState();
    } else if (band == kFxGraphHpf) {
        m_hpfSpin.SetPos(m_effect->GetHPF()->GetFreq());
        m_hpfFader.SetTableValue(m_effect->GetHPF()->GetFreq());
    } else if (band == kFxGraphLpf) {
        m_lpfSpin.SetPos(m_effect->GetLPF()->GetFreq());
        m_lpfFader.SetTableValue(m_effect->GetLPF()->GetFreq());
    }
}
