/*
 * Defines the transports' shared state: no record, no transfer, no time-outs.
 */
#include "link/TransportState.h"

std::atomic<int> g_wifiTimeouts{0};
std::atomic<CSendData*> g_serialRecord{nullptr};
std::atomic<int> g_transferBusy{0};
