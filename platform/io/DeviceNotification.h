#pragma once
// Arrival and removal of devices, as the device-change message reports them.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

// The events of the device-change message that the program looks at.
constexpr UINT DBT_DEVICEARRIVAL = 0x8000;
constexpr UINT DBT_DEVICEREMOVECOMPLETE = 0x8004;

// Called with the event and the device path ("/dev/hidraw3"), on the thread
// that runs the program's event loop (see ReadWatch.h).
using DeviceChangeHandler = std::function<void(UINT event, const std::string& devicePath)>;

// Notifications flow while this lives.
class DeviceNotification {
public:
    virtual ~DeviceNotification() = default;
};
