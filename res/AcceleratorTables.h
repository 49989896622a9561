#pragma once
// Keyboard accelerator tables by resource id: a key with Ctrl, Shift or Alt
// that stands for a command.

#include <cstddef>

#include "platform/core/WinTypes.h"

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;  // FVIRTKEY with the modifiers that must be down
    WORD key;    // virtual-key code
    WORD cmd;
};

struct AcceleratorTable {
    const ACCEL* entries;
    size_t count;
};

// The table of an id; no entries when there is none.
AcceleratorTable FindAcceleratorTable(UINT id);
