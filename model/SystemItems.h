#pragma once
// Codes of the device's system items (the channel byte of system frames).

#include <array>

#include "platform/core/WinTypes.h"

constexpr BYTE SYS_PRESET_NAME = 0;
constexpr BYTE SYS_EFFECT_NAME = 1;
constexpr BYTE SYS_INPUT_SOURCE = 2;
constexpr BYTE SYS_LEVELS = 3;        // read only; also the status poll
constexpr BYTE SYS_FIRMWARE_ID = 4;   // read only
constexpr BYTE SYS_INFO_TEXT = 16;
constexpr BYTE SYS_DEVICE_LOCK = 18;
constexpr BYTE SYS_OPTION = 20;
constexpr BYTE SYS_DEVICE_SCAN = 21;
constexpr BYTE SYS_XOVER_CAP = 50;
constexpr BYTE SYS_XOVER_CAP_ON = 51;
constexpr BYTE SYS_DEVICE_MODE = 52;  // read only
constexpr BYTE SYS_DEFAULT = 53;      // restore-default command
constexpr BYTE SYS_POSITION_DELAYS = 64;

// The one-byte limit items; the k-th is byte kSettingLimitBytes + k of the settings.
constexpr std::array<BYTE, 12> SYS_LIMIT_BYTE = {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 48, 49};

// The settings byte that a limit item travels in, or -1 when the item is none of them.
int LimitByteIndex(int item);
