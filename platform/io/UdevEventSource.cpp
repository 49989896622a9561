#include "platform/io/UdevEventSource.h"

#include <libudev.h>

namespace {

class UdevMonitorSource : public UdevEventSource {
public:
    UdevMonitorSource(udev* context, udev_monitor* monitor) : m_udev(context), m_monitor(monitor) {}
    ~UdevMonitorSource() override
    {
        udev_monitor_unref(m_monitor);
        udev_unref(m_udev);
    }

    int Fd() const override { return udev_monitor_get_fd(m_monitor); }

    std::optional<UdevEvent> Receive() override
    {
        udev_device* device = udev_monitor_receive_device(m_monitor);
        if (!device)
            return std::nullopt;
        UdevEvent event;
        if (const char* action = udev_device_get_action(device))
            event.action = action;
        if (const char* node = udev_device_get_devnode(device))
            event.devNode = node;
        udev_device_unref(device);
        return event;
    }

private:
    udev* m_udev;
    udev_monitor* m_monitor;
};

}  // namespace

std::unique_ptr<UdevEventSource> OpenUdevEventSource(const char* subsystem)
{
    udev* context = udev_new();
    if (!context)
        return nullptr;
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor) {
        udev_unref(context);
        return nullptr;
    }
    auto source = std::make_unique<UdevMonitorSource>(context, monitor);
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor, subsystem, nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0)
        return nullptr;
    return source;
}
