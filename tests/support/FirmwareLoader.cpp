/*
 * Rebuilds firmware images from the packets of an update, one packet per call of Take. The channel
 * of each packet is its stage: enter clears the state, erase creates the DSP memory that data
 * packets then fill by address, and MCU packets are appended in order of arrival. The end packet
 * is checked against what has been collected by then, so the packets must be passed on in the
 * order received.
 */
#include "tests/support/FirmwareLoader.h"

#include <algorithm>

#include "link/FirmwareStages.h"

namespace {

constexpr size_t kDspMemorySize = 65535;
constexpr size_t kAddressSize = 4;
constexpr size_t kMcuStartSize = 4;
constexpr BYTE kChecksumStart = 0x12;
constexpr BYTE kErased = 0xFF;

bool IsFirmwarePacket(const FrameHeader& h)
{
    return h.operation == FRAME_OP_WRITE && h.blockType == BLOCK_SYSTEM &&
           ((h.channel >= FW_ENTER && h.channel <= FW_DSP_END) || h.channel == FW_HANDSHAKE);
}

}  // namespace

void FirmwareLoader::Take(const ReceivedRequest& packet)
{
    if (!IsFirmwarePacket(packet.header))
        return;
    const std::vector<BYTE>& payload = packet.payload;
    const int stage = packet.header.channel;
    m_stages.push_back(stage);
    switch (stage) {
    case FW_ENTER:
        // A new update: what it writes is shown from here on.
        m_dsp.clear();
        m_mcu.clear();
        m_lastPacketFill = 0;
        m_endChecksumMatches.reset();
        break;
    case FW_DSP_ERASE:
        m_dsp.assign(kDspMemorySize, kErased);
        break;
    case FW_DSP_DATA: {
        // Data that arrives before an erase is dropped, as there is no memory to hold it.
        if (payload.size() < kAddressSize || m_dsp.empty())
            break;
        // The address comes low byte first: 0x00, 0x10, 0, 0 is 4096, and payload[4] lands there.
        const size_t address = payload[0] | payload[1] << 8 | payload[2] << 16 | size_t{payload[3]} << 24;
        for (size_t i = kAddressSize; i < payload.size() && address + i - kAddressSize < m_dsp.size(); ++i)
            m_dsp[address + i - kAddressSize] = payload[i];
        break;
    }
    case FW_MCU_START:
        m_mcu.insert(m_mcu.end(), payload.begin(), payload.end());
        // The start bytes carry no fill, so a 0xFF at their end is kept.
        m_lastPacketFill = 0;
        break;
    case FW_MCU_DATA:
        m_mcu.insert(m_mcu.end(), payload.begin(), payload.end());
        // Counts the 0xFF bytes at this packet's end: 0x34, 0xFF, 0xFF gives 2. Each packet
        // replaces the count, so the same bytes in an earlier packet remain data.
        m_lastPacketFill = static_cast<size_t>(
            std::find_if(payload.rbegin(), payload.rend(), [](BYTE b) { return b != kErased; }) - payload.rbegin());
        break;
    case FW_END: {
        // The XOR leaves out the fill and the 4 start bytes: data 0x01, 0x02 gives 0x12 ^ 0x01 ^
        // 0x02 = 0x11.
        const std::vector<BYTE> mcu = Mcu();
        BYTE sum = kChecksumStart;
        for (size_t i = kMcuStartSize; i < mcu.size(); ++i)
            sum ^= mcu[i];
        m_endChecksumMatches = payload.size() == 1 && payload[0] == sum;
        break;
    }
    default:
        break;
    }
}

std::vector<BYTE> FirmwareLoader::Mcu() const
{
    // Trims a copy; m_mcu itself keeps the fill, which becomes data if another packet follows.
    return std::vector<BYTE>(m_mcu.begin(), m_mcu.end() - static_cast<long>(std::min(m_lastPacketFill, m_mcu.size())));
}
