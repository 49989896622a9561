/*
 * Ties one column's controls to the dialog, gives them their formats and looks, and finds or marks
 * them for the page. Bind has to run before Setup, which works on the attached controls.
 */
#include "editors/OutputBandColumn.h"

#include "editors/OutputPageIds.h"
#include "res/SkinLooks.h"

// Each row of ids runs consecutively by band, so band 3's frequency edit is IDC_BAND_FREQ_EDIT +
// 3.
void OutputBandColumn::Bind(CDataExchange* pDX, int band)
{
    DDX_Control(pDX, IDC_BAND_LABEL + band, label);
    DDX_Control(pDX, IDC_BAND_FREQ_EDIT + band, freq);
    DDX_Control(pDX, IDC_BAND_FREQ_SPIN + band, freqSpin);
    DDX_Control(pDX, IDC_BAND_WIDTH_EDIT + band, width);
    DDX_Control(pDX, IDC_BAND_WIDTH_SPIN + band, widthSpin);
    DDX_Control(pDX, IDC_BAND_GAIN_EDIT + band, gain);
    DDX_Control(pDX, IDC_BAND_GAIN_SPIN + band, gainSpin);
    DDX_Control(pDX, IDC_BAND_FADER + band, fader);
    DDX_Control(pDX, IDC_BAND_BYPASS + band, bypass);
}

void OutputBandColumn::Setup()
{
    SetupFreqAndGain();
    width.SetType(NET_Q, "");
    widthSpin.SetBuddy(&width);
    // The spin holds a bandwidth index, the one LoadChannel takes from GetBandwidthIndex, not a
    // width.
    widthSpin.SetRange32(0, 295);
    label.SetBkColor(skin::kLabelPlate);  // the black number would not read on the page's dark backdrop
    MarkLabel(false);
    bypass.SetBitmaps(8832, 8833, 8833, 8830, 8831, 8831);
}

// Any kind other than frequency or width yields the gain edit.
CNumEdit& OutputBandColumn::Edit(int kind)
{
    switch (kind) {
    case BAND_EDIT_FREQ: return freq;
    case BAND_EDIT_WIDTH: return width;
    default: return gain;
    }
}

void OutputBandColumn::MarkLabel(bool highlighted)
{
    label.SetTextFont("Arial", 14, highlighted ? RGB(255, 0, 0) : RGB(0, 0, 0), FS_NORMAL);
}
