#pragma once
// State of the firmware-file reader, kept between the lines of an Intel HEX file.

#include <array>

#include "platform/core/WinTypes.h"

struct HexReaderState {
    int recordCount = 0;
    std::array<BYTE, 16> addressRecord{};  // the current address bytes of the file
    std::array<BYTE, 11> identity{};       // the identity found in the image
};

extern HexReaderState g_hexReader;

// Clears the reader before a file is read.
void ResetTransferState();
