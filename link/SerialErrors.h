#pragma once
// The result numbers of the COM link classes. Callers compare them, so they
// keep the values the program has always used; the I/O layer's errno values
// are translated into them.

#include "platform/core/WinTypes.h"

constexpr DWORD SERIAL_ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD SERIAL_ERROR_ACCESS_DENIED = 5;
constexpr DWORD SERIAL_ERROR_INVALID_HANDLE = 6;  // the port is not open
constexpr DWORD SERIAL_ERROR_GEN_FAILURE = 31;
constexpr DWORD SERIAL_ERROR_INVALID_PARAMETER = 87;
constexpr DWORD SERIAL_ERROR_TIMEOUT = 258;          // the caller's time limit passed
constexpr DWORD SERIAL_ERROR_IO_INCOMPLETE = 996;    // a read was cancelled
constexpr DWORD SERIAL_ERROR_IO_PENDING = 997;       // a read ended short on a quiet line
constexpr DWORD SERIAL_ERROR_DEVICE_NOT_CONNECTED = 1167;
constexpr DWORD SERIAL_E_INVALIDARG = 0x80070057;    // an unknown handshake

// The result number for an errno of the I/O layer; 0 for 0.
DWORD SerialErrorFromErrno(int error);
