/*
 * Defines the update's two cross-thread flags; both start at 0, meaning no update and no cancel.
 */
#include "link/FirmwareFlags.h"

std::atomic<int> g_firmwareMode{0};
std::atomic<int> g_upgradeAbort{0};
