/*
 * Splits a firmware file into its DSP and MCU images and computes the MCU check byte.
 * ParseFirmwareFile picks the form by length alone, and both forms read the MCU part through
 * McuPartAt. A refused part refuses the whole file.
 */
#include "link/FirmwareFile.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr size_t kTagSize = 4;
constexpr std::string_view kDspTag = "WDSP";
constexpr std::string_view kMcuTag = "WMCU";
constexpr BYTE kChecksumStart = 0x12;

bool TagAt(std::span<const BYTE> file, size_t offset, std::string_view tag)
{
    // The size is tested first, so the comparison cannot read past the end.
    return file.size() >= offset + kTagSize && std::equal(tag.begin(), tag.end(), file.begin() + offset);
}

// The MCU image after a tag at offset, or nothing when there is no tag or
// the image is too short.
std::optional<std::vector<BYTE>> McuPartAt(std::span<const BYTE> file, size_t offset)
{
    if (!TagAt(file, offset, kMcuTag))
        return std::nullopt;
    const std::span<const BYTE> image = file.subspan(offset + kTagSize);
    if (image.size() < kMcuStartSize)
        return std::nullopt;
    return std::vector<BYTE>(image.begin(), image.end());
}

std::optional<FirmwareImages> ParseLongFile(std::span<const BYTE> file)
{
    if (!TagAt(file, 0, kDspTag))
        return std::nullopt;
    FirmwareImages images;
    // A long file has at least 262148 bytes, so this range always fits. The bytes from offset
    // 65539 up to kLongFileSize are ignored.
    const std::span<const BYTE> dsp = file.subspan(kTagSize, kDspImageSize);
    images.dsp.assign(dsp.begin(), dsp.end());
    // No tag here means a file with a DSP image only, but a tag followed by fewer than four bytes
    // refuses the DSP image as well.
    if (TagAt(file, kLongFileSize, kMcuTag)) {
        std::optional<std::vector<BYTE>> mcu = McuPartAt(file, kLongFileSize);
        if (!mcu)
            return std::nullopt;
        images.mcu = std::move(*mcu);
    }
    return images;
}

}  // namespace

std::optional<FirmwareImages> ParseFirmwareFile(std::span<const BYTE> file)
{
    if (file.size() >= kLongFileSize)
        return ParseLongFile(file);
    std::optional<std::vector<BYTE>> mcu = McuPartAt(file, 0);
    if (!mcu)
        return std::nullopt;
    return FirmwareImages{{}, std::move(*mcu)};
}

BYTE McuChecksum(std::span<const BYTE> mcu)
{
    // For the image 01 02 03 04 05 06 only the last two bytes count: 0x12 ^ 0x05 = 0x17, then 0x17
    // ^ 0x06 = 0x11.
    BYTE sum = kChecksumStart;
    if (mcu.size() > kMcuStartSize)
        for (BYTE b : mcu.subspan(kMcuStartSize))
            sum ^= b;
    return sum;
}
