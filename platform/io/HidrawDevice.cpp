#include "platform/io/HidrawDevice.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/io/HandleWait.h"

namespace {

constexpr std::size_t kDataSize = HID_REPORT_SIZE - 1;
// As many reports as the kernel keeps for one reader.
constexpr std::size_t kQueuedReports = 64;

}  // namespace

HidrawDevice::HidrawDevice(UniqueFd fd)
    : m_fd(std::move(fd)), m_input(m_fd.Get(), kDataSize, kDataSize * kQueuedReports), m_writer(m_fd.Get())
{
}

IoStatus HidrawDevice::WriteReport(HidOutReport report, int timeoutMs)
{
    int error = 0;
    const IoStatus status = m_writer.Write(report.data(), report.size(), timeoutMs, error);
    if (status == IoStatus::Failed || status == IoStatus::Closed)
        m_lastError = error;
    return status;
}

IoStatus HidrawDevice::ReadReport(HidInReport report, int timeoutMs,
                                  std::initializer_list<HANDLE> breakOn)
{
    const Deadline deadline = Deadline::After(timeoutMs);
    const DWORD inputIndex = WAIT_OBJECT_0 + static_cast<DWORD>(breakOn.size());
    for (;;) {
        const DWORD wait = WaitForEventsOrInput(breakOn, m_input.InputWaiting(), deadline);
        if (wait == WAIT_TIMEOUT)
            return IoStatus::TimedOut;
        if (wait == WAIT_FAILED) {
            m_lastError = EINVAL;
            return IoStatus::Failed;
        }
        if (wait != inputIndex)
            return IoStatus::Interrupted;
        std::vector<unsigned char> chunk;
        if (m_input.TakeChunk(chunk)) {
            std::fill(report.begin(), report.end(), 0);
            std::copy_n(chunk.begin(), std::min(chunk.size(), kDataSize), report.begin() + 1);
            return IoStatus::Done;
        }
        if (const int error = m_input.EndError()) {
            m_lastError = error;
            return IoStatus::Closed;
        }
    }
}
