// The compact page's whole-output operations: the loads from the record, the
// texts, and bypass-all, which sends the current output and its link group.

#include "controls/NumSpinRange.h"
#include "editors/BypassAllQuestion.h"
#include "editors/CrossoverRules.h"
#include "editors/EditorSelection.h"
#include "editors/LinkedOutputs.h"
#include "editors/ListChoice.h"
#include "editors/OutputChannelBlock.h"
#include "editors/PageTexts.h"
#include "editors/SLRCENDlg.h"
#include "link/BulkTransfers.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/LinkState.h"
#include "platform/ui/ButtonMessages.h"

namespace {

// Captions (static text) and check boxes (window text) alike.
constexpr ControlText kTexts[] = {
    {7041, {"限幅电平", "Threshold"}},   {7050, {"响应时间", "Attach Time"}},
    {7053, {"释放时间", "Release Time"}}, {7062, {"音乐增益", "Music Gain"}},
    {7061, {"麦克风增益", "Mic Gain"}},  {7063, {"效果增益", "Effect Gain"}},
    {7020, {"增益", "Gain"}},            {7060, {"混音", "Mixer"}},
    {7030, {"延时", "Delay"}},           {1862, {"相位", "Polarity"}},
    {7070, {"类型", "Type"}},            {7073, {"Q值", "Q"}},
    {7071, {"频率/Hz", "Freq/Hz"}},      {7074, {"增益/dB", "Gain/dB"}},
    {7072, {"带宽/Oct", "BW/Oct"}},      {7055, {"低切", "HPF"}},
    {IDC_CP_ALL_BYPASS, {"总旁路", "All ByPass"}},
    {7170, {"旁路", "ByPass"}},          {7171, {"旁路", "ByPass"}},
    {7172, {"旁路", "ByPass"}},
};

}  // namespace

void CSLRCENDlg::SetLanguageTexts()
{
    ApplyControlTexts(*this, kTexts, [this](int id) { return Caption(id); });
    // Titles and type lists belong to a band, so they are filled in here and not from kTexts. The
    // refill changes the words without moving the selection, so the record need not be loaded
    // again.
    for (int b = 0; b < kCompactBands; ++b) {
        Caption(kCompactBandRows.title + b)->SetText(BandTitle(b));
        RefillKeepingSelection(Column(b).type, BandTypeItems());
    }
    ShowPolarityFaces(m_polarityButton);
    RefillKeepingSelection(List(IDC_CP_POLARITY), PolarityItems());
    RefillKeepingSelection(List(IDC_CP_HPF_FAMILY), FamilyItems());
}

void CSLRCENDlg::LoadChannel()
{
    // Binds the page to the output that is current now. It must come first, since Band and the
    // getters below go through m_output, and m_data has to be set before the page is loaded.
    m_output = m_data->GetOutput(g_currentChannel);
    for (int v = 0; v < CP_VALUE_COUNT; ++v)
        ShowInRange(ValueSpin(v), (m_output->*CompactValueSpecOf(v).get)());
    ShowChoice(List(IDC_CP_POLARITY), m_output->GetPolarity());
    m_polarityButton.SetCheck(m_output->GetPolarity());
    ShowChoice(List(IDC_CP_RELEASE), m_output->GetLimitRelease());
    // The order mic, music, effect must match the switch numbers, because n picks both the flag
    // and the switch.
    const int offs[] = {m_output->GetMicMixOff(), m_output->GetMusicMixOff(), m_output->GetEffectMixOff()};
    for (int n = 0; n < 3; ++n)
        ShowMixSwitch(n, offs[n]);
    const CFilter& hpf = *m_output->GetHPF();
    ShowChoice(List(IDC_CP_HPF_FAMILY), hpf.GetFamily());
    ShowInRange(m_hpfSpin, hpf.GetFreq());
    // A slope's place in the list depends on the filter's mode, so the stored slope is converted
    // with it; ApplyHpfChoice does the reverse.
    ShowChoice(List(IDC_CP_HPF_SLOPE), ItemOfSlope(hpf.GetSlope(), hpf.GetFilterMode()));
    RefreshAllBypassState();
    for (int b = 0; b < kCompactBands; ++b)
        LoadBand(b);
}

void CSLRCENDlg::LoadBand(int band)
{
    CFilter& filter = Band(band);
    ShelfBandColumn& column = Column(band);
    const int type = filter.GetShelfMode();
    ShowBandType(band, type);
    column.ShowWidth(filter.GetBandwidthIndex());
    ShowChoice(column.type, type);
    column.ShowGain(filter.GetGainIndex());
    // Another output means another filter, so the column's fader is handed over as the notify
    // window at each load.
    filter.SetNotifyWnd(&column.fader);
    column.ShowBypass(filter.IsBypassed());
}

void CSLRCENDlg::RefreshBand(int band)
{
    // The high-pass has its own number on the graph and is handled apart from the bands. A number
    // that is neither is ignored further down.
    if (band == kCpGraphHpf) {
        const int freq = m_output->GetHPF()->GetFreq();
        ShowInRange(m_hpfSpin, freq);
        // Just the frequency is passed on; the family and slope of the linked outputs stay as they
        // are.
        ForEachLinkedOutputBelowSubwoofer(g_currentChannel,
                                          [freq](CKTV_OutData& output) { output.GetHPF()->SetFreq(freq, 1); });
        Redraw(-1);
        return;
    }
    if (band < 0 || band >= kCompactBands)
        return;
    LoadBand(band);
    CopyRefreshedBandToLinkGroup(g_currentChannel, band, Band(band));
    Redraw(-1);
    RefreshAllBypassState();
}

void CSLRCENDlg::OnAllBypass()
{
    const int request = m_allBypass.GetCheck() == BST_CHECKED;
    const auto outcome = RunBypassAll(*m_output, request, AskBypassAllYesNo);
    // Set before the early return, so that after a declined question the box shows the state in
    // the outcome and not the click.
    m_allBypass.SetCheck(outcome.state ? BST_CHECKED : BST_UNCHECKED);
    if (!outcome.confirmed)
        return;
    for (int b = 0; b < kCompactBands; ++b)
        Column(b).ShowAfterBypassAll(Band(b), outcome.state);
    SendBypassToLinkGroup(outcome.state);
    Redraw(-1);
    ReportBypassAllSent(outcome.state);
}

// The current output first, gain then block, then each other member forced
// alike and sent whole; under the lock the worker sends none half-changed.
void CSLRCENDlg::SendBypassToLinkGroup(int state)
{
    const int channel = g_currentChannel;
    // The lock is held until the function returns, so it spans the current output's sends and the
    // whole loop over the group.
    CSingleLock lock(&g_linkLock, TRUE);
    // Without a sender the records of the group are still changed; just the sending is left out.
    if (m_sends) {
        m_sends->ResendOutputGain(channel);
        m_sends->ResendOutputChannel(channel);
    }
    ForEachGroupMember(channel, [&](int j, CKTV_OutData& output) {
        // RunBypassAll has already dealt with the current output. With channel 2 and a group of 1,
        // 2 and 3, the loop forces and sends 1 and 3.
        if (j == channel)
            return;
        output.ForceBypassAll(state);
        if (m_sends)
            m_sends->ResendOutputChannel(j);
    });
}
