#pragma once
// The fixed tables shared by the filter math, the graph and the numeric controls.

// Number of points of the frequency grid on which every response is evaluated.
constexpr int kGridPoints = 241;
// Number of bandwidth steps (0.05 ... 3.00 octaves in 0.01 steps).
constexpr int kBandwidthSteps = 296;

// Entry 0 is 0 and never used; entries 1 ... 241 are the grid, 19.7 Hz to
// 20 kHz, 24 per octave. Grid index k means entry k + 1.
extern const double g_freqTable[kGridPoints + 1];
// Q of bandwidth index i (N = 0.05 + 0.01 * i octaves): sqrt(2^N) / (2^N - 1)
// rounded half up to three decimals.
extern const double g_qTable[kBandwidthSteps];

// Default band frequencies of the equaliser sets.
extern const int g_outputBandFreqs[31];
extern const int g_inputBandFreqs[2][9];  // microphone, music
extern const int g_effectBandFreqs[3];

extern const char* const g_freqLabels[15];
