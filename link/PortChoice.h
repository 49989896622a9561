#pragma once
// What the port lists of the firmware update and connection dialogs show and
// select, and the path a chosen port is opened by.

#include <vector>

#include "link/EnumSerialPorts.h"

// Shown and chosen when the machine has no serial port.
constexpr const char* kNoPortName = "NULL";

struct PortChoice {
    std::vector<CString> entries;  // the list's texts, in order
    int selected = 0;              // index into entries
    CString chosenName;            // the text of the selected entry
};

// The list of port names and the entry to select: the port chosen before
// when it is still there, else the first USB port, else the first port.
PortChoice ChoosePort(const SerialPortList& ports, const CString& chosenBefore);

// The name a port is listed and chosen by: its port name, or the name its
// friendly name gives when the system lists it without one.
CString ListedPortName(const SerialPortInfo& port);

// The device path of a chosen port name ("ttyUSB0" -> "/dev/ttyUSB0").
CString ComPortPath(const CString& portName);
