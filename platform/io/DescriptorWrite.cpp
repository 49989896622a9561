/*
 * Writes first and waits only when the system has no room, repeating until the buffer is taken or
 * something ends the attempt. Each partial write advances the count, which is returned with
 * whatever status ends the loop.
 */
#include "platform/io/DescriptorWrite.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/DescriptorWait.h"

namespace {

ssize_t WriteSome(int fd, DescriptorKind kind, const unsigned char* data, std::size_t size)
{
    return kind == DescriptorKind::Socket ? send(fd, data, size, MSG_NOSIGNAL) : write(fd, data, size);
}

DescriptorWriteResult Ended(DescriptorWriteResult result, IoStatus status, int error = 0)
{
    result.status = status;
    result.error = error;
    return result;
}

}  // namespace

DescriptorWriteResult WriteWithin(int fd, DescriptorKind kind, const void* data, std::size_t size,
                                  const Deadline& deadline, const IoWakeup* breakOn)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    DescriptorWriteResult result;
    // A size of 0 is Done without a system call. The deadline and breakOn are consulted only after
    // EAGAIN, so a write that finds room goes through even with a limit of 0.
    while (result.written < size) {
        const ssize_t n = WriteSome(fd, kind, bytes + result.written, size - result.written);
        if (n >= 0) {
            result.written += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EPIPE || errno == ECONNRESET)
            return Ended(result, IoStatus::Closed, errno);
        if (errno != EAGAIN)
            return Ended(result, IoStatus::Failed, errno);
        const DescriptorWaitResult wait = WaitForDescriptor(fd, POLLOUT, deadline, {breakOn});
        switch (wait.kind) {
        // This leaves the switch, not the loop. Ready may also mean an error or hang-up, and the
        // next write attempt brings out its errno.
        case DescriptorWaitResult::Ready:
            break;
        case DescriptorWaitResult::Woken:
            return Ended(result, IoStatus::Interrupted);
        case DescriptorWaitResult::TimedOut:
            return Ended(result, IoStatus::TimedOut);
        case DescriptorWaitResult::Failed:
            return Ended(result, IoStatus::Failed, wait.error);
        }
    }
    return result;
}
