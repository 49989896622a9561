#pragma once
// Stage codes of the firmware packets: the channel byte of a BLOCK_SYSTEM
// frame, and the stage a send record carries while it waits for its reply.

#include <array>

#include "platform/core/WinTypes.h"

constexpr int FW_HANDSHAKE = 0xFF;  // wakes the device's loader; never answered
constexpr int FW_ENTER = 54;        // enter update mode; the device restarts
constexpr int FW_MCU_START = 55;    // the first four bytes of the MCU image
constexpr int FW_MCU_DATA = 56;
constexpr int FW_END = 57;          // carries the MCU checksum
constexpr int FW_DSP_ERASE = 58;
constexpr int FW_DSP_DATA = 59;     // DSP address, then image bytes
constexpr int FW_DSP_END = 60;      // never sent; its acknowledgement is understood

// The pair of bytes that the device's loader wakes up to, repeated to fill
// the handshake's payload or a whole report.
constexpr std::array<BYTE, 2> kFirmwareWakePattern = {0x43, 0x11};
