#include "platform/io/TimedWriter.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/io/DescriptorWait.h"

namespace {

template <typename Predicate>
bool WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, const Deadline& deadline,
               Predicate done)
{
    const int ms = deadline.RemainingMs();
    if (ms < 0) {
        cv.wait(lock, done);
        return true;
    }
    return cv.wait_for(lock, std::chrono::milliseconds(ms), done);
}

}  // namespace

TimedWriter::TimedWriter(int fd)
    : m_fd(fd), m_thread([this] { Run(); })
{
}

TimedWriter::~TimedWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_stop.Set();
    m_changed.notify_all();
    m_thread.join();
}

IoStatus TimedWriter::Write(const void* data, std::size_t size, int timeoutMs, int& error)
{
    const Deadline deadline = Deadline::After(timeoutMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!WaitUntil(m_changed, lock, deadline, [this] { return !m_inFlight; }))
        return IoStatus::TimedOut;
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_job.assign(bytes, bytes + size);
    m_inFlight = true;
    m_changed.notify_all();
    if (!WaitUntil(m_changed, lock, deadline, [this] { return !m_inFlight; }))
        return IoStatus::TimedOut;
    error = m_error;
    return m_status;
}

void TimedWriter::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_inFlight || m_stopping; });
        if (!m_inFlight)
            return;
        lock.unlock();
        WriteJob();
        lock.lock();
        m_inFlight = false;
        m_changed.notify_all();
    }
}

// Only the writer thread touches the job while it is in flight.
void TimedWriter::WriteJob()
{
    std::size_t done = 0;
    while (done < m_job.size()) {
        const ssize_t n = write(m_fd, m_job.data() + done, m_job.size() - done);
        if (n >= 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN) {
            const DescriptorWaitResult wait = WaitForDescriptor(m_fd, POLLOUT, Deadline::Never(), {&m_stop});
            if (wait.kind == DescriptorWaitResult::Ready)
                continue;
            m_status = IoStatus::Failed;
            m_error = wait.kind == DescriptorWaitResult::Failed ? wait.error : ECANCELED;
            return;
        }
        m_status = IoStatus::Failed;
        m_error = errno;
        return;
    }
    m_status = IoStatus::Done;
    m_error = 0;
}
