#pragma once
// Finding the device among the present HID interfaces by its attributes.

#include <string>
#include <vector>

#include "platform/io/HidTransport.h"

struct HidDeviceEntry {
    std::string path;  // "/dev/hidrawN"
    WORD vendorId = 0;
    WORD productId = 0;
    WORD versionNumber = 0;
};

// The present interfaces with this vendor and product id, in the system's order.
std::vector<HidDeviceEntry> ListHidDevices(WORD vendorId, WORD productId);

// Path of the first entry matching all three attributes; empty when none does.
std::string SelectHidDevice(const std::vector<HidDeviceEntry>& entries, const HidDeviceId& id);
