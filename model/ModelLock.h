#pragma once
// The records' values and pending flags are written by the editors on the
// user-interface thread and tested, stepped and packed by the change scheduler
// on the link's worker. This lock makes each of those a single step, so that a
// value stored and marked between the scheduler's test and its clear is never
// lost. It is held only for one store or one scheduler call; the worker's
// exchange lock is a different one, and whoever holds both takes the exchange
// lock first. Filter edits (the editors reach the filters directly) are made
// under it too.

#include <atomic>

#include "model/SessionFlags.h"
#include "platform/core/CCriticalSection.h"

extern CCriticalSection g_modelLock;

// Holds the model lock for its scope (the lock may be taken again by the same thread).
class CModelLock {
public:
    CModelLock() { g_modelLock.Lock(); }
    ~CModelLock() { g_modelLock.Unlock(); }
    CModelLock(const CModelLock&) = delete;
    CModelLock& operator=(const CModelLock&) = delete;
};

// A group's pending flag: set by the setters, cleared by the scheduler.
using PendingFlag = std::atomic<int>;

// Pending only while a device is online, so that offline edits queue nothing.
inline void MarkPending(PendingFlag& pending) { pending = g_deviceOnline.load(); }

// Stores a value (in the field's own width) and marks its group, as one step.
template <typename Field, typename Value>
void StoreAndMark(Field& field, Value value, PendingFlag& pending)
{
    const CModelLock lock;
    field = static_cast<Field>(value);
    MarkPending(pending);
}

// Clears a flag and tells whether it was set.
inline bool TakePending(PendingFlag& pending) { return pending.exchange(0) != 0; }
