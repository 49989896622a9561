#pragma once
// One wait for the I/O of this layer: a descriptor becoming ready, or any of
// a few wakeups being set, whichever comes first, within a deadline.

#include <cstddef>
#include <initializer_list>

#include "platform/io/Deadline.h"
#include "platform/io/IoWakeup.h"

struct DescriptorWaitResult {
    enum Kind { Ready, Woken, TimedOut, Failed };
    Kind kind = TimedOut;
    std::size_t wakeup = 0;  // Woken: index of the first wakeup found set
    short revents = 0;       // Ready: what the descriptor reported (POLLHUP and POLLERR too)
    int error = 0;           // Failed: errno of the wait
};

// A negative fd waits on the wakeups alone. Wakeups win over a ready
// descriptor, in the order given, so a quit is never starved by a chatty port.
DescriptorWaitResult WaitForDescriptor(int fd, short events, const Deadline& deadline,
                                       std::initializer_list<const IoWakeup*> wakeups = {});
