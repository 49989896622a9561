#include "platform/io/HidrawTransport.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/io/HidDeviceSearch.h"
#include "platform/io/UdevDeviceNotification.h"

std::string HidrawTransport::FindDevice(const HidDeviceId& id)
{
    return SelectHidDevice(ListHidDevices(id.vendorId, id.productId), id);
}

bool HidrawTransport::Open(const std::string& devicePath)
{
    Close();
    UniqueFd fd(open(devicePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (!fd.IsValid()) {
        m_openError = errno;
        return false;
    }
    m_openError = 0;
    m_device = std::make_unique<HidrawDevice>(std::move(fd));
    return true;
}

void HidrawTransport::Purge()
{
    if (m_device)
        m_device->Purge();
}

IoStatus HidrawTransport::WriteReport(HidOutReport report, int timeoutMs)
{
    if (!m_device) {
        m_openError = EBADF;
        return IoStatus::Failed;
    }
    return m_device->WriteReport(report, timeoutMs);
}

IoStatus HidrawTransport::ReadReport(HidInReport report, int timeoutMs,
                        std::initializer_list<HANDLE> breakOn)
{
    if (!m_device) {
        m_openError = EBADF;
        return IoStatus::Failed;
    }
    return m_device->ReadReport(report, timeoutMs, breakOn);
}

int HidrawTransport::LastError() const
{
    return m_device ? m_device->LastError() : m_openError;
}

std::unique_ptr<DeviceNotification> HidrawTransport::RegisterDeviceNotification(DeviceChangeHandler handler)
{
    return UdevDeviceNotification::Start(OpenUdevEventSource("hidraw"), std::move(handler));
}
