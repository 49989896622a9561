#pragma once
// Critical section as on Windows: the thread that holds it may take it again
// (each Lock needs its Unlock). The time limit of Lock is ignored.

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/core/SyncObject.h"

class CCriticalSection : public CSyncObject {
public:
    BOOL Lock(DWORD timeout = INFINITE) override;
    // FALSE (and nothing changes) when the calling thread does not hold it.
    BOOL Unlock() override;

private:
    std::recursive_mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0;  // changed only by the owner
};
