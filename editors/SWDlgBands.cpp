// The subwoofer page's equaliser bands: type, frequency, bandwidth or Q, gain
// and bypass, each stored in the band's filter and redrawn on the graph.

#include "controls/NumSpinRange.h"
#include "editors/SWDlg.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "platform/ui/ButtonMessages.h"

// m_output must be bound before this is called, as the result refers straight into its record.
CFilter& CSWDlg::Band(int band) const { return *m_output->GetBand(band); }

void CSWDlg::ShowBandType(int band, int type) { Column(band).ShowType(type, Band(band).GetFreq()); }

void CSWDlg::ApplyBandType(int band)
{
    // With nothing selected the list gives -1, and the band keeps the type it had.
    const int type = Column(band).type.GetCurSel();
    if (type < 0)
        return;
    // The record moves the frequency to the shelf's side of 2 kHz.
    Band(band).SetShelfMode(type);
    // Follows the store, since the frequency shown is read back from the filter after SetShelfMode
    // has set it.
    ShowBandType(band, type);
    Redraw(band);
}

void CSWDlg::ApplyBandFreq(int band)
{
    Band(band).SetFreq(Column(band).freqSpin.GetPos(), 1);
    Redraw(band);
}

void CSWDlg::ApplyWidthIndex(int band, bool fromQ)
{
    // fromQ tells the column which of the two fields was edited; the filter gets a bandwidth index
    // in both cases.
    Band(band).SetBandwidthIndex(Column(band).TakeWidthIndex(fromQ));
    Redraw(band);
}

void CSWDlg::ApplyBandWidth(int band) { ApplyWidthIndex(band, false); }

void CSWDlg::ApplyBandQ(int band) { ApplyWidthIndex(band, true); }

void CSWDlg::AfterBandGain(int band, int index)
{
    // Gain from the spin and from the fader meet here. The filter is changed first, because the
    // bypass-all box is worked out from the record.
    Column(band).ApplyGain(Band(band), index);
    RefreshAllBypassState();
    Redraw(band);
}

void CSWDlg::ApplyBandGain(int band)
{
    AfterBandGain(band, TakeSpinValue(Column(band).gainSpin, Column(band).fader));
}

void CSWDlg::ApplySliderGain(int band)
{
    if (const std::optional<int> gainIndex = Column(band).TakeFaderGain(Band(band)))
        AfterBandGain(band, *gainIndex);
}

void CSWDlg::ToggleBandBypass(int band)
{
    // A checked box means the band is off, so the comparison's result is passed on without
    // inverting it.
    Column(band).ApplyBandOff(Band(band), Column(band).bypass.GetCheck() == BST_CHECKED);
    RefreshAllBypassState();
    Redraw(band);
}

void CSWDlg::ShowBandBypass(int bypassed, int band) { Column(band).ShowBypass(bypassed); }

void CSWDlg::RefreshAllBypassState()
{
    m_allBypass.SetCheck(m_output->IsAllBypassed() ? BST_CHECKED : BST_UNCHECKED);
}
