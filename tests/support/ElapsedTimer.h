#pragma once
// Milliseconds since construction, for checking that waits keep their limits.

#include <chrono>

class ElapsedTimer {
public:
    long long Ms() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
