#pragma once
// Designs the digital sections of a band, a shelf or a crossover for display
// (96 kHz sample rate). An empty chain is a flat response.

#include "model/BiquadSection.h"

// Peaking band, centred on the grid frequency nearest to freq.
SectionChain PeakChain(int freq, double gainDb, double octaves);
// Low or high shelf of slope 0 (6 dB/Oct) or 1 (12 dB/Oct); flat for other slopes.
SectionChain ShelfChain(int type, int slope, int freq, double gainDb);
// High-pass or low-pass of a family and a slope index 0 ... 6 (12 ... 48 dB/Oct);
// flat for families and slopes the device does not have.
SectionChain CrossoverChain(int type, int family, int slopeIndex, int freq);
// The slope index a crossover is drawn with: in mode 1 slope 1 means 24 dB/Oct.
int CrossoverSlopeIndex(int slope, int filterMode);
