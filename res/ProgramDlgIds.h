#pragma once
// The program groups dialog: its template and its controls.

#include "platform/core/WinTypes.h"

constexpr UINT IDD_PROGRAM = 172;

// Programs (presets) stored in the device.
constexpr int IDC_PROGRAM_DEVICE_FRAME = 1535;
constexpr int IDC_PROGRAM_ID_LABEL = 1847;
constexpr int IDC_PROGRAM_GROUP_NUMBER = 1537;
constexpr int IDC_PROGRAM_NAME_LABEL = 1971;
constexpr int IDC_PROGRAM_GROUP_NAME = 1002;
constexpr int IDC_PROGRAM_GROUP_LIST = 1534;
constexpr int IDC_PROGRAM_STORE_GROUP = 1557;
constexpr int IDC_PROGRAM_RECALL_GROUP = 1543;
constexpr int IDC_PROGRAM_DELETE_GROUP = 1544;
constexpr int IDC_PROGRAM_RECALL_MODE = 1533;
constexpr int IDC_PROGRAM_STORE_MODE = 1536;

// Preset files on the computer; the radios of each group in template order.
constexpr int IDC_PROGRAM_PC_FRAME = 1532;
constexpr int IDC_PROGRAM_RECALL_ALL_EFFECTS_PC = 1551;
constexpr int IDC_PROGRAM_RECALL_ALL_PC = 1540;
constexpr int IDC_PROGRAM_RECALL_EFFECT_PC = 1549;
constexpr int IDC_PROGRAM_RECALL_ONE_PC = 1538;
constexpr int IDC_PROGRAM_STORE_ALL_EFFECTS_PC = 1552;
constexpr int IDC_PROGRAM_STORE_ALL_PC = 1541;
constexpr int IDC_PROGRAM_STORE_EFFECT_PC = 1550;
constexpr int IDC_PROGRAM_STORE_ONE_PC = 1539;
constexpr int IDC_PROGRAM_RECALL_PC = 1553;
constexpr int IDC_PROGRAM_STORE_PC = 1542;

// Effect groups stored in the device.
constexpr int IDC_PROGRAM_EFFECT_LABEL = 1848;
constexpr int IDC_PROGRAM_EFFECT_LIST = 1546;
constexpr int IDC_PROGRAM_EFFECT_NAME = 1003;
constexpr int IDC_PROGRAM_EFFECT_NUMBER = 1548;
constexpr int IDC_PROGRAM_STORE_EFFECT = 1556;
constexpr int IDC_PROGRAM_RECALL_EFFECT = 1554;
constexpr int IDC_PROGRAM_DELETE_EFFECT = 1555;

// The device's default setup.
constexpr int IDC_PROGRAM_DEFAULT_FRAME = 1849;
constexpr int IDC_PROGRAM_DEFAULT_CURRENT = 1559;
constexpr int IDC_PROGRAM_DEFAULT_SELECTED = 1558;
constexpr int IDC_PROGRAM_SET_DEFAULT = 1560;
