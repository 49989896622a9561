#pragma once
// The performance counter, the tick count and Sleep all read one time source:
// the steady clock, or a source a test installs so that time limits pass
// without waiting. Waits on events always use real time.

#include "platform/core/WinTypes.h"

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Nanoseconds on a monotonic scale.
    virtual LONGLONG Now() = 0;
    virtual void Sleep(DWORD milliseconds) = 0;
};

// Installs a source (nullptr: the steady clock again); returns the one before
// (nullptr when that was the steady clock).
TimeSource* SetTimeSource(TimeSource* source);

struct LARGE_INTEGER {
    LONGLONG QuadPart;
};

// Counts per second: 1e9, the counter counts nanoseconds.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
// Milliseconds; wraps after about 49.7 days as on Windows.
DWORD GetTickCount();
void Sleep(DWORD milliseconds);
