/*
 * Keeps a nanosecond count that only Sleep and Advance move, and puts the previous time source
 * back on destruction.
 */
#include "tests/support/ManualTimeSource.h"

#include <thread>

ManualTimeSource::ManualTimeSource() : m_previous(SetTimeSource(this)) {}

ManualTimeSource::~ManualTimeSource() { SetTimeSource(m_previous); }

void ManualTimeSource::Sleep(DWORD milliseconds)
{
    // Sleep(5) adds 5,000,000 ns.
    m_now += static_cast<LONGLONG>(milliseconds) * 1000000;
    std::this_thread::yield();
}

void ManualTimeSource::Advance(double seconds) { m_now += static_cast<LONGLONG>(seconds * 1e9); }
