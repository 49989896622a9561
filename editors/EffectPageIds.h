#pragma once
// Control ids of the effect page. Each equaliser band's controls are the
// first id of their row plus the band index 0..2.

#include "model/BlockLayouts.h"

constexpr int kEffectBands = kEffectBandCount;

constexpr int IDC_FX_BAND_FREQ_EDIT = 6000;
constexpr int IDC_FX_BAND_WIDTH_EDIT = 6003;
constexpr int IDC_FX_BAND_Q_EDIT = 6006;
constexpr int IDC_FX_BAND_GAIN_EDIT = 6009;
constexpr int IDC_FX_BAND_FREQ_SPIN = 6012;
constexpr int IDC_FX_BAND_WIDTH_SPIN = 6015;
constexpr int IDC_FX_BAND_Q_SPIN = 6018;
constexpr int IDC_FX_BAND_GAIN_SPIN = 6021;
constexpr int IDC_FX_BAND_TITLE = 6030;
constexpr int IDC_FX_BAND_FADER = 6040;
constexpr int IDC_FX_BAND_BYPASS = 1378;

constexpr int IDC_FX_HPF_EDIT = 1003;
constexpr int IDC_FX_HPF_SPIN = 1696;
constexpr int IDC_FX_HPF_FADER = 1697;
constexpr int IDC_FX_HPF_CAPTION = 1699;
constexpr int IDC_FX_HPF_SLOPE = 1742;
constexpr int IDC_FX_LPF_EDIT = 1002;
constexpr int IDC_FX_LPF_SPIN = 1695;
constexpr int IDC_FX_LPF_FADER = 1698;
constexpr int IDC_FX_LPF_CAPTION = 1700;
constexpr int IDC_FX_LPF_SLOPE = 1744;

constexpr int IDC_FX_ALL_BYPASS = 1869;
constexpr int IDC_FX_ECHO_TITLE = 1465;
constexpr int IDC_FX_REVERB_TITLE = 1459;
constexpr int IDC_FX_ECHO_GROUP = 1464;
constexpr int IDC_FX_REVERB_GROUP = 1458;
constexpr int IDC_FX_XOVER_GROUP = 1715;
constexpr int IDC_FX_EQ_GROUP = 1693;
// The row captions of the equaliser: frequency, bandwidth, Q, gain.
constexpr int IDC_FX_FREQ_CAPTION = 1433;
constexpr int IDC_FX_WIDTH_CAPTION = 1434;
constexpr int IDC_FX_Q_CAPTION = 1435;
constexpr int IDC_FX_GAIN_CAPTION = 1436;

// The crossover spins' ranges in Hz.
constexpr int kFxHpfLowest = 20;
constexpr int kFxHpfHighest = 1000;
constexpr int kFxLpfLowest = 5000;
constexpr int kFxLpfHighest = 20000;

// Graph band numbers of the crossover filters.
constexpr int kFxGraphHpf = 3;
constexpr int kFxGraphLpf = 4;

constexpr bool InFxRow(int id, int first) { return id >= first && id < first + kEffectBands; }
