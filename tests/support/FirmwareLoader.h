#pragma once
// The device's firmware loader for tests, fed with the frames that the
// simulated device received (it acknowledges them) as its frame observer: it
// rebuilds the DSP image by address and the MCU image in order, and checks
// the end packet's checksum, so that a test can compare what arrived with the file.

#include <optional>
#include <vector>

#include "tests/support/DeviceSimulator.h"

class FirmwareLoader {
public:
    // Takes one received frame; frames other than firmware packets are ignored.
    void Take(const ReceivedRequest& frame);

    // The stages in the order they arrived, of every update.
    const std::vector<int>& Stages() const { return m_stages; }
    // The images below are those of the update that the last enter packet
    // began (or of all packets, before any enter packet).
    // The DSP program memory as written (empty when it was not erased); the
    // fill of the last packet beyond it is dropped.
    const std::vector<BYTE>& Dsp() const { return m_dsp; }
    // The start bytes and the data in order, without the 0xFF fill at the end
    // of the last packet (so an image of the tests must not end in 0xFF).
    std::vector<BYTE> Mcu() const;
    // Whether the end packet carried the checksum of the MCU image received;
    // nothing before the end packet.
    std::optional<bool> EndChecksumMatches() const { return m_endChecksumMatches; }

private:
    std::vector<int> m_stages;
    std::vector<BYTE> m_dsp;
    std::vector<BYTE> m_mcu;
    size_t m_lastPacketFill = 0;
    std::optional<bool> m_endChecksumMatches;
};
