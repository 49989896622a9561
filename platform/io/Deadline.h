#pragma once
// A point on the monotonic clock by which a wait must end; the waits of this
// layer restart after signals and keep to the time first given.

#include <chrono>

class Deadline {
public:
    using Clock = std::chrono::steady_clock;

    // A negative limit never passes.
    static Deadline After(int milliseconds);
    static Deadline Never() { return Deadline(); }

    // Whichever of the two passes first.
    Deadline Sooner(const Deadline& other) const;

    bool Passed() const;
    // Milliseconds left, rounded up, for poll(); -1 when the deadline never passes.
    int RemainingMs() const;

private:
    Deadline() = default;
    bool m_never = true;
    Clock::time_point m_at{};
};
