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

// A file of each form, with the images it holds.
struct FirmwareFileForm {
    const char* name;
    std::vector<BYTE> file;
    std::vector<BYTE> dsp;
    std::vector<BYTE> mcu;
};

// The MCU image is mcuSize bytes (its 4 start bytes included); the images'
// bytes follow the seed.
inline std::vector<FirmwareFileForm> FileForms(size_t mcuSize, BYTE seed)
{
    const std::vector<BYTE> dsp = ImageBytes(kDspImageSize, seed);
    const std::vector<BYTE> mcu = ImageBytes(mcuSize, static_cast<BYTE>(seed + 8));
    return {{"both images", LongFile(dsp, Tagged("WMCU", mcu)), dsp, mcu},
            {"DSP only", LongFile(dsp), dsp, {}},
            {"MCU only", Tagged("WMCU", mcu), {}, mcu}};
}
