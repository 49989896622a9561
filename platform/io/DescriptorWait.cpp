/*
 * Polls the wakeups and one descriptor together, then reports the first wakeup found set or,
 * failing that, the descriptor's state. Signals and early timeouts restart the poll with the time
 * still left.
 */
#include "platform/io/DescriptorWait.h"

#include <poll.h>

#include <cerrno>
#include <vector>

DescriptorWaitResult WaitForDescriptor(int fd, short events, const Deadline& deadline,
                                       std::initializer_list<const IoWakeup*> wakeups)
{
    std::vector<pollfd> fds;
    fds.reserve(wakeups.size() + 1);
    // A null wakeup becomes fd -1, which poll() ignores. It keeps its slot, so the reported index
    // still matches the caller's list.
    for (const IoWakeup* wakeup : wakeups)
        fds.push_back({wakeup ? wakeup->Fd() : -1, POLLIN, 0});
    fds.push_back({fd, events, 0});

    DescriptorWaitResult result;
    for (;;) {
        const int n = poll(fds.data(), fds.size(), deadline.RemainingMs());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.kind = DescriptorWaitResult::Failed;
            result.error = errno;
            return result;
        }
        if (n == 0) {
            if (!deadline.Passed())
                continue;  // poll rounds to its own clock; keep to ours
            result.kind = DescriptorWaitResult::TimedOut;
            return result;
        }
        for (std::size_t i = 0; i + 1 < fds.size(); ++i) {
            if (fds[i].revents) {
                result.kind = DescriptorWaitResult::Woken;
                result.wakeup = i;
                return result;
            }
        }
        // A positive count with no wakeup set leaves only the last entry, the descriptor itself.
        result.kind = DescriptorWaitResult::Ready;
        result.revents = fds.back().revents;
        return result;
    }
}
