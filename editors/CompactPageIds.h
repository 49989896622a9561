#pragma once
// Control ids of the compact output page. Each equaliser band's controls are
// the first id of their row plus the band index 0..2.

#include "editors/BandRowIds.h"

constexpr int kCompactBands = 3;

constexpr BandRowIds kCompactBandRows{7080, 7090, 7130, 7100, 7140, 7110, 7150, 7120, 7160, 7180, 7170, 7075};

constexpr int IDC_CP_GAIN_EDIT = 7021;
constexpr int IDC_CP_GAIN_SPIN = 7022;
constexpr int IDC_CP_DELAY_EDIT = 7031;
constexpr int IDC_CP_DELAY_SPIN = 7032;
constexpr int IDC_CP_THRESHOLD_EDIT = 7042;
constexpr int IDC_CP_THRESHOLD_SPIN = 7043;
constexpr int IDC_CP_ATTACK_EDIT = 7051;
constexpr int IDC_CP_ATTACK_SPIN = 7052;
constexpr int IDC_CP_RELEASE = 7054;
constexpr int IDC_CP_POLARITY = 1863;
constexpr int IDC_CP_POLARITY_BUTTON = 7040;
// Mic, music and effect: switch, level edit and spin are the first id plus 0..2.
constexpr int IDC_CP_MIX_SWITCH = 7061;
constexpr int IDC_CP_MIX_EDIT = 7064;
constexpr int IDC_CP_MIX_SPIN = 7067;
constexpr int IDC_CP_HPF_FAMILY = 7056;
constexpr int IDC_CP_HPF_EDIT = 7057;
constexpr int IDC_CP_HPF_SPIN = 7058;
constexpr int IDC_CP_HPF_SLOPE = 7059;
constexpr int IDC_CP_ALL_BYPASS = 1871;

// The graph band number of the high-pass, which RefreshBand also takes.
constexpr int kCpGraphHpf = 15;
