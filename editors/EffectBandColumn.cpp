#include "editors/EffectBandColumn.h"

#include "editors/EffectPageIds.h"

void EffectBandColumn::Bind(CDataExchange* pDX, int band)
{
    DDX_Control(pDX, IDC_FX_BAND_FREQ_EDIT + band, freq);
    DDX_Control(pDX, IDC_FX_BAND_FREQ_SPIN + band, freqSpin);
    DDX_Control(pDX, IDC_FX_BAND_WIDTH_EDIT + band, width);
    DDX_Control(pDX, IDC_FX_BAND_WIDTH_SPIN + band, widthSpin);
    DDX_Control(pDX, IDC_FX_BAND_Q_EDIT + band, q);
    DDX_Control(pDX, IDC_FX_BAND_Q_SPIN + band, qSpin);
    DDX_Control(pDX, IDC_FX_BAND_GAIN_EDIT + band, gain);
    DDX_Control(pDX, IDC_FX_BAND_GAIN_SPIN + band, gainSpin);
    DDX_Control(pDX, IDC_FX_BAND_FADER + band, fader);
    DDX_Control(pDX, IDC_FX_BAND_BYPASS + band, bypass);
}

void EffectBandColumn::Setup()
{
    SetupFreqAndGain();
    freqSpin.SetPos(20);
    // The spin takes its buddy's type with the range, so the type comes first.
    width.SetScale(0.01);
    width.SetType(NET_BANDWIDTH, "");
    widthSpin.SetBuddy(&width);
    widthSpin.SetRange32(0, 295);
    q.SetType(NET_Q, "");
    qSpin.SetBuddy(&q);
    qSpin.SetRange32(0, 295);
}

void EffectBandColumn::ShowWidth(int index)
{
    ShowInRange(widthSpin, index);
    ShowInRange(qSpin, index);
}

int EffectBandColumn::TakeWidthIndex(bool fromQ)
{
    const int index = (fromQ ? qSpin : widthSpin).GetPos();
    (fromQ ? widthSpin : qSpin).SetPos(index);
    return index;
}
