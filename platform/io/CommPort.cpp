/*
 * Runs a serial port through one descriptor and an input pump that reads from it. Opening
 * configures and flushes the descriptor first and starts the pump last; from then on received
 * bytes reach callers through the pump's queue, while writes go straight to the descriptor. Reads
 * and comm-event waits loop until queued bytes, a caller's event, the deadline or the end of input
 * decides the result. Failed opens, purges and transfers leave their errno in m_lastError, which a
 * successful open clears.
 */
#include "platform/io/CommPort.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/DescriptorWrite.h"
#include "platform/io/HandleWait.h"

namespace {

// The driver queue the COM link asks for, and one read's share of it.
constexpr std::size_t kInputQueueSize = 10000;
constexpr std::size_t kReadSize = 4096;

constexpr tcflag_t kLineFlags = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;

// Speeds are compared through the cfget calls and the other settings under a mask, so a difference
// in bits such as CLOCAL or CREAD does not count as a refused setting.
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
    // O_NONBLOCK keeps open() from waiting for a carrier and makes a full output queue answer
    // EAGAIN, which WriteWithin needs to keep its deadline. O_NOCTTY stops the port from becoming
    // the controlling terminal.
    m_fd.Reset(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!m_fd.IsValid())
        return FailOpen("open()", errno);
    if (const int error = Configure(settings))
        return error;
    if (const int error = SetModemLines(settings))
        return error;
    if (tcflush(m_fd.Get(), TCIOFLUSH) != 0)
        return FailOpen("tcflush()", errno);
    // Started after the flush, so bytes received before the port was configured do not enter the
    // new queue.
    m_input = std::make_unique<InputPump>(m_fd.Get(), kReadSize, kInputQueueSize);
    m_failedCall = "";
    m_lastError = 0;
    return 0;
}

void CommPort::Close()
{
    m_input.reset();
    m_fd.Reset();
}

// The errno arrives by value, so closing the descriptor here cannot overwrite the reason being
// reported.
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
    // A driver that lacks mark parity, for instance, may drop CMSPAR and still report success; the
    // port is then refused with EINVAL.
    if (!SameLineSettings(t, now))
        return FailOpen("tcsetattr()", EINVAL);
    return 0;
}

int CommPort::SetModemLines(const CommSettings& settings)
{
    int lines = 0;
    if (ioctl(m_fd.Get(), TIOCMGET, &lines) != 0)
        return NoModemLines(errno) ? 0 : FailOpen("ioctl(TIOCMGET)", errno);
    // The lines were read first because TIOCMSET writes them all: bits not changed here go back as
    // they were, RTS among them under hardware flow.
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
    // The pump's own error is preferred; EIO fills in when a write meets the hang-up before the
    // pump has recorded an end.
    m_lastError = m_input && m_input->EndError() ? m_input->EndError() : EIO;
    return IoStatus::Closed;
}

IoStatus CommPort::WaitFailed()
{
    return Fail(EINVAL);  // a bad event handle
}

int CommPort::Purge()
{
    if (!IsOpen())
        return m_lastError = EBADF;
    // The kernel's queues go first. If the pump's queue were cleared before them, the input thread
    // could refill it with old bytes.
    if (tcflush(m_fd.Get(), TCIOFLUSH) != 0)
        return m_lastError = errno;
    m_input->Clear();
    return 0;
}

int CommPort::BytesWaiting(DWORD& count) const
{
    if (!IsOpen())
        return EBADF;
    // The input thread may not have fetched the newest bytes yet.
    int inKernel = 0;
    if (ioctl(m_fd.Get(), FIONREAD, &inKernel) != 0)
        return errno;
    count = static_cast<DWORD>(m_input->Size() + static_cast<std::size_t>(inKernel));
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
    // EIO counts as a hang-up and becomes Closed. A timeout leaves m_lastError alone, and written
    // already holds the partial count in either case.
    if (result.status == IoStatus::Failed && result.error == EIO)
        return HungUp();
    if (result.status == IoStatus::Failed || result.status == IoStatus::Closed)
        m_lastError = result.error;
    return result.status;
}

IoStatus CommPort::Read(void* buffer, std::size_t size, std::size_t& got, int timeoutMs, int intervalMs,
                        std::initializer_list<HANDLE> breakOn)
{
    got = 0;
    if (!IsOpen())
        return Fail(EBADF);
    auto* bytes = static_cast<unsigned char*>(buffer);
    const Deadline total = Deadline::After(timeoutMs);
    const DWORD inputIndex = WAIT_OBJECT_0 + static_cast<DWORD>(breakOn.size());
    for (;;) {
        // Queued bytes are taken before the end of input is checked, so data received ahead of a
        // hang-up is still delivered. A size of 0 is Done at once.
        got += m_input->TakeBytes(bytes + got, size - got);
        if (got == size)
            return IoStatus::Done;
        if (m_input->EndError())
            return HungUp();
        // The quiet interval runs afresh from the last bytes taken.
        const bool quietEnds = intervalMs > 0 && got > 0;
        const Deadline until = quietEnds ? total.Sooner(Deadline::After(intervalMs)) : total;
        const DWORD wait = WaitForEventsOrInput(breakOn, m_input->InputWaiting(), until);
        // With a limit of 1000 ms and an interval of 50, bytes taken at 200 ms move the wait's end
        // to 250; silence until then gives Done. Bytes taken at 980 leave the end at 1000, which
        // gives TimedOut with got still set.
        if (wait == WAIT_TIMEOUT)
            return total.Passed() ? IoStatus::TimedOut : IoStatus::Done;
        if (wait == WAIT_FAILED)
            return WaitFailed();
        if (wait != inputIndex)
            return IoStatus::Interrupted;
    }
}

CommEventResult CommPort::WaitCommEvent(int timeoutMs, std::initializer_list<HANDLE> events)
{
    CommEventResult result;
    if (!IsOpen()) {
        result.status = Fail(EBADF);
        return result;
    }
    const Deadline deadline = Deadline::After(timeoutMs);
    // Input is numbered after the caller's events: with two events, they are 0 and 1 and input is
    // 2, counted from WAIT_OBJECT_0.
    const DWORD inputIndex = WAIT_OBJECT_0 + static_cast<DWORD>(events.size());
    for (;;) {
        if (m_input->EndError() && m_input->Size() == 0) {
            result.status = HungUp();
            return result;
        }
        const DWORD wait = WaitForEventsOrInput(events, m_input->InputArrived(), deadline);
        if (wait == WAIT_TIMEOUT) {
            result.status = IoStatus::TimedOut;
            return result;
        }
        if (wait == WAIT_FAILED) {
            result.status = WaitFailed();
            return result;
        }
        if (wait != inputIndex) {
            result.status = IoStatus::Interrupted;
            result.event = wait - WAIT_OBJECT_0;
            return result;
        }
        if (m_input->Size() > 0) {
            result.status = IoStatus::Done;
            return result;
        }
        // The bytes that came were purged before this wait saw them, or input ended.
    }
}
