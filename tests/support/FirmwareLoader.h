#pragma once
// The device's firmware loader for tests, following the firmware packets that
// the simulated device received (it acknowledges them): it rebuilds the DSP
// image by address and the MCU image in order, and checks the end packet's
// checksum, so that a test can compare what arrived with the file.

#include <optional>
#include <vector>

#include "tests/support/DeviceSimulator.h"

class FirmwareLoader {
public:
    // Takes the firmware packets received since the last call.
    void Follow(const DeviceSimulator& device);

    // The stages in the order they arrived.
    const std::vector<int>& Stages() const { return m_stages; }
    // The DSP program memory as written; the fill of the last packet beyond it is dropped.
    const std::vector<BYTE>& Dsp() const { return m_dsp; }
    // The start bytes and the data in order, without the 0xFF fill at the end
    // of the last packet (so an image of the tests must not end in 0xFF).
    std::vector<BYTE> Mcu() const;
    // Whether the end packet carried the checksum of the MCU image received;
    // nothing before the end packet.
    std::optional<bool> EndChecksumMatches() const { return m_endChecksumMatches; }

private:
    void Take(const ReceivedRequest& packet);

    size_t m_followed = 0;
    std::vector<int> m_stages;
    std::vector<BYTE> m_dsp;
    std::vector<BYTE> m_mcu;
    size_t m_lastPacketFill = 0;
    std::optional<bool> m_endChecksumMatches;
};
