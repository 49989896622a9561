#include "platform/io/CommPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/DescriptorWait.h"
#include "platform/io/DescriptorWrite.h"

namespace {

constexpr tcflag_t kLineFlags = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;

bool SameLineSettings(const termios& asked, const termios& now)
{
    return cfgetispeed(&asked) == cfgetispeed(&now) && cfgetospeed(&asked) == cfgetospeed(&now)
        && (asked.c_cflag & kLineFlags) == (now.c_cflag & kLineFlags);
}

// Ports without modem lines refuse the line requests with these.
bool NoModemLines(int error)
{
    return error == ENOTTY || error == EINVAL;
}

}  // namespace

int CommPort::Open(const std::string& path, const CommSettings& settings)
{
    Close();
    m_fd.Reset(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!m_fd.IsValid())
        return FailOpen("open()", errno);
    if (const int error = Configure(settings))
        return error;
    if (const int error = SetModemLines(settings))
        return error;
    if (tcflush(m_fd.Get(), TCIOFLUSH) != 0)
        return FailOpen("tcflush()", errno);
    m_failedCall = "";
    m_lastError = 0;
    return 0;
}

void CommPort::Close()
{
    m_fd.Reset();
}

int CommPort::FailOpen(const char* call, int error)
{
    m_fd.Reset();
    m_failedCall = call;
    m_lastError = error;
    return error;
}

int CommPort::Configure(const CommSettings& settings)
{
    termios t;
    if (tcgetattr(m_fd.Get(), &t) != 0)
        return FailOpen("tcgetattr()", errno);
    if (ioctl(m_fd.Get(), TIOCEXCL) != 0)
        return FailOpen("ioctl(TIOCEXCL)", errno);
    if (const int error = ApplyCommSettings(settings, t))
        return FailOpen("tcsetattr()", error);
    if (tcsetattr(m_fd.Get(), TCSANOW, &t) != 0)
        return FailOpen("tcsetattr()", errno);
    // tcsetattr succeeds when any one change took; all of them must have.
    termios now;
    if (tcgetattr(m_fd.Get(), &now) != 0)
        return FailOpen("tcgetattr()", errno);
    if (!SameLineSettings(t, now))
        return FailOpen("tcsetattr()", EINVAL);
    return 0;
}

int CommPort::SetModemLines(const CommSettings& settings)
{
    int lines = 0;
    if (ioctl(m_fd.Get(), TIOCMGET, &lines) != 0)
        return NoModemLines(errno) ? 0 : FailOpen("ioctl(TIOCMGET)", errno);
    if (settings.flow != CommFlow::Hardware)
        lines = settings.rtsOn ? (lines | TIOCM_RTS) : (lines & ~TIOCM_RTS);
    lines = settings.dtrOn ? (lines | TIOCM_DTR) : (lines & ~TIOCM_DTR);
    if (ioctl(m_fd.Get(), TIOCMSET, &lines) != 0)
        return FailOpen("ioctl(TIOCMSET)", errno);
    return 0;
}

IoStatus CommPort::Fail(int error)
{
    m_lastError = error;
    return IoStatus::Failed;
}

IoStatus CommPort::HungUp()
{
    m_lastError = EIO;
    return IoStatus::Closed;
}

int CommPort::Purge()
{
    if (!IsOpen())
        return m_lastError = EBADF;
    if (tcflush(m_fd.Get(), TCIOFLUSH) != 0)
        return m_lastError = errno;
    return 0;
}

int CommPort::BytesWaiting(DWORD& count) const
{
    int waiting = 0;
    if (ioctl(m_fd.Get(), FIONREAD, &waiting) != 0)
        return errno;
    count = static_cast<DWORD>(waiting);
    return 0;
}

IoStatus CommPort::Write(const void* data, std::size_t size, std::size_t& written, int timeoutMs)
{
    written = 0;
    if (!IsOpen())
        return Fail(EBADF);
    const DescriptorWriteResult result =
        WriteWithin(m_fd.Get(), DescriptorKind::File, data, size, Deadline::After(timeoutMs));
    written = result.written;
    if (result.status == IoStatus::Failed && result.error == EIO)
        return HungUp();
    if (result.status == IoStatus::Failed || result.status == IoStatus::Closed)
        m_lastError = result.error;
    return result.status;
}

IoStatus CommPort::Read(void* buffer, std::size_t size, std::size_t& got, int timeoutMs, int intervalMs,
                        const IoWakeup* breakOn)
{
    got = 0;
    if (!IsOpen())
        return Fail(EBADF);
    auto* bytes = static_cast<unsigned char*>(buffer);
    const Deadline total = Deadline::After(timeoutMs);
    while (got < size) {
        const bool quietEnds = intervalMs > 0 && got > 0;
        const Deadline until = quietEnds ? total.Sooner(Deadline::After(intervalMs)) : total;
        const DescriptorWaitResult wait = WaitForDescriptor(m_fd.Get(), POLLIN, until, {breakOn});
        switch (wait.kind) {
        case DescriptorWaitResult::Woken:
            return IoStatus::Interrupted;
        case DescriptorWaitResult::TimedOut:
            return total.Passed() ? IoStatus::TimedOut : IoStatus::Done;
        case DescriptorWaitResult::Failed:
            return Fail(wait.error);
        case DescriptorWaitResult::Ready:
            break;
        }
        const ssize_t n = read(m_fd.Get(), bytes + got, size - got);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (n == 0 || errno == EIO)
            return HungUp();
        else if (errno != EAGAIN && errno != EINTR)
            return Fail(errno);
    }
    return IoStatus::Done;
}

CommEventResult CommPort::WaitCommEvent(int timeoutMs, std::initializer_list<const IoWakeup*> wakeups)
{
    CommEventResult result;
    if (!IsOpen()) {
        result.status = Fail(EBADF);
        return result;
    }
    const DescriptorWaitResult wait = WaitForDescriptor(m_fd.Get(), POLLIN, Deadline::After(timeoutMs), wakeups);
    switch (wait.kind) {
    case DescriptorWaitResult::Woken:
        result.status = IoStatus::Interrupted;
        result.wakeup = wait.wakeup;
        return result;
    case DescriptorWaitResult::TimedOut:
        result.status = IoStatus::TimedOut;
        return result;
    case DescriptorWaitResult::Failed:
        result.status = Fail(wait.error);
        return result;
    case DescriptorWaitResult::Ready:
        break;
    }
    DWORD waiting = 0;
    const bool hungUp = (wait.revents & (POLLHUP | POLLERR)) && (BytesWaiting(waiting) != 0 || waiting == 0);
    result.status = hungUp ? HungUp() : IoStatus::Done;
    return result;
}
