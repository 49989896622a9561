#pragma once
// Writes to a descriptor on a thread of its own, so that the caller can stop
// waiting after a time limit even where the system blocks the write itself
// (a hidraw write waits in the kernel until the USB transfer is done).

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/io/IoStatus.h"
#include "platform/io/IoWakeup.h"

class TimedWriter {
public:
    explicit TimedWriter(int fd);  // the descriptor stays the caller's
    // Waits for a write still in flight, so that the descriptor may be closed after.
    ~TimedWriter();
    TimedWriter(const TimedWriter&) = delete;
    TimedWriter& operator=(const TimedWriter&) = delete;

    // Done when the whole buffer was taken within the limit; Failed or Closed
    // with error set to errno. TimedOut leaves the write in flight: it finishes later, and
    // the next Write waits for it first, within its own limit.
    IoStatus Write(const void* data, std::size_t size, int timeoutMs, int& error);

private:
    void Run();
    void WriteJob();

    int m_fd;
    IoWakeup m_stop;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<unsigned char> m_job;
    bool m_inFlight = false;
    bool m_stopping = false;
    IoStatus m_status = IoStatus::Done;
    int m_error = 0;
    std::thread m_thread;  // last: started when the rest is ready
};
