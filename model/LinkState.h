#pragma once
// State shared by the link's threads: the lock of the send queue, the
// transport in use, the parser's flag bytes and the performance-counter frequency.

#include <array>
#include <atomic>

#include "platform/core/CCriticalSection.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// Held by the worker for a whole exchange and by everyone who queues records.
extern CCriticalSection g_linkLock;

enum LinkMode : int { LINK_USB = 0, LINK_WIFI = 1, LINK_COM = 2 };
extern std::atomic<LinkMode> g_linkMode;

// Link-state flag bytes, written by the reply parser and the COM worker,
// cleared from either thread.
constexpr int kLinkFlagCount = 14;
extern std::array<std::atomic<BYTE>, kLinkFlagCount> g_linkFlags;
extern std::atomic<BYTE>& g_frameGathered;  // byte 1
extern std::atomic<BYTE>& g_frameRejected;  // byte 5
extern std::atomic<BYTE>& g_syncSeen;       // byte 10

// Sets every flag byte to 0.
void ResetLinkFlags();

// Ticks per second of the performance counter, read at start-up.
extern LONGLONG g_perfFrequency;

// "延时(秒)=%f " of a counter difference, for the communication monitor.
CString FormatElapsedSeconds(LONGLONG ticks);
