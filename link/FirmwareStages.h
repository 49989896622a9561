#pragma once
// Stage codes of the firmware packets (the channel byte of their system frames).

constexpr int FW_ENTER = 54;      // enter update mode
constexpr int FW_MCU_START = 55;  // the first four bytes of the MCU image
constexpr int FW_MCU_DATA = 56;
constexpr int FW_END = 57;        // end of the update, with the MCU checksum
constexpr int FW_DSP_ERASE = 58;
constexpr int FW_DSP_DATA = 59;
constexpr int FW_DSP_END = 60;    // end of the DSP part
constexpr int FW_HANDSHAKE = 0xFF;  // wakes the device's loader
