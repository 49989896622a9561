#pragma once
// The delay manager's template and its control ids.

#include "res/DialogTemplate.h"

constexpr UINT IDD_DELAY_MANAGER = 361;
// The channel names beside the edits (the window's own addition to the layout).
constexpr int IDC_DELAY_LABEL = 9100;  // + channel 0..5
constexpr int IDC_DELAY_EDIT = 9110;  // + channel 0..5
constexpr int IDC_DELAY_SPIN = 9120;  // + channel 0..5
constexpr int IDC_DELAY_UNIT = 2260;
constexpr int IDC_DELAY_OPEN = 2269;
constexpr int IDC_DELAY_SAVE = 2270;
constexpr int IDC_DELAY_POSITION = 2066;  // + position 0..3
constexpr int IDC_DELAY_PAIR_LINK = 2296;
constexpr int IDC_DELAY_FRONT_LINK = 2297;
// The backgrounds, English and Chinese.
constexpr UINT IDB_DELAY_MANAGER_EN = 362;
constexpr UINT IDB_DELAY_MANAGER_ZH = 363;

extern const DialogTemplate kDelayManagerTemplate;
