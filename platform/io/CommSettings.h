#pragma once
// The line settings of a serial port, in the port-state codes the program's
// serial classes use, and their translation into a raw-mode termios.

#include <termios.h>

#include "platform/core/WinTypes.h"

// Parity codes.
constexpr BYTE NOPARITY = 0;
constexpr BYTE ODDPARITY = 1;
constexpr BYTE EVENPARITY = 2;
constexpr BYTE MARKPARITY = 3;
constexpr BYTE SPACEPARITY = 4;

// Stop-bit codes.
constexpr BYTE ONESTOPBIT = 0;
constexpr BYTE ONE5STOPBITS = 1;
constexpr BYTE TWOSTOPBITS = 2;

enum class CommFlow {
    None,
    Hardware,  // RTS/CTS
    Software,  // XON/XOFF both ways
};

struct CommSettings {
    DWORD baudRate = 57600;
    BYTE byteSize = 8;
    BYTE parity = NOPARITY;  // parity checking is on whenever parity is
    BYTE stopBits = ONESTOPBIT;
    CommFlow flow = CommFlow::None;
    bool rtsOn = true;  // ignored with hardware flow, where the driver drives RTS
    bool dtrOn = true;
};

// Makes t raw (no echo, no line editing, no translation, reads not tied to
// modem lines) with these settings; EINVAL when the port cannot take one of
// them (an unknown rate, size, parity or stop-bit code), else 0.
int ApplyCommSettings(const CommSettings& settings, termios& t);
