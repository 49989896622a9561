#pragma once
// The system's HID transport: hidapi finds the device, its hidraw node is
// opened directly so that a read can wait on the node and on a wakeup
// together, and udev reports arrivals and removals.

#include <memory>

#include "platform/io/HidTransport.h"
#include "platform/io/HidrawDevice.h"

class HidrawTransport : public HidTransport {
public:
    std::string FindDevice(const HidDeviceId& id) override;
    bool Open(const std::string& devicePath) override;
    bool IsOpen() const override { return m_device != nullptr; }
    void Close() override { m_device.reset(); }
    void Purge() override;
    IoStatus WriteReport(HidOutReport report, int timeoutMs) override;
    IoStatus ReadReport(HidInReport report, int timeoutMs,
                        std::initializer_list<HANDLE> breakOn) override;
    int LastError() const override;
    std::unique_ptr<DeviceNotification> RegisterDeviceNotification(DeviceChangeHandler handler) override;

private:
    std::unique_ptr<HidrawDevice> m_device;
    int m_openError = 0;
};
