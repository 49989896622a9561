#pragma once
// A pseudo-terminal pair: the code under test opens the port at SlavePath(),
// the test plays the device on the master side.

#include <string>
#include <vector>

#include "platform/io/UniqueFd.h"

class PtyPair {
public:
    PtyPair();  // fails the current test when no pair can be had

    const std::string& SlavePath() const { return m_slavePath; }
    int Master() const { return m_master.Get(); }

    // Waits while the port's buffers are full.
    void DeviceSends(const std::vector<unsigned char>& bytes);
    // What reaches the device within timeoutMs, up to max bytes.
    std::vector<unsigned char> DeviceReceives(std::size_t max, int timeoutMs);
    // The device hangs up.
    void CloseMaster() { m_master.Reset(); }

private:
    UniqueFd m_master;
    std::string m_slavePath;
};
