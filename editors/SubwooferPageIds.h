#pragma once
// Control ids of the subwoofer page. Each equaliser band's controls are the
// first id of their row plus the band index 0..2.

#include "editors/BandRowIds.h"

constexpr int kSubwooferBands = 3;

constexpr int IDC_SW_BAND_TYPE = 7580;
constexpr int IDC_SW_BAND_FREQ_EDIT = 7590;
constexpr int IDC_SW_BAND_WIDTH_EDIT = 7600;
constexpr int IDC_SW_BAND_Q_EDIT = 7610;
constexpr int IDC_SW_BAND_GAIN_EDIT = 7620;
constexpr int IDC_SW_BAND_FREQ_SPIN = 7630;
constexpr int IDC_SW_BAND_WIDTH_SPIN = 7640;
constexpr int IDC_SW_BAND_Q_SPIN = 7650;
constexpr int IDC_SW_BAND_GAIN_SPIN = 7660;
constexpr int IDC_SW_BAND_FADER = 7670;
constexpr int IDC_SW_BAND_BYPASS = 7680;
constexpr int IDC_SW_BAND_TITLE = 7570;
constexpr BandRowIds kSwBandRows{IDC_SW_BAND_TYPE,       IDC_SW_BAND_FREQ_EDIT,  IDC_SW_BAND_FREQ_SPIN,
                                 IDC_SW_BAND_WIDTH_EDIT, IDC_SW_BAND_WIDTH_SPIN, IDC_SW_BAND_Q_EDIT,
                                 IDC_SW_BAND_Q_SPIN,     IDC_SW_BAND_GAIN_EDIT,  IDC_SW_BAND_GAIN_SPIN,
                                 IDC_SW_BAND_FADER,      IDC_SW_BAND_BYPASS,     IDC_SW_BAND_TITLE};

constexpr int IDC_SW_GAIN_EDIT = 7511;
constexpr int IDC_SW_GAIN_SPIN = 7512;
constexpr int IDC_SW_DELAY_EDIT = 7521;
constexpr int IDC_SW_DELAY_SPIN = 7522;
constexpr int IDC_SW_THRESHOLD_EDIT = 7532;
constexpr int IDC_SW_THRESHOLD_SPIN = 7533;
constexpr int IDC_SW_ATTACK_EDIT = 7535;
constexpr int IDC_SW_ATTACK_SPIN = 7536;
constexpr int IDC_SW_RELEASE = 7538;
constexpr int IDC_SW_POLARITY = 1865;
constexpr int IDC_SW_POLARITY_BUTTON = 7530;
// Mic, music and effect: switch, level edit and spin are the first id plus 0..2.
constexpr int IDC_SW_MIX_SWITCH = 7541;
constexpr int IDC_SW_MIX_EDIT = 7544;
constexpr int IDC_SW_MIX_SPIN = 7547;

constexpr int IDC_SW_HPF_FAMILY = 7551;
constexpr int IDC_SW_HPF_EDIT = 7552;
constexpr int IDC_SW_HPF_SPIN = 7553;
constexpr int IDC_SW_HPF_SLOPE = 7554;
constexpr int IDC_SW_LPF_FAMILY = 7556;
constexpr int IDC_SW_LPF_EDIT = 7557;
constexpr int IDC_SW_LPF_SPIN = 7558;
constexpr int IDC_SW_LPF_SLOPE = 7559;

constexpr int IDC_SW_REDUCE_EDIT = 7691;
constexpr int IDC_SW_REDUCE_SPIN = 7693;
constexpr int IDC_SW_REDUCE_THRESHOLD_EDIT = 7694;
constexpr int IDC_SW_REDUCE_THRESHOLD_SPIN = 7695;

constexpr int IDC_SW_ALL_BYPASS = 1872;

// Graph band numbers of the crossover filters.
constexpr int kSwGraphHpf = 31;
constexpr int kSwGraphLpf = 32;

constexpr bool InSwRow(int id, int first) { return id >= first && id < first + kSubwooferBands; }
