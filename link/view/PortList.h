#pragma once
// The serial port lists of the firmware update and connection dialogs, and
// the port the COM link then opens.
#include <functional>

#include "link/EnumSerialPorts.h"
#include "platform/core/CString.h"

class CComboBox;

// Lists the ports into the list it is given.
using PortLister = std::function<void(SerialPortList&)>;

// The machine's ports, without the open test.
PortLister MachinePortLister();

// Empties the list and fills it with the listed ports, selecting the chosen
// name when it is still there, else the first USB port, else the first one;
// chosenName becomes the selected text. No port, or a lister that fails,
// gives the single entry "NULL".
void FillPortList(CComboBox& list, CString& chosenName, const PortLister& lister);

// A COM choice makes the chosen port the one the COM link opens
// (g_comPortName, "/dev/" + name); any other mode leaves it.
void TakeComPort(int mode, const CString& portName);
