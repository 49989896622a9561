/*
 * Defines the WiFi socket's shared state; both reply flags start clear.
 */
#include "link/SocketLinkState.h"

WORD g_wifiPort = 8989;
std::array<BYTE, kSocketRxBufferSize> g_socketRxBuffer{};
std::atomic<int> g_wifiReplyAwaited{0};
std::atomic<int> g_wifiReplyDone{0};
