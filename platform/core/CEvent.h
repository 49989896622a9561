#pragma once
// Events: manual-reset ones stay signalled until reset and release every
// waiter; auto-reset ones release exactly one waiter and reset. Any thread may
// set, reset or pulse an event. Names are accepted and ignored: events are not
// shared between processes.

#include "platform/core/SyncObject.h"

class EventObject : public KernelObject {
public:
    EventObject(bool manualReset, bool initialState, bool closedByHandle)
        : KernelObject(closedByHandle), m_manualReset(manualReset), m_signalled(initialState)
    {
    }
    void Set();
    void Reset();
    // Releases the threads waiting now (all, or one for auto-reset) and leaves the event reset.
    void Pulse();

protected:
    bool IsSignalled() const override { return m_signalled; }
    void Acquire() override
    {
        if (!m_manualReset)
            m_signalled = false;
    }

private:
    const bool m_manualReset;
    bool m_signalled;
};

HANDLE CreateEvent(void* security, BOOL manualReset, BOOL initialState, const char* name);
// FALSE for a handle that is not an event.
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
BOOL PulseEvent(HANDLE event);

class CEvent : public CSyncObject {
public:
    explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE, const char* name = nullptr,
                    void* security = nullptr)
        : m_event(manualReset != FALSE, initiallyOwn != FALSE, false)
    {
        (void)name;
        (void)security;
    }

    BOOL SetEvent() { m_event.Set(); return TRUE; }
    BOOL ResetEvent() { m_event.Reset(); return TRUE; }
    BOOL PulseEvent() { m_event.Pulse(); return TRUE; }
    BOOL Lock(DWORD timeout = INFINITE) override { return WaitForSingleObject(m_hObject, timeout) == WAIT_OBJECT_0; }
    BOOL Unlock() override { return TRUE; }
    operator HANDLE() const { return m_hObject; }

private:
    EventObject m_event;

public:
    HANDLE const m_hObject = &m_event;
};
