#include "tests/support/PtyPair.h"

#include <fcntl.h>
#include <gtest/gtest.h>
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
    ASSERT_EQ(write(m_master.Get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

std::vector<unsigned char> PtyPair::DeviceReceives(std::size_t max, int timeoutMs)
{
    return ReadUpTo(m_master.Get(), max, timeoutMs);
}
