#pragma once
// Base of the lockable objects, and the scoped lock over one of them.

#include "platform/core/KernelObject.h"
#include "platform/core/RuntimeClass.h"

class CSyncObject : public CObject {
public:
    // TRUE once locked (for an event: once signalled in time).
    virtual BOOL Lock(DWORD timeout = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
};

// Locks at construction when asked, and unlocks at the end of its scope.
class CSingleLock {
public:
    explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE) : m_object(object)
    {
        if (initialLock)
            Lock();
    }
    ~CSingleLock() { Unlock(); }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    // A second Lock while locked does nothing, so one Unlock always balances.
    BOOL Lock(DWORD timeout = INFINITE)
    {
        if (!m_locked)
            m_locked = m_object->Lock(timeout) != FALSE;
        return m_locked;
    }
    BOOL Unlock()
    {
        if (!m_locked)
            return FALSE;
        m_locked = false;
        return m_object->Unlock();
    }
    BOOL IsLocked() const { return m_locked; }

private:
    CSyncObject* m_object;
    bool m_locked = false;
};
