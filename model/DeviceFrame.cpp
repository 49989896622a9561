#include "model/DeviceFrame.h"

#include <algorithm>
#include <cassert>

std::atomic<BYTE> g_deviceId{1};

namespace {

constexpr int kOperation = 4;
constexpr int kLengthLow = 12;

}  // namespace

BYTE FrameChecksum(std::span<const BYTE> bytes)
{
    BYTE sum = 0;
    for (BYTE b : bytes)
        sum ^= b;
    return sum;
}

void SealFrame(BYTE* frame, int length)
{
    assert(frame && length >= kFrameOverhead);
    if (!frame || length < kFrameOverhead)
        return;
    frame[length - 2] = FrameChecksum({frame + kOperation, static_cast<size_t>(length - 2 - kOperation)});
    frame[length - 1] = FRAME_END;
}

std::vector<BYTE> EncodeFrame(const FrameHeader& header, std::span<const BYTE> payload)
{
    if (payload.size() > kMaxFramePayload)
        return {};
    const auto n = static_cast<WORD>(payload.size());
    std::vector<BYTE> frame(FRAME_SYNC.begin(), FRAME_SYNC.end());
    frame.insert(frame.end(), {header.operation, header.deviceId, header.preset, header.blockType, header.channel,
                               header.item, header.linkFlag, 0, LOBYTE(n), HIBYTE(n)});
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.resize(frame.size() + 2);
    SealFrame(frame.data(), static_cast<int>(frame.size()));
    return frame;
}

std::optional<DecodedFrame> DecodeFrame(std::span<const BYTE> bytes)
{
    if (bytes.size() < kFrameOverhead || !std::equal(FRAME_SYNC.begin(), FRAME_SYNC.end(), bytes.begin()))
        return std::nullopt;
    const size_t n = MAKEWORD(bytes[kLengthLow], bytes[kLengthLow + 1]);
    if (bytes.size() != n + kFrameOverhead || bytes.back() != FRAME_END ||
        bytes[bytes.size() - 2] != FrameChecksum(bytes.subspan(kOperation, bytes.size() - 2 - kOperation)))
        return std::nullopt;
    DecodedFrame frame;
    frame.header = {bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10]};
    frame.payload = bytes.subspan(kFrameHeaderSize, n);
    return frame;
}
