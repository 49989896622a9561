#pragma once
// An equaliser band column with a type list above it (peak or a shelf): the
// effect page's column bound by the ids of its page's rows.

#include <array>

#include "editors/BandRowIds.h"
#include "editors/EffectBandColumn.h"
#include "platform/ui/ComboBox.h"

struct ShelfBandColumn : EffectBandColumn {
    CComboBox type;

    void Bind(CDataExchange* pDX, const BandRowIds& rows, int band);
    // Bandwidth and Q only mean something for a peak band.
    void EnableWidth(int enable);
    // A band of that type (peak, low or high shelf) at freq: the frequency
    // range of the type, and bandwidth and Q only for a peak.
    void ShowType(int bandType, int freq);
    // A shelf band of a fixed kind has no bandwidth or Q to show.
    void ShowWidthControls(bool show);

private:
    std::array<CWnd*, 4> WidthControls();
};

// The frequency range a band type allows: a low shelf up to 2 kHz, a high
// shelf from 2 kHz. False for a type with no range of its own.
bool BandTypeRange(int type, int& lower, int& upper);
