#include "platform/core/TimeSource.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/KernelObject.h"

namespace {

class SteadyTime : public TimeSource {
public:
    LONGLONG Now() override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Sleep(DWORD milliseconds) override
    {
        do
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds == INFINITE ? 3600000 : milliseconds));
        while (milliseconds == INFINITE);
    }
};

std::atomic<TimeSource*> g_installed{nullptr};

TimeSource& Current()
{
    static SteadyTime steady;
    TimeSource* installed = g_installed.load();
    return installed ? *installed : steady;
}

}  // namespace

TimeSource* SetTimeSource(TimeSource* source) { return g_installed.exchange(source); }

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (!frequency)
        return FALSE;
    frequency->QuadPart = 1000000000;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (!count)
        return FALSE;
    count->QuadPart = Current().Now();
    return TRUE;
}

DWORD GetTickCount() { return static_cast<DWORD>(Current().Now() / 1000000); }

void Sleep(DWORD milliseconds) { Current().Sleep(milliseconds); }
