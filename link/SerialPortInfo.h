#pragma once
// One serial port of the machine, as the port lists of the link's dialogs show it.

#include "platform/core/CString.h"

struct SerialPortInfo {
    CString devicePath;    // what to open: "/dev/ttyUSB0"
    CString portName;      // the port's name; empty when the system lists it by friendly name
    CString friendlyName;  // the name shown for the port
    int usb = 0;           // 1 when the port belongs to a USB device
    CString description;   // what the device says it is
};
