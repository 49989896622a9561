#pragma once
// How the simulated device misbehaves in answering one request. Plans are
// scripted in order; the first waiting plan is used by the first request it
// matches (any request when it has no match), the others are answered normally.

#include <functional>
#include <optional>

#include "model/DeviceFrame.h"

struct ReplyPlan {
    std::function<bool(const FrameHeader& request)> match{};

    bool noReply = false;          // the request is lost: nothing applied, nothing sent
    bool resend = false;           // a resend request instead of the answer; nothing applied
    bool badChecksum = false;      // the answer's checksum is damaged
    bool emptyData = false;        // a data reply without payload (the device wants firmware)
    bool wrongIdentity = false;    // an identity read reports another device
    bool extraAck = false;         // an acknowledgement nobody asked for follows the answer
    bool hugeLength = false;       // the answer declares a payload length of 0xFFFF
    std::optional<BYTE> preset{};  // the answer carries this preset byte
    std::optional<BYTE> channel{}; // the answer carries this channel byte
    int emptyReportsBefore = 0;    // all-zero reports before the answer
    int delayMs = 0;               // the answer is ready this much later
};

// A plan's match for requests of one system item or block.
inline std::function<bool(const FrameHeader&)> RequestFor(BYTE blockType, BYTE channel)
{
    return [blockType, channel](const FrameHeader& h) { return h.blockType == blockType && h.channel == channel; };
}
