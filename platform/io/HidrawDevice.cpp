#include "platform/io/HidrawDevice.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/io/DescriptorWait.h"

namespace {

// More than the kernel keeps queued for one reader.
constexpr int kPurgeLimit = 256;

}  // namespace

HidrawDevice::HidrawDevice(UniqueFd fd)
    : m_fd(std::move(fd)), m_writer(m_fd.Get())
{
}

IoStatus HidrawDevice::Fail(int error)
{
    m_lastError = error;
    return IoStatus::Failed;
}

IoStatus HidrawDevice::WriteReport(const BYTE (&report)[HID_REPORT_SIZE], int timeoutMs)
{
    int error = 0;
    const IoStatus status = m_writer.Write(report, HID_REPORT_SIZE, timeoutMs, error);
    if (status == IoStatus::Failed || status == IoStatus::Closed)
        m_lastError = error;
    return status;
}

IoStatus HidrawDevice::ReadReport(BYTE (&report)[HID_REPORT_SIZE], int timeoutMs, const IoWakeup* breakOn)
{
    const Deadline deadline = Deadline::After(timeoutMs);
    for (;;) {
        const DescriptorWaitResult wait = WaitForDescriptor(m_fd.Get(), POLLIN, deadline, {breakOn});
        switch (wait.kind) {
        case DescriptorWaitResult::Woken:
            return IoStatus::Interrupted;
        case DescriptorWaitResult::TimedOut:
            return IoStatus::TimedOut;
        case DescriptorWaitResult::Failed:
            return Fail(wait.error);
        case DescriptorWaitResult::Ready:
            break;
        }
        if (!(wait.revents & POLLIN)) {
            m_lastError = ENODEV;
            return IoStatus::Closed;
        }
        const ssize_t n = read(m_fd.Get(), report + 1, HID_REPORT_SIZE - 1);
        if (n > 0) {
            report[0] = 0;
            std::memset(report + 1 + n, 0, HID_REPORT_SIZE - 1 - n);
            return IoStatus::Done;
        }
        if (n == 0) {
            m_lastError = ENODEV;
            return IoStatus::Closed;
        }
        if (errno != EAGAIN && errno != EINTR)
            return Fail(errno);
    }
}

void HidrawDevice::Purge()
{
    BYTE discard[HID_REPORT_SIZE];
    for (int i = 0; i < kPurgeLimit; ++i) {
        pollfd p{m_fd.Get(), POLLIN, 0};
        if (poll(&p, 1, 0) != 1 || !(p.revents & POLLIN) || read(m_fd.Get(), discard, sizeof discard) <= 0)
            return;
    }
}
