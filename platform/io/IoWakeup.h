#pragma once
// A manual-reset signal that a descriptor wait can watch beside the port or
// device it waits on, so that a worker blocked in a read can be told to quit,
// pause or write without waiting for the read's time limit.

class IoWakeup {
public:
    IoWakeup();  // throws std::system_error when the system has no descriptor left
    ~IoWakeup();
    IoWakeup(const IoWakeup&) = delete;
    IoWakeup& operator=(const IoWakeup&) = delete;

    // Safe from any thread; stays set until Reset.
    void Set();
    void Reset();
    bool IsSet() const;

    // Readable while set.
    int Fd() const { return m_fd; }

private:
    int m_fd;
};
