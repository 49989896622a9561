#include "tests/support/SimulatedHidTransport.h"

#include <algorithm>
#include <cerrno>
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
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open) {
        m_lastError = EBADF;
        return IoStatus::Failed;
    }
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

void SimulatedHidTransport::Notify(UINT event)
{
    std::vector<DeviceChangeHandler> handlers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_handlers) handlers.push_back(entry.second);
    }
    for (const DeviceChangeHandler& handler : handlers) handler(event, kDevicePath);
}
