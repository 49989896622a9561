#pragma once
// The serial ports of the machine for the port lists of the firmware update
// and connection dialogs.

#include "link/SerialPortInfo.h"
#include "platform/core/CArray.h"
#include "platform/io/TtyDeviceSource.h"

using SerialPortList = CArray<SerialPortInfo>;

// Empties the list and fills it with the machine's ports in the system's
// order; with openTest non-zero the ports that cannot be opened now (absent,
// or held by another program) are left out. Returns the number listed.
int EnumSerialPorts(SerialPortList& list, int openTest);
// The same from a given source of tty devices.
int EnumSerialPorts(TtyDeviceSource& source, SerialPortList& list, int openTest);

// Fills in the names a port was listed without: an empty friendly name is
// the port name, an empty description the friendly name without its
// " (port)" ending.
void CompletePortNames(SerialPortInfo& port);
