#include "platform/ui/Accelerators.h"

WORD FindAcceleratorCommand(const AcceleratorTable& table, UINT virtualKey, KeyModifiers modifiers)
{
    for (size_t i = 0; i < table.count; ++i) {
        const ACCEL& entry = table.entries[i];
        if (entry.key != virtualKey || !(entry.fVirt & FVIRTKEY))
            continue;
        if (((entry.fVirt & FCONTROL) != 0) == modifiers.control && ((entry.fVirt & FSHIFT) != 0) == modifiers.shift &&
            ((entry.fVirt & FALT) != 0) == modifiers.alt)
            return entry.cmd;
    }
    return 0;
}
