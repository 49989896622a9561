/*
 * Opens a pseudo-terminal master that never blocks and lets a test write to it and read from it as
 * the device, with poll supplying the waits.
 */
#include "tests/support/PtyPair.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>

#include "tests/support/ReadUpTo.h"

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
    std::size_t sent = 0;
    // A write may take only part of the bytes, so sent moves on by what went; when none went, poll
    // waits up to two seconds for room.
    while (sent < bytes.size()) {
        const ssize_t n = write(m_master.Get(), bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        pollfd p{m_master.Get(), POLLOUT, 0};
        ASSERT_EQ(poll(&p, 1, 2000), 1) << "the port stopped taking bytes";
    }
}

std::vector<unsigned char> PtyPair::DeviceReceives(std::size_t max, int timeoutMs)
{
    return ReadUpTo(m_master.Get(), max, timeoutMs);
}
