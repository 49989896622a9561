/*
 * Keeps a limit as an absolute time, so a restarted wait does not gain extra time.
 */
#include "platform/io/Deadline.h"

Deadline Deadline::After(int milliseconds)
{
    Deadline d;
    if (milliseconds >= 0) {
        d.m_never = false;
        d.m_at = Clock::now() + std::chrono::milliseconds(milliseconds);
    }
    return d;
}

Deadline Deadline::Sooner(const Deadline& other) const
{
    if (m_never)
        return other;
    if (other.m_never)
        return *this;
    return m_at <= other.m_at ? *this : other;
}

bool Deadline::Passed() const
{
    return !m_never && Clock::now() >= m_at;
}

int Deadline::RemainingMs() const
{
    if (m_never)
        return -1;
    const auto left = m_at - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    // Rounding down would turn the last fraction of a millisecond into 0 and make poll() callers
    // spin until the deadline passed.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}
