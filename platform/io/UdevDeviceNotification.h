#pragma once
// Turns the add and remove events of a udev source into device-change calls,
// on the event-loop thread (the source's descriptor is watched there).

#include <memory>

#include "platform/io/DeviceNotification.h"
#include "platform/io/ReadWatch.h"
#include "platform/io/UdevEventSource.h"

class UdevDeviceNotification : public DeviceNotification {
public:
    // Null without a source or when no read watcher is installed.
    static std::unique_ptr<DeviceNotification> Start(std::unique_ptr<UdevEventSource> source,
                                                     DeviceChangeHandler handler);

    UdevDeviceNotification(std::unique_ptr<UdevEventSource> source, DeviceChangeHandler handler);

    // Hands every waiting event to the handler; events other than add and
    // remove, and events without a device node, are passed over.
    void DispatchPending();

private:
    std::unique_ptr<UdevEventSource> m_source;
    DeviceChangeHandler m_handler;
    std::unique_ptr<ReadWatch> m_watch;  // released before the source
};
