#pragma once
// One equaliser band column of the subwoofer page: the effect page's column
// with a type list above it (peak or a shelf of 6 or 12 dB).

#include "editors/EffectBandColumn.h"
#include "platform/ui/ComboBox.h"

struct SubwooferBandColumn : EffectBandColumn {
    CComboBox type;

    void Bind(CDataExchange* pDX, int band);
    // Bandwidth and Q only mean something for a peak band.
    void EnableWidth(int enable);
};

// The frequency range a band type allows: a low shelf up to 2 kHz, a high
// shelf from 2 kHz. False for a type with no range of its own.
bool BandTypeRange(int type, int& lower, int& upper);
