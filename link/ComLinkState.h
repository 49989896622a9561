#pragma once
// State the COM link's worker shares with the thread that drives it.

#include <atomic>

#include "platform/core/CEvent.h"
#include "platform/core/WinTypes.h"

// Link flag byte 0: the record handed over has been written and its reply is
// awaited. Cleared with the other flags when the record leaves the queue.
extern std::atomic<BYTE>& g_serialReplyAwaited;

// Manual reset: set by the worker when a reply to the handed-over record is complete.
extern CEvent g_comReplyReady;
