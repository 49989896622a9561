/*
 * Checks with real threads that a critical section can be re-entered by the thread holding it and
 * stays closed to others, and that CSingleLock gives back exactly the one hold it took. The second
 * thread reports through an atomic flag, which the test polls before joining.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/CCriticalSection.h"
#include "tests/support/WaitUntil.h"

TEST(CCriticalSection, HolderMayReenterAndOthersWaitForTheLastUnlock)
{
    CCriticalSection section;
    std::atomic<bool> otherInside{false};
    section.Lock();
    {
        CSingleLock inner(&section, TRUE);  // a sender called while the command holds the lock
        EXPECT_TRUE(inner.IsLocked());
    }
    section.Lock();
    std::thread other([&] {
        EXPECT_FALSE(section.Unlock());  // not its to release
        CSingleLock lock(&section, TRUE);
        otherInside = true;
    });
    // The scoped hold is already gone, so two are left; this unlock leaves one and the other
    // thread must still wait.
    section.Unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(otherInside);
    section.Unlock();
    EXPECT_TRUE(WaitUntil([&] { return otherInside.load(); }));
    other.join();
    EXPECT_FALSE(section.Unlock());
}

TEST(CCriticalSection, SingleLockBalancesRepeatedLocks)
{
    CCriticalSection section;
    {
        CSingleLock lock(&section);
        EXPECT_FALSE(lock.IsLocked());
        EXPECT_TRUE(lock.Lock());
        EXPECT_TRUE(lock.Lock());  // no second hold
        EXPECT_TRUE(lock.Unlock());
        EXPECT_FALSE(lock.Unlock());
        // Left locked on purpose: the destructor has to release it, or the other thread below
        // never gets in.
        lock.Lock();
    }
    std::atomic<bool> taken{false};
    std::thread other([&] {
        CSingleLock lock(&section, TRUE);
        taken = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return taken.load(); }));
    other.join();
}
