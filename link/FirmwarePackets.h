#pragma once
// The firmware packets: writes of the stage's system item, each in a send
// record that carries its stage and the progress position its reply shows.

#include <array>
#include <memory>
#include <span>

#include "model/SendData.h"
#include "platform/core/WinTypes.h"

// The pair of bytes that the device's loader wakes up to, repeated to fill
// the handshake's payload or a whole report.
constexpr std::array<BYTE, 2> kFirmwareWakePattern = {0x43, 0x11};

constexpr size_t kDspBytesPerPacket = 44;  // after the 4-byte address
constexpr size_t kMcuBytesPerPacket = 48;

// Stages without data of their own: enter and erase carry 16 zero bytes,
// the handshake the wake-up pattern.
std::unique_ptr<CSendData> NewStagePacket(int stage, int progressPos);
// The DSP address, little-endian, then up to 44 image bytes, zero padded.
std::unique_ptr<CSendData> NewDspDataPacket(DWORD address, std::span<const BYTE> bytes, int progressPos);
// Up to 48 image bytes, padded with 0xFF (erased flash).
std::unique_ptr<CSendData> NewMcuDataPacket(std::span<const BYTE> bytes, int progressPos);
// The four start bytes of the MCU image.
std::unique_ptr<CSendData> NewMcuStartPacket(std::span<const BYTE, 4> bytes, int progressPos);
// The end of the update with the MCU check byte.
std::unique_ptr<CSendData> NewEndPacket(BYTE checksum, int progressPos);
