#pragma once
// Writing a whole buffer to a non-blocking descriptor within a deadline,
// waiting for room whenever the system has none.

#include <cstddef>

#include "platform/io/Deadline.h"
#include "platform/io/IoStatus.h"
#include "platform/io/IoWakeup.h"

enum class DescriptorKind {
    File,    // write()
    Socket,  // send() without SIGPIPE
};

struct DescriptorWriteResult {
    IoStatus status = IoStatus::Done;
    std::size_t written = 0;  // bytes taken by the system, also when the write ended early
    int error = 0;            // errno when Failed or Closed
};

// Closed when the peer has gone (a broken pipe or a reset connection).
DescriptorWriteResult WriteWithin(int fd, DescriptorKind kind, const void* data, std::size_t size,
                                  const Deadline& deadline, const IoWakeup* breakOn = nullptr);
