#pragma once
// Finding the command of a key in an accelerator table.

#include "platform/core/WinTypes.h"
#include "res/AcceleratorTables.h"

struct KeyModifiers {
    bool control = false;
    bool shift = false;
    bool alt = false;
};

// The command of the entry for the key with exactly these modifiers; 0 for none.
WORD FindAcceleratorCommand(const AcceleratorTable& table, UINT virtualKey, KeyModifiers modifiers);
