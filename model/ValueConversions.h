#pragma once
// Conversions between values and the response graph's plot coordinates, and
// between frequencies, Q and their table indices.
//
// The plot is w by h pixels: 20 Hz ... 20 kHz (three decades) from left to
// right, +20 dB ... -20 dB from top to bottom. Coordinates are the plot's own;
// the graph adds its offset (35, 10).

#include <array>

#include "model/LookupTables.h"
#include "platform/core/CString.h"

// Plot offset inside the graph control.
constexpr int kPlotLeft = 35;
constexpr int kPlotTop = 10;

int GainToY(double gainDb, int h);
double GainToYExact(double gainDb, int h);
int FreqToX(double freq, int w);
double FreqToXExact(double freq, int w);
// FreqToX of each grid frequency (g_freqTable[1] ...) for a plot width: every
// filter and curve of a plot asks for the same ones, so they are worked out
// once for the width last asked (on each thread).
const std::array<int, kGridPoints>& GridColumnsX(int w);
// Not truncated: callers that want whole units truncate.
double YToGain(int y, int h);
// 20 ... 20000.
int XToFreq(int x, int w);

// Nearest grid index 0 ... 240; a frequency halfway between goes to the higher.
int FreqToIndex(double freq);
// The narrowest band whose Q the value reaches, 0 ... 295.
int QToBandwidthIndex(double q);
// Q of a bandwidth index; the index is expected in 1 ... 294.
double BandwidthIndexToQ(int index);

// A delay in device steps as "0.021ms" ... "24.0ms".
CString DelayStepsToText(int steps);
