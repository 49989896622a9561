#include "tests/support/PtyPair.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>

#include <chrono>

PtyPair::PtyPair()
{
    m_master.Reset(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    EXPECT_TRUE(m_master.IsValid());
    EXPECT_EQ(grantpt(m_master.Get()), 0);
    EXPECT_EQ(unlockpt(m_master.Get()), 0);
    char name[128] = {};
    EXPECT_EQ(ptsname_r(m_master.Get(), name, sizeof name), 0);
    m_slavePath = name;
}

void PtyPair::DeviceSends(const std::vector<unsigned char>& bytes)
{
    ASSERT_EQ(write(m_master.Get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

std::vector<unsigned char> PtyPair::DeviceReceives(std::size_t max, int timeoutMs)
{
    std::vector<unsigned char> got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (got.size() < max) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{m_master.Get(), POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) != 1)
            break;
        unsigned char buffer[4096];
        const ssize_t n = read(m_master.Get(), buffer, std::min(sizeof buffer, max - got.size()));
        if (n <= 0)
            break;
        got.insert(got.end(), buffer, buffer + n);
    }
    return got;
}
