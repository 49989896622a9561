#include "platform/io/IoWakeup.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

IoWakeup::IoWakeup()
    : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_fd < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

IoWakeup::~IoWakeup()
{
    close(m_fd);
}

void IoWakeup::Set()
{
    const std::uint64_t one = 1;
    // Fails only when the counter is saturated, and then it is set anyway.
    [[maybe_unused]] ssize_t n = write(m_fd, &one, sizeof one);
}

void IoWakeup::Reset()
{
    std::uint64_t count = 0;
    // A non-blocking read empties the counter; EAGAIN means it was not set.
    [[maybe_unused]] ssize_t n = read(m_fd, &count, sizeof count);
}

bool IoWakeup::IsSet() const
{
    pollfd p{m_fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1;
}
