#pragma once
// Flags that the windows, the records and the link's worker all read. They are
// atomic because the worker reads them while the user-interface thread writes.

#include <atomic>

// Set when a device image has been received and applied, cleared on
// disconnect; the record setters copy it into their pending flags.
extern std::atomic<int> g_deviceOnline;
// Set when the listening-position delays are to be sent.
extern std::atomic<int> g_positionDelaysPending;
// Non-zero: Chinese texts.
extern std::atomic<int> g_langChinese;
// The language flag as last applied to the skins.
extern std::atomic<int> g_langChineseCopy;
