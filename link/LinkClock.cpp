/*
 * Measures elapsed time with the performance counter; g_perfFrequency must be set before
 * SecondsSince divides by it.
 */
#include "link/LinkClock.h"

#include "model/LinkState.h"
#include "platform/core/TimeSource.h"

LONGLONG LinkCounter()
{
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double SecondsSince(LONGLONG start)
{
    return static_cast<double>(LinkCounter() - start) / static_cast<double>(g_perfFrequency);
}
