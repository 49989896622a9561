#pragma once
// The two forms of a firmware file. A file under kLongFileSize bytes is
// "WMCU" and the MCU image. A longer one is "WDSP" with the DSP image from
// offset 4, and may hold "WMCU" at kLongFileSize with the MCU image after it
// to the end of the file. The images are sent as they stand.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/WinTypes.h"

constexpr size_t kLongFileSize = 0x40004;
constexpr size_t kDspImageSize = 65535;
// The bytes that FW_MCU_START carries; an MCU image must hold at least these.
constexpr size_t kMcuStartSize = 4;
// Far above any image the device holds; a longer file is not read at all.
constexpr size_t kMaxFirmwareFileSize = 16u << 20;

struct FirmwareImages {
    std::vector<BYTE> dsp;  // empty, or kDspImageSize bytes
    std::vector<BYTE> mcu;  // empty, or at least kMcuStartSize bytes
};

// The images of a whole file, or nothing when its tags are wrong, it holds
// neither image, or its MCU part is too short to start the MCU update.
std::optional<FirmwareImages> ParseFirmwareFile(std::span<const BYTE> file);

// The check byte that FW_END carries: 0x12 XOR every byte after the four
// start bytes. An empty image (a file without MCU part) gives 0x12.
BYTE McuChecksum(std::span<const BYTE> mcu);
