#include "platform/io/TimedWriter.h"

#include <chrono>

#include "platform/io/DescriptorWrite.h"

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
    const DescriptorWriteResult result =
        WriteWithin(m_fd, DescriptorKind::File, m_job.data(), m_job.size(), Deadline::Never(), &m_stop);
    m_status = result.status;
    m_error = result.error;
}
