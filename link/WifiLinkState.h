#pragma once
// The WiFi link's count of reconnects; the socket's own state is in SocketLinkState.h.

#include <atomic>

#include "link/SocketLinkState.h"

// Reconnects made after reply time-outs in a row.
extern std::atomic<int> g_wifiRetries;
