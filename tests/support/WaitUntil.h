#pragma once
// Polls a condition that another thread makes true; false when it is still
// false after the limit (a test then fails instead of hanging).

#include <chrono>
#include <thread>

template <class Condition>
bool WaitUntil(Condition condition, int limitMilliseconds = 5000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
