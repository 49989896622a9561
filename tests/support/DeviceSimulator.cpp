/*
 * Plays a device that answers framed requests from its own memory. Bytes from either write call go
 * through the assembler; each frame it yields is recorded, answered under at most one scripted
 * plan and then shown to the observer. Answers wait in m_replies with the time they become ready,
 * and the host fetches them in order as reports or as a stream. Plans are used up while a request
 * is being received, so they must be scripted before it is written.
 */
#include "tests/support/DeviceSimulator.h"

#include <algorithm>

#include "model/SystemItems.h"
#include "platform/core/TimeSource.h"

namespace {

// Of the effect block only its first 96 bytes travel.
constexpr size_t kEffectBytesSent = 96;
constexpr size_t kNameReplyLength = 15;
// Offset of the low byte of the frame's length field; the high byte follows it.
constexpr size_t kLengthLow = 12;
constexpr char kOtherIdentity[] = "OTHERDSP100";

// Raw counter ticks. Queue adds 1000000 of them per millisecond, so a delay of 20 ms is 20000000
// ticks and the counter has to run in nanoseconds.
LONGLONG Now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

}  // namespace

void DeviceSimulator::WriteReport(std::span<const BYTE> report)
{
    // The first byte is the report id and not part of any frame. The check matters because
    // subspan(1) of an empty span is undefined.
    if (!report.empty())
        Receive(report.subspan(1));
}

void DeviceSimulator::WriteBytes(std::span<const BYTE> bytes) { Receive(bytes); }

void DeviceSimulator::Receive(std::span<const BYTE> bytes)
{
    for (const std::vector<BYTE>& frame : m_assembler.Add(bytes)) {
        // Dereferenced without a check because the assembler returns only frames that DecodeFrame
        // accepted.
        const DecodedFrame decoded = *DecodeFrame(frame);
        m_received.push_back({decoded.header, {decoded.payload.begin(), decoded.payload.end()}});
        Answer(m_received.back());
        // The observer gets a reference into m_received, which holds only until the next frame is
        // recorded.
        if (m_observer)
            m_observer(m_received.back());
    }
}

ReplyPlan DeviceSimulator::TakePlan(const FrameHeader& request)
{
    // Only the front plan is considered. Without a match function it fits any request; with one
    // that refuses, it stays in front and holds back the plans behind it, and the request is
    // answered normally.
    if (m_plans.empty() || (m_plans.front().match && !m_plans.front().match(request)))
        return {};
    ReplyPlan plan = std::move(m_plans.front());
    m_plans.pop_front();
    return plan;
}

void DeviceSimulator::Answer(const ReceivedRequest& request)
{
    const ReplyPlan plan = TakePlan(request.header);
    // This case and the resend below return before Serve, so a write answered this way leaves
    // memory unchanged.
    if (plan.noReply)
        return;
    FrameHeader header = request.header;
    header.linkFlag = 0;
    if (plan.resend) {
        header.operation = REPLY_RESEND;
        Queue(EncodeFrame(header, {}), plan);
        return;
    }
    std::vector<BYTE> payload;
    // A request that cannot be placed gets no answer at all, and BadFrames counts it.
    if (!Serve(request, payload)) {
        ++m_unplaced;
        return;
    }
    const bool read = request.header.operation == FRAME_OP_READ;
    // With emptyData even a write is answered by a data reply, one without payload.
    header.operation = (read || plan.emptyData) ? REPLY_DATA : REPLY_ACK;
    if (plan.emptyData)
        payload.clear();
    if (plan.wrongIdentity && read && header.blockType == BLOCK_SYSTEM && header.channel == SYS_FIRMWARE_ID)
        payload.assign(kOtherIdentity, kOtherIdentity + kIdentityLength);
    // Only the header is altered: the payload still comes from the preset and channel that were
    // asked for.
    header.preset = plan.preset.value_or(header.preset);
    header.channel = plan.channel.value_or(header.channel);
    std::vector<BYTE> frame = EncodeFrame(header, payload);
    // The length bytes announce 65535 while the frame keeps its real size. The checksum case comes
    // after the sealing so that its flipped byte stays in the frame.
    if (plan.hugeLength) {
        frame[kLengthLow] = frame[kLengthLow + 1] = 0xFF;
        SealFrame(frame.data(), static_cast<int>(frame.size()));
    }
    if (plan.badChecksum)
        frame[frame.size() - 2] ^= 0xFF;
    Queue(std::move(frame), plan);
    // Built anew from the request, so the plan's changes to preset and channel do not show in it.
    // It has no delay of its own but still waits behind the main reply.
    if (plan.extraAck) {
        header = request.header;
        header.operation = REPLY_ACK;
        header.linkFlag = 0;
        Queue(EncodeFrame(header, {}), {});
    }
}

