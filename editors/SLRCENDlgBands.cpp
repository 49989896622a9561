// The compact page's equaliser bands: type, frequency, bandwidth or Q, gain
// and bypass, each stored in the band's filter, repeated on the same band of
// the link group and redrawn on the graph.

#include "controls/NumSpinRange.h"
#include "editors/EditorSelection.h"
#include "editors/LinkedOutputs.h"
#include "editors/SLRCENDlg.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "platform/ui/ButtonMessages.h"

// The filter belongs to the output that m_output points to now, so fetch it again after
// LoadChannel has bound another one.
CFilter& CSLRCENDlg::Band(int band) const { return *m_output->GetBand(band); }

// The edit holds its new value by capture. It runs on this output's band first, then goes to
// CopyBandToLinkGroup for the linked bands, so it must depend on nothing but the filter it is
// given.
template <class Set>
void CSLRCENDlg::ApplyToBand(int band, Set set)
{
    set(Band(band));
    CopyBandToLinkGroup(g_currentChannel, band, set);
}

void CSLRCENDlg::ShowBandType(int band, int type) { Column(band).ShowType(type, Band(band).GetFreq()); }

void CSLRCENDlg::ApplyBandType(int band)
{
    const int type = Column(band).type.GetCurSel();
    if (type < 0)
        return;
    // The record moves the frequency to the shelf's side of 2 kHz.
    ApplyToBand(band, [type](CFilter& filter) { filter.SetShelfMode(type); });
    // Comes after the store, because ShowBandType reads back the frequency that SetShelfMode may
    // just have moved.
    ShowBandType(band, type);
    Redraw(band);
}

void CSLRCENDlg::ApplyBandFreq(int band)
{
    const int freq = Column(band).freqSpin.GetPos();
    ApplyToBand(band, [freq](CFilter& filter) { filter.SetFreq(freq, 1); });
    Redraw(band);
}

void CSLRCENDlg::ApplyWidthIndex(int band, bool fromQ)
{
    // Either field ends up as one bandwidth index, so a change of bandwidth and a change of Q
    // share the same setter.
    const int index = Column(band).TakeWidthIndex(fromQ);
    ApplyToBand(band, [index](CFilter& filter) { filter.SetBandwidthIndex(index); });
    Redraw(band);
}

void CSLRCENDlg::AfterBandGain(int band, int index)
{
    // The column updates this band's filter, while linked bands take the plain index. The
    // bypass-all box is read from the record, so its refresh has to follow.
    Column(band).ApplyGain(Band(band), index);
    CopyBandToLinkGroup(g_currentChannel, band, [index](CFilter& filter) { filter.SetGainIndex(index); });
    RefreshAllBypassState();
    Redraw(band);
}

void CSLRCENDlg::ApplyBandGain(int band)
{
    AfterBandGain(band, TakeSpinValue(Column(band).gainSpin, Column(band).fader));
}

void CSLRCENDlg::ApplySliderGain(int band)
{
    // An empty result means there is no gain to apply, and the handler ends here.
    if (const std::optional<int> gainIndex = Column(band).TakeFaderGain(Band(band)))
        AfterBandGain(band, *gainIndex);
}

void CSLRCENDlg::ToggleBandBypass(int band)
{
    const int off = Column(band).bypass.GetCheck() == BST_CHECKED;
    Column(band).ApplyBandOff(Band(band), off);
    CopyBandToLinkGroup(g_currentChannel, band, [off](CFilter& filter) { filter.SetBandOff(off); });
    RefreshAllBypassState();
    Redraw(band);
}

void CSLRCENDlg::RefreshAllBypassState()
{
    m_allBypass.SetCheck(m_output->IsAllBypassed() ? BST_CHECKED : BST_UNCHECKED);
}
