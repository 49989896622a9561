#pragma once
// State of the USB link shared by the worker and the user-interface thread.

#include <atomic>
#include <string>

#include "platform/core/CString.h"
#include "platform/io/HidTransport.h"

// The device the program serves; a device of another version is not opened.
constexpr HidDeviceId kDeviceHidId{0x0483, 0x5750, 0x0200};

// Exchanges run only while it is set.
extern std::atomic<int> g_linkActive;
// Stage code of the firmware record being exchanged (0 outside an update).
extern std::atomic<int> g_fwStage;
// The worker is writing a record's reports (the timer pump leaves the queue alone then).
extern std::atomic<int> g_hidWriteBusy;

// How an open of the device ended.
enum class HidOpen {
    Opened,
    NoDevice,      // none is present
    NoPermission,  // present, but this user may not open it
    Failed,        // present, and its open failed for another reason
};

// Finds the device and opens it, dropping reports that were waiting; the
// path becomes g_hidDevicePath. On any other result nothing is open.
HidOpen OpenHidTransport();

// g_hidDevicePath as the worker may change it while it reopens the device.
CString GetHidDevicePath();
void SetHidDevicePath(const CString& path);
