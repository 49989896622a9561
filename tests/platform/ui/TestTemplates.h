#pragma once
// Small dialog templates for the window-layer tests.

#include "res/DialogTemplate.h"

// A modal settings box: an edit with an automatic spin buddy, a check box,
// a drop-down list, a radio group of three (the last hidden), a static,
// OK (the default button) and Cancel.
extern const DialogTemplate kSettingsTemplate;
// A child page (form) in Arial 8 with a tab control 1368 and a graph static 1000.
extern const DialogTemplate kFormTemplate;

constexpr int kGainEdit = 101;
constexpr int kGainSpin = 102;
constexpr int kEnabledCheck = 103;
constexpr int kLevelCombo = 104;
constexpr int kUsbRadio = 105;
constexpr int kWifiRadio = 106;
constexpr int kComRadio = 107;
