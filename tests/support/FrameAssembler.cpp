/*
 * Collects incoming bytes in m_pending and cuts a frame off its front once enough have arrived.
 * Each pass skips zeros, checks the sync bytes, reads the length and then either takes a frame,
 * drops one byte or waits for the next call.
 */
#include "tests/support/FrameAssembler.h"

#include <algorithm>

#include "model/BlockLayouts.h"
#include "model/DeviceFrame.h"

namespace {

// The host sends no payload longer than an output block.
constexpr size_t kMaxRequestPayload = sizeof(OutputBlock);
constexpr size_t kLengthLow = 12;

// How many leading bytes agree with the sync bytes.
size_t SyncMatched(const std::vector<BYTE>& bytes)
{
    const size_t limit = std::min(bytes.size(), FRAME_SYNC.size());
    size_t matched = 0;
    while (matched < limit && bytes[matched] == FRAME_SYNC[matched])
        ++matched;
    return matched;
}

}  // namespace

std::vector<std::vector<BYTE>> FrameAssembler::Add(std::span<const BYTE> bytes)
{
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    std::vector<std::vector<BYTE>> frames;
    for (;;) {
        const auto padding = std::find_if(m_pending.begin(), m_pending.end(), [](BYTE b) { return b != 0; });
        // Skipping zeros relies on the sync starting with a nonzero byte. They also end a stray
        // run, so junk after them counts anew.
        if (padding != m_pending.begin()) {
            m_pending.erase(m_pending.begin(), padding);
            m_inStrayRun = false;
        }
        if (m_pending.empty())
            break;
        // Compares only the bytes present, so a sync split across two calls waits for its rest.
        if (SyncMatched(m_pending) < std::min(m_pending.size(), FRAME_SYNC.size())) {
            DropStrayByte();
            continue;
        }
        if (m_pending.size() < static_cast<size_t>(kFrameHeaderSize))
            break;
        const size_t length = MAKEWORD(m_pending[kLengthLow], m_pending[kLengthLow + 1]);
        // Checked before waiting for the payload: a damaged length such as 65535 would otherwise
        // hold up every later frame.
        if (length > kMaxRequestPayload) {
            DropStrayByte();
            continue;
        }
        const size_t total = length + kFrameOverhead;
        if (m_pending.size() < total)
            break;
        std::vector<BYTE> frame(m_pending.begin(), m_pending.begin() + static_cast<long>(total));
        // The bytes go even if decoding fails, so a bad frame counts once and its inside is not
        // searched for another sync.
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<long>(total));
        m_inStrayRun = false;
        if (DecodeFrame(frame))
            frames.push_back(std::move(frame));
        else
            ++m_badFrames;
    }
    return frames;
}

void FrameAssembler::DropStrayByte()
{
    // Three stray bytes in a row add 1, not 3.
    if (!m_inStrayRun)
        ++m_badFrames;
    m_inStrayRun = true;
    m_pending.erase(m_pending.begin());
}
