#pragma once
// State that the transports share with the send queue.

#include <atomic>

class CSendData;

// Reply time-outs of the TCP link in a row.
extern std::atomic<int> g_wifiTimeouts;
// The record handed to the COM worker; cleared whenever it leaves the queue.
extern std::atomic<CSendData*> g_serialRecord;
// A batch transfer runs; cleared when it ends or the link closes.
extern std::atomic<int> g_transferBusy;
