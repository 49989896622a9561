#include "platform/io/UdevDeviceNotification.h"

namespace {

// A burst of events is handed over in parts so the event loop keeps turning;
// the watch calls again while more wait.
constexpr int kEventsPerDispatch = 64;

UINT DeviceChangeEvent(const std::string& action)
{
    if (action == "add")
        return DBT_DEVICEARRIVAL;
    if (action == "remove")
        return DBT_DEVICEREMOVECOMPLETE;
    return 0;
}

}  // namespace

std::unique_ptr<DeviceNotification> UdevDeviceNotification::Start(std::unique_ptr<UdevEventSource> source,
                                                                  DeviceChangeHandler handler)
{
    if (!source)
        return nullptr;
    auto notification = std::make_unique<UdevDeviceNotification>(std::move(source), std::move(handler));
    UdevDeviceNotification* self = notification.get();
    notification->m_watch = WatchReadable(self->m_source->Fd(), [self] { self->DispatchPending(); });
    if (!notification->m_watch)
        return nullptr;
    return notification;
}

UdevDeviceNotification::UdevDeviceNotification(std::unique_ptr<UdevEventSource> source, DeviceChangeHandler handler)
    : m_source(std::move(source)), m_handler(std::move(handler))
{
}

void UdevDeviceNotification::DispatchPending()
{
    for (int i = 0; i < kEventsPerDispatch; ++i) {
        std::optional<UdevEvent> event = m_source->Receive();
        if (!event)
            return;
        const UINT change = DeviceChangeEvent(event->action);
        if (change != 0 && !event->devNode.empty())
            m_handler(change, event->devNode);
    }
}
