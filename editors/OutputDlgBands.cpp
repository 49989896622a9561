// The band edits of the output page: each reads its control, sets the
// band's filter, repeats the setter on the link group, redraws the graph and
// marks the band.

#include "controls/NumSpinRange.h"
#include "editors/LinkedOutputs.h"
#include "editors/OutputDlg.h"
#include "editors/EditorSelection.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "platform/ui/ButtonMessages.h"

// Passes set to the link group's copy of this band, for the group of the current channel. Callers
// change their own band through Band(band) first and then hand over the same setter.
template <class Set>
void COutputDlg::CopyToLinkGroup(int band, Set set) const
{
    CopyBandToLinkGroup(g_currentChannel, band, set);
}

// Takes the frequency from the spin's position, not from the edit's text. The setter captures that
// number by value, so the current band and the linked ones receive the same frequency.
void COutputDlg::ApplyBandFreq(int band)
{
    const int freq = Column(band).freqSpin.GetPos();
    const auto set = [freq](CFilter& filter) { filter.SetFreq(freq, 1); };
    set(Band(band));
    CopyToLinkGroup(band, set);
    Redraw(band);
    HighlightBandLabel(band, 1);
    HighlightEdit(band, BAND_EDIT_FREQ, 1);
}

void COutputDlg::ApplyBandWidth(int band)
{
    const int width = Column(band).widthSpin.GetPos();
    const auto set = [width](CFilter& filter) { filter.SetBandwidthIndex(width); };
    set(Band(band));
    CopyToLinkGroup(band, set);
    Redraw(band);
    HighlightBandLabel(band, 1);
    HighlightEdit(band, BAND_EDIT_WIDTH, 1);
}

// Shared by the spin and the fader path, so both copy the gain and refresh the bypass switches
// alike.
void COutputDlg::SetGainAndShow(int band, int gainIndex)
{
    Column(band).ApplyGain(Band(band), gainIndex);
    CopyToLinkGroup(band, [gainIndex](CFilter& filter) { filter.SetGainIndex(gainIndex); });
    RefreshAllBypassState();
}

void COutputDlg::OnBandGain(int band)
{
    OutputBandColumn& column = Column(band);
    const int gainIndex = TakeSpinValue(column.gainSpin, column.fader);
    SetGainAndShow(band, gainIndex);
    Redraw(band);
    HighlightEdit(band, BAND_EDIT_GAIN, 1);
}

void COutputDlg::ApplySliderGain(int band)
{
    // An empty result means there is no gain to apply: nothing is copied, redrawn or highlighted.
    const std::optional<int> gainIndex = Column(band).TakeFaderGain(Band(band));
    if (!gainIndex)
        return;
    SetGainAndShow(band, *gainIndex);
    Redraw(band);
    HighlightBandLabel(band, 1);
    HighlightEdit(band, BAND_EDIT_GAIN, 1);
}

LRESULT COutputDlg::OnSliderMoving(WPARAM wParam, LPARAM)
{
    // The message carries the fader's control id: 5103 - 5100 gives band 3. Ids outside the fader
    // row are ignored.
    const int id = static_cast<int>(wParam);
    if (InRow(id, IDC_BAND_FADER))
        ApplySliderGain(id - IDC_BAND_FADER);
    return 1;
}

// The end of a drag applies the position once more through the same path.
LRESULT COutputDlg::OnSliderMoved(WPARAM wParam, LPARAM lParam) { return OnSliderMoving(wParam, lParam); }

void COutputDlg::ToggleBandBypass(int band)
{
    OutputBandColumn& column = Column(band);
    // The button still holds the old state here, so an unchecked button gives off = 1.
    const int off = !column.bypass.GetCheck();
    column.ApplyBandOff(Band(band), off);
    // Linked bands receive the resulting state instead of being toggled, so they end up equal even
    // if they differed before.
    CopyToLinkGroup(band, [off](CFilter& linked) { linked.SetBandOff(off); });
    RefreshAllBypassState();
    Redraw(band);
    HighlightBandLabel(band, 1);
    HighlightEdit(band, BAND_EDIT_GAIN, 1);
}

void COutputDlg::ShowBandBypass(int bypassed, int band) { Column(band).ShowBypass(bypassed); }

// Works the opposite way to the Apply methods: the record is the source and the controls follow
// it.
void COutputDlg::RefreshBand(int band)
{
    const CFilter& filter = Band(band);
    OutputBandColumn& column = Column(band);
    ShowInRange(column.freqSpin, filter.GetFreq());
    ShowInRange(column.widthSpin, filter.GetBandwidthIndex());
    column.ShowGain(filter.GetGainIndex());
    ShowBandBypass(filter.IsBypassed(), band);
    CopyRefreshedBandToLinkGroup(g_currentChannel, band, filter);
    Redraw(-1);
    RefreshAllBypassState();
    HighlightBandLabel(band, 1);
    HighlightEdit(band, BAND_EDIT_GAIN, 1);
}

// Reads the state back from the record, so it has to run after the band has been changed.
void COutputDlg::RefreshAllBypassState()
{
    m_allBypassed = m_output->IsAllBypassed();
    ShowAllBypassSwitches(m_allBypassed);
}

// Both controls must stay in step, because OnAllBypass reads m_allBypass to find the state to
// leave.
void COutputDlg::ShowAllBypassSwitches(int on)
{
    m_allBypassCheck.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    m_allBypass.SetCheck(on ? 1 : 0);
}
