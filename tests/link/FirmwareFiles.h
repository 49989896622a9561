#pragma once
// Firmware files for the tests, built byte by byte.

#include <optional>
#include <string_view>
#include <vector>

#include "link/FirmwareFile.h"

// Image bytes that differ from their neighbours and from a zero or 0xFF fill.
inline std::vector<BYTE> ImageBytes(size_t size, BYTE seed)
{
    std::vector<BYTE> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<BYTE>(seed + 7 * i + i / 251);
    return bytes;
}

inline std::vector<BYTE> Tagged(std::string_view tag, const std::vector<BYTE>& rest)
{
    std::vector<BYTE> file(tag.begin(), tag.end());
    file.insert(file.end(), rest.begin(), rest.end());
    return file;
}

// "WDSP", the DSP image, the unread gap up to kLongFileSize, and then the
// tail (for an MCU part: "WMCU" and its image).
inline std::vector<BYTE> LongFile(const std::vector<BYTE>& dsp, const std::vector<BYTE>& tail = {})
{
    std::vector<BYTE> file = Tagged("WDSP", dsp);
    file.resize(kLongFileSize, 0x5A);
    file.insert(file.end(), tail.begin(), tail.end());
    return file;
}
