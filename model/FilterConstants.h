#pragma once
// Types, crossover families and slopes of a filter, as the device's band records carry them.

#include "model/BlockLayouts.h"  // the FILTER_ types

enum CrossoverFamily {
    XOVER_LINKWITZ_RILEY = 0,
    XOVER_BESSEL = 1,
    XOVER_BUTTERWORTH = 2,
};

// Crossover slopes 0 ... 6 are 12 ... 48 dB/Oct in 6 dB steps; shelves use
// 0 (6 dB/Oct) and 1 (12 dB/Oct).
constexpr int SLOPE_OFF = 7;
