#pragma once
// Waitable objects (events, threads) and the waits on them.
//
// Every object's state changes under one lock of the layer; a waiting thread
// registers with the objects it waits for, and an object that becomes
// signalled hands itself to the waiters it can satisfy, in the order they
// came. That makes "lowest signalled index wins", auto-reset events that
// release exactly one waiter, and pulses exact. Another layer (an I/O layer,
// say) can derive its own waitable object, or simply set an event.

#include <mutex>
#include <vector>

#include "platform/core/WinTypes.h"

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

struct KernelWaiter;

class KernelObject {
public:
    virtual ~KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;

    // The waits behind WaitForSingleObject and WaitForMultipleObjects.
    static DWORD Wait(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds);
    // Whether CloseHandle may delete the object (it was made by a Create function).
    bool ClosedByHandle() const { return m_closedByHandle; }

protected:
    explicit KernelObject(bool closedByHandle = false) : m_closedByHandle(closedByHandle) {}

    // The lock under which every object's state changes.
    static std::mutex& StateLock();
    // Called with StateLock held.
    virtual bool IsSignalled() const = 0;
    // A wait that this object satisfied takes it (an auto-reset event resets).
    virtual void Acquire() {}
    // Called with StateLock held after the object became signalled.
    void ReleaseWaiters();

private:
    static bool TrySatisfy(KernelWaiter& waiter);

    std::vector<KernelWaiter*> m_waiters;
    const bool m_closedByHandle;
};

// WAIT_OBJECT_0 when signalled in time, WAIT_TIMEOUT, or WAIT_FAILED for a bad handle.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Waiting for any: WAIT_OBJECT_0 + the lowest index of the signalled objects.
// Waiting for all: WAIT_OBJECT_0 once all are signalled at the same moment.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
// Deletes an object made by a Create function; FALSE for any other handle.
// Nothing may still wait on the object.
BOOL CloseHandle(HANDLE handle);
