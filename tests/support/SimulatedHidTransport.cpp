#include "tests/support/SimulatedHidTransport.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/core/KernelObject.h"
#include "platform/core/TimeSource.h"

class SimulatedHidTransport::Registration : public DeviceNotification {
public:
    Registration(SimulatedHidTransport& transport, int id) : m_transport(transport), m_id(id) {}
    ~Registration() override
    {
        std::lock_guard<std::mutex> lock(m_transport.m_mutex);
        m_transport.m_handlers.erase(m_id);
    }

private:
    SimulatedHidTransport& m_transport;
    int m_id;
};

std::string SimulatedHidTransport::FindDevice(const HidDeviceId& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool match = id.vendorId == m_attributes.vendorId && id.productId == m_attributes.productId &&
                       id.versionNumber == m_attributes.versionNumber;
    return (m_present && match) ? kDevicePath : "";
}

bool SimulatedHidTransport::Open(const std::string& devicePath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = m_present && devicePath == kDevicePath;
    m_lastError = m_open ? 0 : ENOENT;
    m_opens += m_open ? 1 : 0;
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
    m_device.DiscardReplies();
}

IoStatus SimulatedHidTransport::WriteReport(HidOutReport report, int)
{
    int paceMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_open) {
            m_lastError = EBADF;
            return IoStatus::Failed;
        }
        if (const auto status = std::exchange(m_nextWriteStatus, std::nullopt))
            return *status;
        paceMs = m_paceMs;
    }
    // The device's endpoint takes one report per interval.
    if (paceMs > 0)
        Sleep(static_cast<DWORD>(paceMs));
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_writes;
    m_device.WriteReport(report);
    return IoStatus::Done;
}

bool SimulatedHidTransport::TakeReport(HidInReport report)
{
    HidReport ready;
    if (!m_device.ReadReport(ready))
        return false;
    std::copy(ready.begin(), ready.end(), report.begin());
    return true;
}

IoStatus SimulatedHidTransport::ReadReport(HidInReport report, int timeoutMs, std::initializer_list<HANDLE> breakOn)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (std::any_of(breakOn.begin(), breakOn.end(), [](HANDLE h) { return WaitForSingleObject(h, 0) == WAIT_OBJECT_0; }))
            return IoStatus::Interrupted;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_open) {
                m_lastError = EBADF;
                return m_present ? IoStatus::Failed : IoStatus::Closed;
            }
            if (m_readStatus)
                return *m_readStatus;
            if (TakeReport(report))
                return IoStatus::Done;
        }
        if (GetTickCount() - start >= static_cast<DWORD>(std::max(timeoutMs, 0)))
            return IoStatus::TimedOut;
        Sleep(1);
    }
}

int SimulatedHidTransport::LastError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

std::unique_ptr<DeviceNotification> SimulatedHidTransport::RegisterDeviceNotification(DeviceChangeHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int id = m_nextRegistration++;
    m_handlers[id] = std::move(handler);
    return std::make_unique<Registration>(*this, id);
}

void SimulatedHidTransport::Arrive()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_present = true;
    }
    Notify(DBT_DEVICEARRIVAL);
}

void SimulatedHidTransport::Remove()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_present = false;
        m_open = false;
    }
    Notify(DBT_DEVICEREMOVECOMPLETE);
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
    return m_opens;
}

void SimulatedHidTransport::Notify(UINT event, const std::string& devicePath)
{
    std::vector<DeviceChangeHandler> handlers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_handlers) handlers.push_back(entry.second);
    }
    for (const DeviceChangeHandler& handler : handlers) handler(event, devicePath);
}
