#pragma once
// The frame that carries every command and reply on every link:
//   sync 5E 5E 5E EE, operation, device id, preset, block type, channel or
//   system item, item, link flag, reserved 0, payload length (16-bit LE),
//   payload, XOR checksum of operation .. last payload byte, end byte AA.

#include <array>
#include <atomic>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/WinTypes.h"

constexpr std::array<BYTE, 4> FRAME_SYNC = {0x5E, 0x5E, 0x5E, 0xEE};
constexpr BYTE FRAME_END = 0xAA;

// Operation byte.
constexpr BYTE FRAME_OP_WRITE = 0xA1;
constexpr BYTE FRAME_OP_READ = 0xA2;
constexpr BYTE REPLY_ACK = 0x51;
constexpr BYTE REPLY_RESEND = 0x52;
constexpr BYTE REPLY_DATA = 0x53;

// Block type byte.
constexpr BYTE BLOCK_MIC = 1;
constexpr BYTE BLOCK_EFFECT = 2;
constexpr BYTE BLOCK_MUSIC = 3;
constexpr BYTE BLOCK_OUTPUT = 4;
constexpr BYTE BLOCK_POLL = 7;  // asks the item builder for the status poll
constexpr BYTE BLOCK_SYSTEM = 9;

// Item byte of a read request for a stored (or, with preset 0, the live) preset memory.
constexpr BYTE PRESET_MEMORY_MARK = 0x77;

constexpr int kFrameHeaderSize = 14;  // sync .. payload length
constexpr int kFrameOverhead = 16;    // header, checksum and end byte
constexpr int kMaxFramePayload = 0xFFFF;

// The device the frames address; 1 unless the user picks another.
extern std::atomic<BYTE> g_deviceId;

struct FrameHeader {
    BYTE operation = 0;
    BYTE deviceId = 0;
    BYTE preset = 0;
    BYTE blockType = 0;
    BYTE channel = 0;  // input index, output channel, system item or firmware stage
    BYTE item = 0;
    BYTE linkFlag = 0;
};

// XOR of the bytes: the checksum of a frame is that of operation .. last payload byte.
BYTE FrameChecksum(std::span<const BYTE> bytes);

// Writes the checksum and the end byte of a frame whose header and payload are
// in place: XOR of frame[4] .. frame[length - 3] into frame[length - 2].
void SealFrame(BYTE* frame, int length);

// A finished frame; empty when the payload is longer than a frame can carry.
std::vector<BYTE> EncodeFrame(const FrameHeader& header, std::span<const BYTE> payload);

struct DecodedFrame {
    FrameHeader header;
    std::span<const BYTE> payload;  // points into the decoded bytes
};

// The frame held exactly by the bytes, or nothing when the sync, the length,
// the checksum or the end byte is wrong.
std::optional<DecodedFrame> DecodeFrame(std::span<const BYTE> bytes);
