#pragma once
// What the main view's opening and closing of the COM link do below its
// windows; the view's own OpenComLink and CloseComLink add what it shows
// (transfer bar, status text, level lamps, its timer, the records' pending marks).

#include "link/SerialPort.h"

// Opens g_comPortName (57600 baud, no parity, 8 data bits, 1 stop bit,
// received characters and CTS watched, 512-byte write buffer) and starts the
// worker; linkActive becomes 1. 1 on success, else 0.
int OpenComLink(CSerialPort& port, int& linkActive);
// Ends the worker and closes the port; the link is no longer active, the
// device no longer online and no transfer runs. 1. Not to be called with
// g_linkLock held: the worker takes it for each step.
int CloseComLink(CSerialPort& port, int& linkActive);
