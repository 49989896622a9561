/*
 * Holds the worker's shared events and the link event, and collects the worker handles in index
 * order, on which the priority of a multiple wait rests.
 */
#include "link/IoWorkerEvents.h"

IoWorkerEvents g_ioWorkerEvents;
CEvent g_linkEvent(FALSE, TRUE);

void IoWorkerEvents::ResetAll()
{
    for (CEvent& event : m_events)
        event.ResetEvent();
}

std::array<HANDLE, kIoWorkerEventCount> IoWorkerEvents::Handles() const
{
    std::array<HANDLE, kIoWorkerEventCount> handles{};
    for (int i = 0; i < kIoWorkerEventCount; ++i)
        handles[i] = Handle(i);
    return handles;
}
