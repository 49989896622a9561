#include "tests/support/SimulatedHidTransport.h"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool AnySignalled(std::initializer_list<HANDLE> events)
{
    return !std::empty(events) &&
           WaitForMultipleObjects(static_cast<DWORD>(events.size()), std::data(events), FALSE, 0) != WAIT_TIMEOUT;
}

}  // namespace

class SimulatedHidTransport::Registration : public DeviceNotification {
public:
    explicit Registration(SimulatedHidTransport& owner) : m_owner(owner) {}
    ~Registration() override
    {
        std::lock_guard<std::mutex> lock(m_owner.m_mutex);
        m_owner.m_handler = nullptr;
    }

private:
    SimulatedHidTransport& m_owner;
};

void SimulatedHidTransport::SetDeviceId(const HidDeviceId& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_id = id;
}

void SimulatedHidTransport::SetPresent(bool present)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_present = present;
}

void SimulatedHidTransport::SetReportPace(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paceMs = milliseconds;
}

void SimulatedHidTransport::FailNextWrite(IoStatus status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextWriteStatus = status;
}

void SimulatedHidTransport::FailReads(std::optional<IoStatus> status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readStatus = status;
}

int SimulatedHidTransport::WritesSeen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

int SimulatedHidTransport::OpenCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openCount;
}

void SimulatedHidTransport::Notify(UINT event, const std::string& path)
{
    DeviceChangeHandler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_handler;
    }
    if (handler)
        handler(event, path);
}

std::string SimulatedHidTransport::FindDevice(const HidDeviceId& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool match = m_present && id.vendorId == m_id.vendorId && id.productId == m_id.productId &&
                       id.versionNumber == m_id.versionNumber;
    return match ? kPath : "";
}

bool SimulatedHidTransport::Open(const std::string& devicePath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = m_present && devicePath == kPath;
    m_openCount += m_open ? 1 : 0;
    return m_open;
}

bool SimulatedHidTransport::IsOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

void SimulatedHidTransport::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = false;
}

void SimulatedHidTransport::Purge()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    HidReport dropped{};
    while (m_device.ReadReport(dropped)) {
    }
}

IoStatus SimulatedHidTransport::WriteReport(HidOutReport report, int)
{
    int paceMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_open || !m_present)
            return IoStatus::Closed;
        if (m_nextWriteStatus) {
            const IoStatus status = *m_nextWriteStatus;
            m_nextWriteStatus.reset();
            return status;
        }
        paceMs = m_paceMs;
    }
    // The device's endpoint takes one report per interval.
    if (paceMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(paceMs));
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_writes;
    m_device.WriteReport(report);
    return IoStatus::Done;
}

std::optional<IoStatus> SimulatedHidTransport::TryRead(HidInReport report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open || !m_present)
        return IoStatus::Closed;
    if (m_readStatus)
        return m_readStatus;
    HidReport ready{};
    if (!m_device.ReadReport(ready))
        return std::nullopt;
    std::copy(ready.begin(), ready.end(), report.begin());
    report[0] = 0;
    return IoStatus::Done;
}

IoStatus SimulatedHidTransport::ReadReport(HidInReport report, int timeoutMs, std::initializer_list<HANDLE> breakOn)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (AnySignalled(breakOn))
            return IoStatus::Interrupted;
        if (const auto status = TryRead(report))
            return *status;
        if (Clock::now() >= deadline)
            return IoStatus::TimedOut;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::unique_ptr<DeviceNotification> SimulatedHidTransport::RegisterDeviceNotification(DeviceChangeHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
    return std::make_unique<Registration>(*this);
}
