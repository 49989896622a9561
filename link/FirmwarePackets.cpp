/*
 * Builds the send records of a firmware update. Each public builder shapes its payload and hands
 * it to Packet, which wraps it in a system write frame for the loader and marks the record with
 * its stage and progress position. The caller owns the record returned and decides the order of
 * sending.
 */
#include "link/FirmwarePackets.h"

#include <algorithm>
#include <vector>

#include "link/FirmwareStages.h"
#include "model/DeviceFrame.h"
#include "model/FrameBuilders.h"

namespace {

constexpr BYTE kLoaderDeviceId = 1;  // the loader answers to id 1 whatever the device id is
constexpr size_t kStagePayload = 16;
constexpr size_t kHandshakePayload = 48;
constexpr BYTE kErasedFlash = 0xFF;

std::unique_ptr<CSendData> Packet(int stage, std::span<const BYTE> payload, int progressPos)
{
    // The stage travels as a single byte, which FW_HANDSHAKE (0xFF) just fits; the record keeps it
    // as an int.
    const FrameHeader header{FRAME_OP_WRITE, kLoaderDeviceId, 0, BLOCK_SYSTEM, static_cast<BYTE>(stage), 0, 0};
    std::unique_ptr<CSendData> record = NewFrameRecord(header, payload);
    record->SetFirmwareStage(stage);
    record->SetProgressPos(progressPos);
    return record;
}

// The bytes, then fill up to size.
std::vector<BYTE> Padded(std::span<const BYTE> bytes, size_t size, BYTE fill)
{
    std::vector<BYTE> payload(size, fill);
    // The smaller of the two sizes is copied, so input longer than the packet is cut off rather
    // than written past the payload.
    std::copy_n(bytes.begin(), std::min(bytes.size(), size), payload.begin());
    return payload;
}

}  // namespace

std::unique_ptr<CSendData> NewStagePacket(int stage, int progressPos)
{
    std::vector<BYTE> payload(stage == FW_HANDSHAKE ? kHandshakePayload : kStagePayload, 0);
    // The 48 bytes hold the pair 24 times, with 0x43 at even and 0x11 at odd positions.
    if (stage == FW_HANDSHAKE)
        for (size_t i = 0; i < payload.size(); ++i)
            payload[i] = kFirmwareWakePattern[i % kFirmwareWakePattern.size()];
    return Packet(stage, payload, progressPos);
}

std::unique_ptr<CSendData> NewDspDataPacket(DWORD address, std::span<const BYTE> bytes, int progressPos)
{
    // The low byte goes first: address 0x1234 becomes 34 12 00 00.
    std::vector<BYTE> payload = {LOBYTE(address), LOBYTE(address >> 8), LOBYTE(address >> 16), LOBYTE(address >> 24)};
    // Every DSP packet is thus 4 + 44 = 48 bytes. A 65535-byte image fills 1489 packets and leaves
    // 19 bytes, so the last one ends in 25 zeros.
    const std::vector<BYTE> data = Padded(bytes, kDspBytesPerPacket, 0);
    payload.insert(payload.end(), data.begin(), data.end());
    return Packet(FW_DSP_DATA, payload, progressPos);
}

std::unique_ptr<CSendData> NewMcuDataPacket(std::span<const BYTE> bytes, int progressPos)
{
    // An empty span is allowed and gives 48 bytes of 0xFF.
    return Packet(FW_MCU_DATA, Padded(bytes, kMcuBytesPerPacket, kErasedFlash), progressPos);
}

std::unique_ptr<CSendData> NewMcuStartPacket(std::span<const BYTE, 4> bytes, int progressPos)
{
    return Packet(FW_MCU_START, bytes, progressPos);
}

std::unique_ptr<CSendData> NewEndPacket(BYTE checksum, int progressPos)
{
    const BYTE payload[] = {checksum};
    return Packet(FW_END, payload, progressPos);
}
