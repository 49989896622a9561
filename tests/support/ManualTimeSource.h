#pragma once
// A time source that stands still until a test (or a Sleep) moves it on, so
// that the program's time limits pass at once. Installed while it lives.

#include <atomic>

#include "platform/core/TimeSource.h"

class ManualTimeSource : public TimeSource {
public:
    ManualTimeSource();
    ~ManualTimeSource() override;
    ManualTimeSource(const ManualTimeSource&) = delete;
    ManualTimeSource& operator=(const ManualTimeSource&) = delete;

    LONGLONG Now() override { return m_now.load(); }
    // Moves the time on instead of waiting, and lets other threads run.
    void Sleep(DWORD milliseconds) override;
    void Advance(double seconds);

private:
    std::atomic<LONGLONG> m_now{1000000000000};
    TimeSource* m_previous;
};
