#include "editors/SubwooferBandColumn.h"

#include "editors/SubwooferPageIds.h"

void SubwooferBandColumn::Bind(CDataExchange* pDX, int band)
{
    DDX_Control(pDX, IDC_SW_BAND_TYPE + band, type);
    DDX_Control(pDX, IDC_SW_BAND_FREQ_EDIT + band, freq);
    DDX_Control(pDX, IDC_SW_BAND_FREQ_SPIN + band, freqSpin);
    DDX_Control(pDX, IDC_SW_BAND_WIDTH_EDIT + band, width);
    DDX_Control(pDX, IDC_SW_BAND_WIDTH_SPIN + band, widthSpin);
    DDX_Control(pDX, IDC_SW_BAND_Q_EDIT + band, q);
    DDX_Control(pDX, IDC_SW_BAND_Q_SPIN + band, qSpin);
    DDX_Control(pDX, IDC_SW_BAND_GAIN_EDIT + band, gain);
    DDX_Control(pDX, IDC_SW_BAND_GAIN_SPIN + band, gainSpin);
    DDX_Control(pDX, IDC_SW_BAND_FADER + band, fader);
    DDX_Control(pDX, IDC_SW_BAND_BYPASS + band, bypass);
}

void SubwooferBandColumn::EnableWidth(int enable)
{
    for (CWnd* control : {static_cast<CWnd*>(&width), static_cast<CWnd*>(&q), static_cast<CWnd*>(&widthSpin),
                          static_cast<CWnd*>(&qSpin)})
        control->EnableWindow(enable);
}

bool BandTypeRange(int type, int& lower, int& upper)
{
    constexpr int kShelfSplit = 2000;
    switch (type) {
    case 0:
        lower = 20, upper = 20000;
        return true;
    case 1:
    case 2:
        lower = 20, upper = kShelfSplit;
        return true;
    case 3:
    case 4:
        lower = kShelfSplit, upper = 20000;
        return true;
    default:
        return false;
    }
}
