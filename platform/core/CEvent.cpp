#include "platform/core/CEvent.h"

namespace {

EventObject* AsEvent(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE ? dynamic_cast<EventObject*>(handle) : nullptr;
}

// Runs one event operation; FALSE for a handle that is not an event.
template <class Operation>
BOOL OnEvent(HANDLE handle, Operation operation)
{
    EventObject* event = AsEvent(handle);
    if (!event)
        return FALSE;
    (event->*operation)();
    return TRUE;
}

}  // namespace

void EventObject::Set()
{
    std::lock_guard<std::mutex> lock(StateLock());
    m_signalled = true;
    ReleaseWaiters();
}

void EventObject::Reset()
{
    std::lock_guard<std::mutex> lock(StateLock());
    m_signalled = false;
}

void EventObject::Pulse()
{
    std::lock_guard<std::mutex> lock(StateLock());
    m_signalled = true;
    ReleaseWaiters();
    m_signalled = false;
}

HANDLE CreateEvent(void*, BOOL manualReset, BOOL initialState, const char*)
{
    return new EventObject(manualReset != FALSE, initialState != FALSE, true);
}

BOOL SetEvent(HANDLE event) { return OnEvent(event, &EventObject::Set); }
BOOL ResetEvent(HANDLE event) { return OnEvent(event, &EventObject::Reset); }
BOOL PulseEvent(HANDLE event) { return OnEvent(event, &EventObject::Pulse); }
