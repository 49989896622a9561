/*
 * Defines the count of reconnects, which starts at zero.
 */
#include "link/WifiLinkState.h"

std::atomic<int> g_wifiRetries{0};
