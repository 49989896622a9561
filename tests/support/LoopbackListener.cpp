/*
 * Binds a TCP socket to the loopback address and returns each accepted connection as a UniqueFd of
 * its own. Send and Receive work on that descriptor and touch no listener state. The setup checks
 * are EXPECT_EQ, so a failure is reported while the constructor runs on.
 */
#include "tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "tests/support/ReadUpTo.h"


LoopbackListener::LoopbackListener(int backlog)
{
    m_fd.Reset(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    EXPECT_EQ(bind(m_fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(m_fd.Get(), backlog), 0);
    socklen_t length = sizeof address;
    // Port 0 left the choice to bind, so the number has to be read back here.
    EXPECT_EQ(getsockname(m_fd.Get(), reinterpret_cast<sockaddr*>(&address), &length), 0);
    m_port = ntohs(address.sin_port);
}

UniqueFd LoopbackListener::Accept(int timeoutMs)
{
    pollfd p{m_fd.Get(), POLLIN, 0};
    // A timeout (0) and a poll error (-1) both end in the invalid descriptor.
    if (poll(&p, 1, timeoutMs) != 1)
        return UniqueFd();
    return UniqueFd(accept4(m_fd.Get(), nullptr, nullptr, SOCK_CLOEXEC));
}

void LoopbackListener::Send(int connection, const std::vector<unsigned char>& bytes)
{
    // With MSG_NOSIGNAL a closed peer fails the assertion instead of raising SIGPIPE; the
    // assertion leaves only Send, and the caller runs on.
    ASSERT_EQ(send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

std::vector<unsigned char> LoopbackListener::Receive(int connection, std::size_t max, int timeoutMs)
{
    return ReadUpTo(connection, max, timeoutMs);
}
