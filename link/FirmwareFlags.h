#pragma once
// Flags of a firmware update, shared by the update dialog, the worker and
// the reply parser (which holds g_firmwareDone and g_mcuImageLoaded).

#include <atomic>

#include "link/ReplyState.h"

// An update runs: the resumed worker takes firmware exchanges.
extern std::atomic<int> g_firmwareMode;
// Set by the update dialog while it cancels an update, so that the worker
// ends its exchanges at once.
extern std::atomic<int> g_upgradeAbort;
