/*
 * Names the two dialog templates and numbers their controls. A control id has to be unique only
 * within its own dialog: 2291 is the gain edit in the recall window and the code field in the
 * gate.
 */
#pragma once
// The preset recall window and its access-code gate.

#include "res/DialogTemplate.h"

constexpr UINT IDD_PRESET_RECALL = 383;
constexpr UINT IDD_ACCESS_GATE = 388;

// Recall window controls.
constexpr int IDC_RECALL_CONNECT = 2279;
constexpr int IDC_RECALL_PRESET_FIRST = 2280;  // presets 1..10: 2280..2289
constexpr int IDC_RECALL_PRESET_LAST = 2289;
constexpr int IDC_RECALL_APPLY = 2290;
constexpr int IDC_RECALL_GAIN_EDIT = 2291;
constexpr int IDC_RECALL_GAIN_FADER = 2292;
constexpr int IDC_RECALL_GAIN_SPIN = 2293;
constexpr int IDC_RECALL_CLOSE = 2294;
constexpr int IDC_RECALL_MINIMIZE = 2295;
constexpr int IDC_RECALL_PROGRESS = 1414;

// Gate controls.
constexpr int IDC_GATE_CODE = 2291;
constexpr int IDC_GATE_UPDATE = 2296;

extern const DialogTemplate kPresetRecallTemplate;
extern const DialogTemplate kAccessGateTemplate;
