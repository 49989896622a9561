#include "editors/OutputBandColumn.h"

#include "editors/OutputPageIds.h"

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
    // The spin takes its buddy's type with the range, so the type comes first.
    freq.SetType(NET_FREQ, "");
    freqSpin.SetBuddy(&freq);
    freqSpin.SetRange32(20, 20000);
    width.SetType(NET_Q, "");
    widthSpin.SetBuddy(&width);
    widthSpin.SetRange32(0, 295);
    gain.SetScale(0.1);
    gain.SetOffset(20.0);
    gain.SetType(NET_SCALED, "");
    gainSpin.SetBuddy(&gain);
    gainSpin.SetRange32(0, 400);
    fader.SetChannelBitmaps(217, 0);
    fader.SetThumbBitmaps(218, 0, TRUE, 0xFF000000, 0, 0);
    fader.SetRange(0, 400);
    fader.SetMargins(3, 1, 1, 2);
    MarkLabel(false);
    bypass.SetBitmaps(8832, 8833, 8833, 8830, 8831, 8831);
}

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

void OutputBandColumn::ShowGain(int index)
{
    gainSpin.SetPos(index);
    fader.SetValue(index);
}
