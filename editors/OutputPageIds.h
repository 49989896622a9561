#pragma once
// Control ids of the output page: each band column's controls are the first
// id of their row plus the band index 0..30.

#include "model/BlockLayouts.h"

constexpr int kPageBands = kOutputBandCount;

constexpr int IDC_BAND_WIDTH_EDIT = 4500;
constexpr int IDC_BAND_WIDTH_SPIN = 4540;
constexpr int IDC_BAND_GAIN_EDIT = 5000;
constexpr int IDC_BAND_GAIN_SPIN = 5040;
constexpr int IDC_BAND_FADER = 5100;
constexpr int IDC_BAND_FREQ_EDIT = 5200;
constexpr int IDC_BAND_FREQ_SPIN = 5240;
constexpr int IDC_BAND_LABEL = 5280;
constexpr int IDC_BAND_BYPASS = 5320;

constexpr int IDC_EQ_MODE = 5686;
constexpr int IDC_ALL_BYPASS = 1976;
constexpr int IDC_ALL_BYPASS_CHECK = 1870;
constexpr int IDC_WIDTH_CAPTION = 1430;
constexpr int IDC_GAIN_CAPTION = 1432;

// The last id of a band row.
constexpr int LastOfRow(int first) { return first + kPageBands - 1; }
constexpr bool InRow(int id, int first) { return id >= first && id <= LastOfRow(first); }

// Which edit of a band the page highlights.
enum BandEditKind { BAND_EDIT_FREQ = 0, BAND_EDIT_WIDTH = 1, BAND_EDIT_GAIN = 2 };
