#pragma once
// The ranges of an output delay and of the listening position. A file that
// brings a delay beyond its range is refused; a window shows a held value
// beyond it at the nearest end.

#include <algorithm>

#include "model/DeviceImage.h"

// An output delay is a count of samples at 48 kHz, 0 .. 960 (20 ms).
constexpr int kMaxDelaySamples = 960;

// v limited to 0 .. kMaxDelaySamples.
constexpr int ClampDelay(int v) { return std::clamp(v, 0, kMaxDelaySamples); }

// Whether every delay lies within 0 .. kMaxDelaySamples: the six of a row,
// the four rows of the table, the six outputs of an image.
bool DelaysInRange(const DelayMemory& row);
bool DelaysInRange(const PositionDelays& table);
bool DelaysInRange(const DeviceImage& image);

// A selected position beyond the table becomes its last row.
void LimitListenPosition(PositionDelays& table);
