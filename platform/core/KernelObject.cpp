#include "platform/core/KernelObject.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>

struct KernelWaiter {
    KernelWaiter(const HANDLE* h, DWORD n, bool all) : handles(h), count(n), waitAll(all) {}
    const HANDLE* handles;
    DWORD count;
    bool waitAll;
    long satisfiedIndex = -1;
    std::condition_variable wake;
};

namespace {

bool IsUsable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

}  // namespace

std::mutex& KernelObject::StateLock()
{
    static std::mutex lock;
    return lock;
}

bool KernelObject::TrySatisfy(KernelWaiter& waiter)
{
    if (waiter.waitAll) {
        for (DWORD i = 0; i < waiter.count; ++i)
            if (!waiter.handles[i]->IsSignalled())
                return false;
        for (DWORD i = 0; i < waiter.count; ++i)
            waiter.handles[i]->Acquire();
        waiter.satisfiedIndex = 0;
        return true;
    }
    for (DWORD i = 0; i < waiter.count; ++i) {
        if (waiter.handles[i]->IsSignalled()) {
            waiter.handles[i]->Acquire();
            waiter.satisfiedIndex = static_cast<long>(i);
            return true;
        }
    }
    return false;
}

void KernelObject::ReleaseWaiters()
{
    for (KernelWaiter* waiter : m_waiters) {
        if (!IsSignalled())
            break;
        if (waiter->satisfiedIndex < 0 && TrySatisfy(*waiter))
            waiter->wake.notify_one();
    }
}

DWORD KernelObject::Wait(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles || !std::all_of(handles, handles + count, IsUsable))
        return WAIT_FAILED;
    std::unique_lock<std::mutex> lock(StateLock());
    KernelWaiter waiter(handles, count, waitAll);
    if (TrySatisfy(waiter))
        return WAIT_OBJECT_0 + static_cast<DWORD>(waiter.satisfiedIndex);
    if (milliseconds == 0)
        return WAIT_TIMEOUT;
    for (DWORD i = 0; i < count; ++i)
        handles[i]->m_waiters.push_back(&waiter);
    const auto satisfied = [&waiter] { return waiter.satisfiedIndex >= 0; };
    if (milliseconds == INFINITE)
        waiter.wake.wait(lock, satisfied);
    else
        waiter.wake.wait_for(lock, std::chrono::milliseconds(milliseconds), satisfied);
    for (DWORD i = 0; i < count; ++i) {
        auto& list = handles[i]->m_waiters;
        list.erase(std::remove(list.begin(), list.end(), &waiter), list.end());
    }
    return satisfied() ? WAIT_OBJECT_0 + static_cast<DWORD>(waiter.satisfiedIndex) : WAIT_TIMEOUT;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return KernelObject::Wait(1, &handle, false, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    return KernelObject::Wait(count, handles, waitAll != FALSE, milliseconds);
}

BOOL CloseHandle(HANDLE handle)
{
    if (!IsUsable(handle) || !handle->ClosedByHandle())
        return FALSE;
    delete handle;
    return TRUE;
}
