#pragma once
// The window that wants the link's news besides the main view.

#include <atomic>

#include "link/TransportState.h"
#include "platform/core/WinTypes.h"

// A dialog that wants the link's failures and received presets too; none
// unless one sets it.
extern std::atomic<HWND> g_auxNotifyWindow;
