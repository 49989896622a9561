#pragma once
// State the WiFi link's socket shares with the steps that send through it.
// Read and written on the user-interface thread.

#include <array>
#include <atomic>

#include "platform/core/WinTypes.h"

// The device listens on this port (8989) at g_wifiAddress.
extern WORD g_wifiPort;

// What one receive takes; the parser reads it from here.
constexpr int kSocketRxBufferSize = 150;
extern std::array<BYTE, kSocketRxBufferSize> g_socketRxBuffer;

// Set by the send steps before a frame goes out; received bytes are parsed
// only while it is set.
extern std::atomic<int> g_wifiReplyAwaited;
// Set when the parser has finished a valid reply.
extern std::atomic<int> g_wifiReplyDone;
