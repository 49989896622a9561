#pragma once
// The serial ports of the machine, raw, for the port lists of the COM link:
// the caller orders them and forms the names it shows.

#include <string>
#include <vector>

#include "platform/io/TtyDeviceSource.h"

struct SerialPortEntry {
    std::string devicePath;  // what to open: "/dev/ttyUSB0"
    std::string portName;    // "ttyUSB0"
    bool usb = false;        // the port belongs to a USB device
    std::string vendor;      // readable texts from the device, each may be empty
    std::string model;
    std::string serialNumber;
};

// The tty devices that are serial ports, in the source's order. Virtual
// terminals and pseudo-terminals (no parent device) and the placeholder
// ports the 8250 driver registers whether or not hardware is there are left out.
std::vector<SerialPortEntry> ListSerialPorts(TtyDeviceSource& source);

// The readable form of one of udev's device texts: "\x20"-style escapes
// decoded, control bytes dropped, spaces at the ends trimmed.
std::string DecodeUdevText(const std::string& encoded);
