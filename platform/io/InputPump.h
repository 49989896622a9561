#pragma once
// Reads a descriptor on a thread of its own into a bounded queue, as a driver
// fills its input buffer, and tells the core's waits about it: one object is
// signalled while input waits, another at each arrival, so that a worker can
// wait for input and its own events in one WaitForMultipleObjects.

#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/CEvent.h"
#include "platform/io/IoWakeup.h"

class InputPump {
public:
    // Each read() takes at most readSize bytes (one report of a packet
    // device); reading pauses while capacity bytes wait. The descriptor
    // (non-blocking) stays the caller's and must outlive the pump.
    InputPump(int fd, std::size_t readSize, std::size_t capacity);
    // Nothing may wait on the pump's objects any more.
    ~InputPump();
    InputPump(const InputPump&) = delete;
    InputPump& operator=(const InputPump&) = delete;

    // Manual reset: signalled while input waits, and for good once input has ended.
    HANDLE InputWaiting() { return &m_waiting; }
    // Auto reset: signalled by each arrival, and by the end of input.
    HANDLE InputArrived() { return &m_arrived; }

    // The oldest chunk as one read() gave it; false when none waits.
    bool TakeChunk(std::vector<unsigned char>& chunk);
    // Up to size bytes in order, across chunks; the count taken.
    std::size_t TakeBytes(void* out, std::size_t size);
    std::size_t Size() const;
    // Drops what is queued and what the system holds for the descriptor now.
    void Clear();

    // Why input ended (EIO for a hang-up or a removed device); 0 while it flows.
    int EndError() const;

private:
    void Run();
    bool Full() const;
    void Push(const unsigned char* data, std::size_t size);
    void End(int error);
    void AfterTake();  // with m_mutex held

    const int m_fd;
    const std::size_t m_readSize;
    const std::size_t m_capacity;
    std::mutex m_readMutex;  // a read and its queuing are one step for Clear
    mutable std::mutex m_mutex;
    std::deque<std::vector<unsigned char>> m_chunks;
    std::size_t m_frontTaken = 0;  // bytes of the front chunk already taken
    std::size_t m_size = 0;
    int m_endError = 0;
    EventObject m_waiting{true, false, false};
    EventObject m_arrived{false, false, false};
    IoWakeup m_stop;
    IoWakeup m_space;
    std::thread m_thread;  // last: starts when the rest is ready
};
