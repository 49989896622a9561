#pragma once
// Intel HEX lines of an MCU firmware file, read one at a time into the
// reader's address record and the MCU image.

#include <optional>
#include <string_view>
#include <vector>

#include "model/HexReaderState.h"
#include "platform/core/WinTypes.h"

// One record: ':' and then two hexadecimal digits each for the byte count,
// the address (high, low), the record type, the data bytes and the checksum.
struct HexRecord {
    BYTE addressHigh = 0;
    BYTE addressLow = 0;
    BYTE type = 0;
    std::vector<BYTE> data;
};

// The record a line holds, or nothing when the line is not exactly one record
// of its byte count or its checksum is wrong. Line-end characters are ignored.
std::optional<HexRecord> DecodeHexRecord(std::string_view line);

// Reads one line. Mode 0 keeps the first two data bytes at bytes 4..5 of the
// address record; mode 1 appends the line's address to the image and keeps
// it at bytes 6..7. Data records append their bytes and keep their address at
// bytes 12..13; extended linear addresses go to the start of the record (and,
// in mode 0, into the image). A line read while the record holds segment
// 0x0800 and data address 0x8000 is the identity line: it fixes the flash
// address (bytes 8..11 from bytes 4..7) and the identity text. A line that is no valid record changes nothing: false.
bool ParseHexLine(std::string_view line, int mode, HexReaderState& reader, std::vector<BYTE>& mcuImage);
