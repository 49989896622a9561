// The reply parser of the command object: finds a frame in what a transport
// received, gathers it across calls, checks it and acts on it.
#include <algorithm>

#include "link/KTVCommand.h"
#include "link/LinkMessages.h"
#include "link/ReplyDispatch.h"
#include "link/ReplyState.h"
#include "model/DeviceFrame.h"
#include "model/LinkState.h"
#include "platform/core/MessagePost.h"

namespace {

// Places in the kept frame (from its last sync byte on).
constexpr int kOperation = 1;
constexpr int kPreset = 3;
constexpr int kBlockType = 4;
constexpr int kChannel = 5;
constexpr int kItem = 6;
constexpr int kLengthLow = 9;
constexpr int kLengthHigh = 10;
constexpr int kPayload = 11;

constexpr int kSyncRun = 3;  // sync bytes before the one a frame is kept from

}  // namespace

int CKTVCommand::ParseHidReport(HidReport& report, int count)
{
    if (count <= 0)
        return 1;
    const int length = std::min(count - 1, kHidReportData);
    const int result = Parse({report.data() + 1, static_cast<size_t>(length)});
    std::fill(report.begin() + 1, report.end(), 0);
    return result;
}

int CKTVCommand::ParseSocketBytes(std::span<BYTE> received)
{
    const int result = Parse(received);
    std::fill(received.begin(), received.end(), 0);
    return result;
}

int CKTVCommand::ParseByte(BYTE byte) { return Parse({&byte, 1}); }

int CKTVCommand::Parse(std::span<const BYTE> bytes)
{
    size_t next = m_synced ? 0 : FindSync(bytes);
    if (!m_synced)
        return 0;
    while (next < bytes.size()) {
        // First the header up to the length, then exactly the rest of the frame.
        const int wanted = (m_gathered < kReplyHeaderSize ? kReplyHeaderSize : m_expected) - m_gathered;
        const size_t take = std::min(static_cast<size_t>(wanted), bytes.size() - next);
        std::copy_n(bytes.begin() + static_cast<long>(next), take, m_frameBuffer.begin() + m_gathered);
        m_gathered += static_cast<int>(take);
        next += take;
        if (m_gathered == kReplyHeaderSize && m_expected == 0) {
            const int length = MAKEWORD(m_frameBuffer[kLengthLow], m_frameBuffer[kLengthHigh]);
            if (length > kMaxReplyPayload)
                return Reject();
            m_expected = length + kReplyOverhead;
        }
        if (m_gathered == m_expected) {
            g_frameGathered = 1;
            return ProcessFrame();
        }
    }
    return 0;
}

// A frame is kept from the byte after three sync bytes, or from the last sync
// byte wherever it stands.
size_t CKTVCommand::FindSync(std::span<const BYTE> bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (m_syncCount == kSyncRun || bytes[i] == FRAME_SYNC[kSyncRun]) {
            m_synced = 1;
            m_syncCount = 0;
            return i;
        }
        if (bytes[i] == FRAME_SYNC[0]) {
            ++m_syncCount;
            g_syncSeen = 1;
        } else {
            m_syncCount = 0;
        }
    }
    return bytes.size();
}

int CKTVCommand::ProcessFrame()
{
    const std::span<const BYTE> frame(m_frameBuffer.data(), static_cast<size_t>(m_gathered));
    const BYTE checksum = FrameChecksum(frame.subspan(kOperation, frame.size() - 3));
    if (frame.back() != FRAME_END || frame[frame.size() - 2] != checksum)
        return Reject();
    const CSendData* head = m_queue.Head();
    if (!head) {
        // A late reply: what it answered has gone.
        StartAfresh();
        return 0;
    }
    switch (frame[kOperation]) {
    case REPLY_ACK:
        ReportProgress(*head);
        StartAfresh();
        RemoveHead();
        return 1;
    case REPLY_RESEND:
        ResetParser();
        RewindHead();
        return 1;
    case REPLY_DATA:
        return DispatchData(*head);
    default:
        StartAfresh();
        return 1;
    }
}

int CKTVCommand::DispatchData(const CSendData& head)
{
    const DataReply reply{m_frameBuffer[kPreset], m_frameBuffer[kBlockType], m_frameBuffer[kChannel],
                          m_frameBuffer[kItem],
                          {m_frameBuffer.data() + kPayload, static_cast<size_t>(m_expected - kReplyOverhead)}};
    if (reply.payload.empty()) {
        // The device's program is missing; the record stays for after the update.
        g_firmwareRequired = 1;
        PostMessage(m_owner, WM_LINK_FIRMWARE_REQUIRED, 0, 0);
        StartAfresh();
        return 1;
    }
    const ReplyStep step = ResolveDataReply(reply, {m_owner, m_scanWindow});
    if (!step)
        return Reject();
    ReportProgress(head);
    step();
    StartAfresh();
    RemoveHead();
    return 1;
}

int CKTVCommand::Reject()
{
    StartAfresh();
    g_frameRejected = 1;
    return 0;
}

void CKTVCommand::StartAfresh()
{
    m_gathered = 0;
    m_expected = 0;
    m_synced = 0;
    m_syncCount = 0;
}

void CKTVCommand::ResetParser()
{
    StartAfresh();
    std::fill(m_frameBuffer.begin(), m_frameBuffer.end(), 0);
}
