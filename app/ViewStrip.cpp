// The channel strip's own edits: mute, polarity, gain by field or fader, the
// master volume and the extra curves on the graph. Gain and polarity reach
// the other outputs of a link group through the record setters; the strip
// then shows those outputs' new values.

#include "app/RT6600View.h"
#include "app/ViewFields.h"
#include "controls/GraphViewFlags.h"
#include "editors/EditorSelection.h"
#include "model/KTV_Data.h"
#include "model/LinkGroups.h"

namespace {

constexpr int kMasterFader = 2227;

bool IsChannel(int k) { return k >= 0 && k < kOutputCount; }

// Calls f(j) for every other output of k's link group.
template <class F>
void ForOtherMembers(int k, F f)
{
    for (int j = 0; j < kOutputCount; ++j)
        if (j != k && g_linkGroup[static_cast<size_t>(j)] == g_linkGroup[static_cast<size_t>(k)])
            f(j);
}

}  // namespace

void CRT6600View::ToggleMute(int k)
{
    CKTV_OutData* output = m_data->GetOutput(k);
    const int muted = output->GetMute() ? 0 : 1;
    output->SetMute(muted);
    Column(k).mute.SetCheck(muted);
}

void CRT6600View::TogglePolarity(int k)
{
    CKTV_OutData* output = m_data->GetOutput(k);
    const int inverted = output->GetPolarity() ? 0 : 1;
    output->SetPolarity(inverted);
    Column(k).polarity.SetCheck(inverted);
    RefreshLinkedPolarity(k);
}

void CRT6600View::RefreshLinkedPolarity(int k)
{
    ForOtherMembers(k, [this](int j) { Column(j).polarity.SetCheck(m_data->GetOutput(j)->GetPolarity()); });
}

void CRT6600View::ApplyGainSpin(int k) { ApplyGain(k, Column(k).gainSpin.GetPos()); }

void CRT6600View::ApplyGainSlider(int k) { ApplyGain(k, Column(k).fader.GetValue()); }

void CRT6600View::ApplyGain(int k, int v)
{
    StripColumn& c = Column(k);
    m_data->GetOutput(k)->SetGain(v);
    c.gainSpin.SetPos(v);
    c.fader.SetValue(v);
    RefreshLinkedGains(k);
}

void CRT6600View::RefreshLinkedGains(int k)
{
    ForOtherMembers(k, [this](int j) {
        ShowGain(Column(j).gainSpin, Column(j).fader, m_data->GetOutput(j)->GetGain());
    });
}

void CRT6600View::OnMasterVolumeEdit()
{
    const int v = m_masterSpin.GetPos();
    m_masterFader.SetValue(v);
    m_data->GetMusic(0)->SetGain(v);
}

void CRT6600View::RefreshMasterVolume()
{
    ShowGain(m_masterSpin, m_masterFader, m_data->GetMusic(0)->GetGain());
}

void CRT6600View::ToggleLine(int k)
{
    if (!IsChannel(k) || k == m_currentOutput)
        return;
    int& flag = g_lineFlags[k];
    flag = flag ? 0 : 1;
    Column(k).line.SetCheck(flag);
    m_graph.Redraw(-1);
}

void CRT6600View::OnChannelSelect(int k)
{
    if (k != m_currentOutput)
        SelectOutputForMode(k);
}

void CRT6600View::OnMuteCommand(UINT id) { ToggleMute(static_cast<int>(id) - 6052); }

void CRT6600View::OnPolarityCommand(UINT id) { TogglePolarity(static_cast<int>(id) - 1944); }

// The field's commit (8630+k) and the spin's step (8640+k) lead to the same value.
void CRT6600View::OnGainCommand(UINT id) { ApplyGainSpin(static_cast<int>(id) % 10); }

// 2103+k are the form's Line buttons; 6063+k is the older id range of the same command.
void CRT6600View::OnLineCommand(UINT id) { ToggleLine(static_cast<int>(id) - (id >= 6063 ? 6063 : 2103)); }

void CRT6600View::OnChannelCommand(UINT id) { OnChannelSelect(static_cast<int>(id) - 6703); }

void CRT6600View::OnSpeakerCommand(UINT id) { OnChannelSelect(static_cast<int>(id) - 8900); }

LRESULT CRT6600View::OnSliderMoving(WPARAM wParam, LPARAM)
{
    const int id = static_cast<int>(wParam);
    if (IsChannel(id - 8650)) {
        ApplyGainSlider(id - 8650);
    } else if (id == kMasterFader) {
        const int v = m_masterFader.GetValue();
        m_masterSpin.SetPos(v);
        m_data->GetMusic(0)->SetGain(v);
    }
    return 1;
}

LRESULT CRT6600View::OnSliderMoved(WPARAM wParam, LPARAM lParam) { return OnSliderMoving(wParam, lParam); }

LRESULT CRT6600View::OnGraphChanged(WPARAM wParam, LPARAM)
{
    RefreshPageBand(static_cast<int>(wParam));
    return 0;
}

void CRT6600View::RefreshPageBand(int band)
{
    if (g_currentPage != kOutputPage)
        return;
    CKTV_OutData* output = m_data->GetOutput(g_currentChannel);
    if (band == 31) {
        FollowCrossoverDrag(m_hpfSpin, *output->GetHPF());
        CopyHpfFreqToLinks();
    } else if (band == 32) {
        FollowCrossoverDrag(m_lpfSpin, *output->GetLPF());
        CopyLpfFreqToLinks();
    }
    else
        m_outputPage.RefreshBand(band);
}

void CRT6600View::FollowCrossoverDrag(CNumSpin& spin, const CFilter& filter)
{
    spin.SetPos(filter.GetFreq());
    m_graph.Redraw(-1);
}
