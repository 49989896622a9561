#pragma once
// What the reply parser tells the rest of the program besides the images and
// its messages. Written on the thread that parses, read by the worker and the windows.

#include <array>
#include <atomic>

#include "platform/core/WinTypes.h"

// The device answered with an empty data reply: normal exchanges stop until
// the worker is resumed.
extern std::atomic<int> g_firmwareRequired;
// The end of a firmware update was acknowledged.
extern std::atomic<int> g_firmwareDone;
// The loaded firmware file holds an MCU image (set by the firmware load):
// without one, the end of the DSP part ends the update.
extern std::atomic<int> g_mcuImageLoaded;

// Lock flag of the device as last reported.
extern std::atomic<int> g_deviceLocked;

// Device ids 1..250: entry d - 1 holds d once the id has been seen (and from
// the start).
constexpr int kDeviceIdCount = 250;
extern std::array<std::atomic<WORD>, kDeviceIdCount> g_deviceScanIds;
