/*
 * Checks the performance counter, the tick count and Sleep twice: against the real clock, then
 * with a manual source installed that lets a sleep move time on without waiting. Seconds turns a
 * counter difference into elapsed time for both tests.
 */
#include <gtest/gtest.h>

#include "platform/core/TimeSource.h"
#include "tests/support/ManualTimeSource.h"

namespace {

double Seconds(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

TEST(TimeSource, CounterFollowsTheSteadyClock)
{
    LARGE_INTEGER frequency, start;
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(frequency.QuadPart, 1000000000);
    QueryPerformanceCounter(&start);
    const DWORD ticks = GetTickCount();
    Sleep(20);
    EXPECT_GE(Seconds(start), 0.02);
    EXPECT_LT(Seconds(start), 5.0);
    // The tick count moves in whole milliseconds, so one is allowed for rounding.
    EXPECT_GE(GetTickCount() - ticks, 19u);
    EXPECT_FALSE(QueryPerformanceCounter(nullptr));
}

TEST(TimeSource, AnInstalledSourceMakesLimitsPassAtOnce)
{
    LARGE_INTEGER start;
    {
        ManualTimeSource clock;
        QueryPerformanceCounter(&start);
        const DWORD ticks = GetTickCount();
        Sleep(3000);  // returns at once
        EXPECT_DOUBLE_EQ(Seconds(start), 3.0);
        EXPECT_EQ(GetTickCount() - ticks, 3000u);
        clock.Advance(7.5);
        // The 3 s slept and the 7.5 s advanced by hand add up.
        EXPECT_DOUBLE_EQ(Seconds(start), 10.5);
    }
    // The manual clock ends with its scope, and its readings cannot be compared with the steady
    // clock's, so the start is taken afresh.
    QueryPerformanceCounter(&start);  // the steady clock again
    Sleep(5);
    EXPECT_GT(Seconds(start), 0.004);
    EXPECT_LT(Seconds(start), 5.0);
}
