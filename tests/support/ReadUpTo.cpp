/*
 * Gathers bytes from a descriptor until max are in hand, the time is up, or a read finds the end
 * or an error, and returns what came so far.
 */
#include "tests/support/ReadUpTo.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

std::vector<unsigned char> ReadUpTo(int fd, std::size_t max, int timeoutMs)
{
    std::vector<unsigned char> got;
    // One deadline covers all reads: with 500 ms and a first chunk after 200, the next poll waits
    // at most 300.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (got.size() < max) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) != 1)
            break;
        unsigned char buffer[4096];
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, max - got.size()));
        if (n <= 0)
            break;
        got.insert(got.end(), buffer, buffer + n);
    }
    return got;
}
