#pragma once
// Flags of a firmware update, shared by the update dialog, the worker and
// the reply parser.

#include <atomic>

// The loaded file holds an MCU image. Without one, the acknowledgement of
// FW_DSP_END also ends the update.
extern std::atomic<int> g_mcuImageLoaded;
// The device acknowledged FW_END; cleared by a load.
extern std::atomic<int> g_firmwareDone;
// An update runs: the resumed worker takes firmware exchanges.
extern std::atomic<int> g_firmwareMode;
// Set by the update dialog while it cancels an update, so that the worker
// ends its exchanges at once.
extern std::atomic<int> g_upgradeAbort;
