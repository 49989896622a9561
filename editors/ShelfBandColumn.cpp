#include "editors/ShelfBandColumn.h"

void ShelfBandColumn::Bind(CDataExchange* pDX, const BandRowIds& rows, int band)
{
    DDX_Control(pDX, rows.type + band, type);
    DDX_Control(pDX, rows.freqEdit + band, freq);
    DDX_Control(pDX, rows.freqSpin + band, freqSpin);
    DDX_Control(pDX, rows.widthEdit + band, width);
    DDX_Control(pDX, rows.widthSpin + band, widthSpin);
    DDX_Control(pDX, rows.qEdit + band, q);
    DDX_Control(pDX, rows.qSpin + band, qSpin);
    DDX_Control(pDX, rows.gainEdit + band, gain);
    DDX_Control(pDX, rows.gainSpin + band, gainSpin);
    DDX_Control(pDX, rows.fader + band, fader);
    DDX_Control(pDX, rows.bypass + band, bypass);
}

std::array<CWnd*, 4> ShelfBandColumn::WidthControls() { return {&width, &q, &widthSpin, &qSpin}; }

void ShelfBandColumn::EnableWidth(int enable)
{
    for (CWnd* control : WidthControls())
        control->EnableWindow(enable);
}

void ShelfBandColumn::ShowWidthControls(bool show)
{
    for (CWnd* control : WidthControls())
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void ShelfBandColumn::ShowType(int bandType, int freq)
{
    int lower = 0;
    int upper = 0;
    if (BandTypeRange(bandType, lower, upper))
        freqSpin.SetRange32(lower, upper);
    ShowInRange(freqSpin, freq);
    EnableWidth(bandType == 0);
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