bool DeviceSimulator::Serve(const ReceivedRequest& request, std::vector<BYTE>& payload)
{
    if (request.header.blockType == BLOCK_SYSTEM)
        return ServeSystem(request, payload);
    return ServeBlock(request, payload);
}

bool DeviceSimulator::ServeBlock(const ReceivedRequest& request, std::vector<BYTE>& payload)
{
    const FrameHeader& h = request.header;
    const std::span<BYTE> block = memory.Block(h.preset, h.blockType, h.channel);
    if (block.empty())
        return false;
    if (h.operation == FRAME_OP_READ) {
        // A live read of a stored preset or effect group recalls it.
        if (h.item != PRESET_MEMORY_MARK && h.preset != 0)
            std::copy(block.begin(), block.end(), memory.Block(0, h.blockType, h.channel).begin());
        const size_t count = h.blockType == BLOCK_EFFECT ? kEffectBytesSent : block.size();
        payload.assign(block.begin(), block.begin() + static_cast<long>(count));
        return true;
    }
    // An item write carries one item; a block write the block from its start.
    const size_t offset = request.payload.size() == static_cast<size_t>(kItemSize) ? h.item * size_t{kItemSize} : 0;
    // A payload of kItemSize bytes for item 3 goes to 3 * kItemSize; any other size starts at 0
    // whatever the item says. A write that would pass the block's end is refused whole.
    if (offset + request.payload.size() > block.size())
        return false;
    std::copy(request.payload.begin(), request.payload.end(), block.begin() + static_cast<long>(offset));
    return true;
}

bool DeviceSimulator::ServeSystem(const ReceivedRequest& request, std::vector<BYTE>& payload)
{
    const FrameHeader& h = request.header;
    // For system requests the channel names the item and the preset is passed along as a further
    // selector.
    const std::span<BYTE> item = memory.SystemItem(h.channel, h.preset);
    if (h.operation != FRAME_OP_READ) {
        // Firmware packets, the scan byte and unknown items are acknowledged only.
        if (item.empty())
            return true;
        // A system item is replaced whole or not at all.
        if (request.payload.size() != item.size())
            return false;
        std::copy(request.payload.begin(), request.payload.end(), item.begin());
        return true;
    }
    switch (h.channel) {
    case SYS_DEVICE_SCAN:
        // Comes from scanIds and not from item, so no check for an empty item is needed.
        payload = memory.system.scanIds;
        return true;
    case SYS_XOVER_CAP_ON:
        // The value travels second, behind a zero byte: a stored 1 is read as 0, 1.
        payload = {0, item[0]};
        return true;
    case SYS_PRESET_NAME:
    case SYS_EFFECT_NAME:
        if (item.empty())
            return false;
        // A read returns just the first 15 bytes of the name, although a write must bring the
        // whole item.
        payload.assign(item.begin(), item.begin() + kNameReplyLength);
        return true;
    default:
        if (item.empty())
            return false;
        payload.assign(item.begin(), item.end());
        return true;
    }
}

void DeviceSimulator::Queue(std::vector<BYTE> frame, const ReplyPlan& plan)
{
    PendingReply reply;
    reply.frame = std::move(frame);
    reply.readyAt = Now() + static_cast<LONGLONG>(plan.delayMs) * 1000000;
    reply.emptyReportsBefore = plan.emptyReportsBefore;
    m_replies.push_back(std::move(reply));
}

bool DeviceSimulator::Ready(const PendingReply& reply) const { return Now() >= reply.readyAt; }

bool DeviceSimulator::ReadReport(HidReport& report)
{
    // Only the front is looked at: a delayed reply holds back those behind it, even if they are
    // ready.
    if (m_replies.empty() || !Ready(m_replies.front()))
        return false;
    report.fill(0);
    PendingReply& reply = m_replies.front();
    // Each such read hands over an all-zero report and still returns true, before any byte of the
    // frame.
    if (reply.emptyReportsBefore > 0) {
        --reply.emptyReportsBefore;
        return true;
    }
    // Byte 0 stays zero as the report id. A frame one byte longer than kHidReportData takes two
    // reports, the second with one byte and zeros after it; sent keeps the place between calls.
    const size_t count = std::min(size_t{kHidReportData}, reply.frame.size() - reply.sent);
    std::copy_n(reply.frame.begin() + static_cast<long>(reply.sent), count, report.begin() + 1);
    reply.sent += count;
    if (reply.sent == reply.frame.size())
        m_replies.pop_front();
    return true;
}

std::vector<BYTE> DeviceSimulator::ReadBytes()
{
    std::vector<BYTE> bytes;
    while (!m_replies.empty() && Ready(m_replies.front())) {
        const PendingReply& reply = m_replies.front();
        // Starts at sent, so bytes already fetched by ReadReport do not come twice. Empty reports
        // have no meaning in a stream and are ignored.
        bytes.insert(bytes.end(), reply.frame.begin() + static_cast<long>(reply.sent), reply.frame.end());
        m_replies.pop_front();
    }
    return bytes;
}
