#pragma once
// Plays the simulated device at the far end of a port or a connection, on a
// thread of its own: what the descriptor delivers goes to the simulator, and
// its answers go back, whole or in pieces some time apart.

#include <mutex>
#include <thread>
#include <vector>

#include "platform/io/IoWakeup.h"
#include "tests/support/DeviceSimulator.h"

class StreamDevice {
public:
    // Answers travel in pieces of pieceSize bytes, pieceGapMs apart (0: whole).
    // The descriptor stays the caller's and must outlive the device.
    explicit StreamDevice(int fd, std::size_t pieceSize = 0, int pieceGapMs = 0);
    ~StreamDevice();
    StreamDevice(const StreamDevice&) = delete;
    StreamDevice& operator=(const StreamDevice&) = delete;

    // Runs f on the simulator (to script it or look at what it received)
    // while the device's thread leaves it alone.
    template <class F>
    auto WithDevice(F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(m_device);
    }

private:
    void Run();
    // false when the far end has gone.
    bool Relay();
    void Answer(const std::vector<BYTE>& bytes);

    const int m_fd;
    const std::size_t m_pieceSize;
    const int m_pieceGapMs;
    std::mutex m_mutex;
    DeviceSimulator m_device;
    IoWakeup m_stop;
    std::thread m_thread;  // last: starts when the rest is ready
};
