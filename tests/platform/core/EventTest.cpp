/*
 * Checks the event functions and CEvent, alone and across threads: initial state, both reset
 * kinds, waits on several handles, time limits, pulses and bad handles. A successful wait uses up
 * the signal of an auto-reset event but leaves a manual-reset one set, and most expected results
 * follow from that. Tests with waiting threads count releases in an atomic and join the threads
 * before closing the handle.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/CEvent.h"
#include "tests/support/WaitUntil.h"

namespace {

// Four manual-reset events, unsignalled, as a worker's quit/pause/firmware/normal set.
class EventSet : public ::testing::Test {
protected:
    EventSet()
    {
        for (HANDLE& h : events)
            h = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    }
    ~EventSet() override
    {
        for (HANDLE h : events)
            CloseHandle(h);
    }
    HANDLE events[4];
};

// Starts a thread that waits without limit and counts itself released.
std::thread Waiter(HANDLE event, std::atomic<int>& released)
{
    // The counter is captured by reference, so it must outlive the thread; a caller has to join
    // before the counter leaves scope. A failed wait is not counted.
    return std::thread([event, &released] {
        if (WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0)
            ++released;
    });
}

}  // namespace

TEST(Event, InitialStateAndResetKind)
{
    // The two results belong to two zero-length waits in a row, which tell the reset kinds apart.
    struct Case {
        BOOL manualReset;
        BOOL initialState;
        DWORD first, second;
    } cases[] = {
        {TRUE, TRUE, WAIT_OBJECT_0, WAIT_OBJECT_0},  // stays signalled
        {FALSE, TRUE, WAIT_OBJECT_0, WAIT_TIMEOUT},  // the first wait takes it
        {TRUE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT},
        {FALSE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT},
    };
    for (const Case& c : cases) {
        // CEvent takes the initial state first, while CreateEvent takes the manual-reset flag
        // first. Both are BOOL, so swapped arguments would still compile.
        CEvent event(c.initialState, c.manualReset);
        EXPECT_EQ(WaitForSingleObject(event, 0), c.first);
        EXPECT_EQ(WaitForSingleObject(event.m_hObject, 0), c.second);
        event.SetEvent();
        event.ResetEvent();
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
        event.PulseEvent();  // nobody waits: nothing stays signalled
        EXPECT_FALSE(event.Lock(0));
    }
}

TEST_F(EventSet, LowestSignalledIndexWins)
{
    EXPECT_EQ(WaitForMultipleObjects(4, events, FALSE, 0), WAIT_TIMEOUT);
    SetEvent(events[3]);
    EXPECT_EQ(WaitForMultipleObjects(4, events, FALSE, 0), WAIT_OBJECT_0 + 3);
    SetEvent(events[0]);
    SetEvent(events[1]);
    EXPECT_EQ(WaitForMultipleObjects(4, events, FALSE, 3000), WAIT_OBJECT_0);  // quit beats normal
    EXPECT_EQ(WaitForMultipleObjects(4, events, FALSE, 3000), WAIT_OBJECT_0);  // manual: still set
    ResetEvent(events[0]);
    EXPECT_EQ(WaitForMultipleObjects(4, events, FALSE, 3000), WAIT_OBJECT_0 + 1);
    // This waits for all four, and only 1 and 3 are set. Once 0 and 2 are set as well, the result
    // is plain WAIT_OBJECT_0.
    EXPECT_EQ(WaitForMultipleObjects(4, events, TRUE, 0), WAIT_TIMEOUT);
    SetEvent(events[2]);
    SetEvent(events[0]);
    EXPECT_EQ(WaitForMultipleObjects(4, events, TRUE, 0), WAIT_OBJECT_0);
}

TEST_F(EventSet, TimesOutAfterTheLimit)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForMultipleObjects(4, events, FALSE, 40), WAIT_TIMEOUT);
    // Only the lower bound is checked, as a busy machine may return much later.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
    EXPECT_EQ(WAIT_TIMEOUT, 258u);
}

TEST_F(EventSet, ASetFromAnotherThreadWakesTheWait)
{
    std::thread setter([this] {
        // The delay lets the main thread reach its wait first. The result is the same if it does
        // not, since the event stays set.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        SetEvent(events[2]);
    });
    EXPECT_EQ(WaitForMultipleObjects(4, events, FALSE, 5000), WAIT_OBJECT_0 + 2);
    setter.join();
}

TEST(Event, BadHandlesFail)
{
    HANDLE none[2] = {nullptr, INVALID_HANDLE_VALUE};
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(2, none, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(0, none, FALSE, 0), WAIT_FAILED);
    EXPECT_FALSE(SetEvent(nullptr));
    EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
    CEvent owned;
    EXPECT_FALSE(CloseHandle(owned.m_hObject));  // CEvent keeps its own
}

TEST(Event, AutoResetReleasesOneWaiterPerSet)
{
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    std::atomic<int> released{0};
    std::thread a = Waiter(event, released), b = Waiter(event, released);
    // It does not matter whether a thread is waiting yet: the event stays set until one wait takes
    // it.
    SetEvent(event);
    ASSERT_TRUE(WaitUntil([&] { return released == 1; }));
    // Gives a wrong second release time to show before the count is checked again.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);  // the waiter took it
    SetEvent(event);
    ASSERT_TRUE(WaitUntil([&] { return released == 2; }));
    a.join();
    b.join();
    CloseHandle(event);
}

TEST(Event, ManualResetReleasesAllWaitersAndPulsesLeaveItReset)
{
    for (BOOL manual : {TRUE, FALSE}) {
        HANDLE event = CreateEvent(nullptr, manual, FALSE, nullptr);
        std::atomic<int> released{0};
        std::vector<std::thread> waiters;
        for (int i = 0; i < 3; ++i)
            waiters.push_back(Waiter(event, released));
        // A pulse reaches only threads already waiting: pulse until all are through.
        EXPECT_TRUE(WaitUntil([&] {
            // A pulse on an auto-reset event frees at most one waiter, so that round needs three
            // or more; on a manual-reset event one pulse can free all three.
            PulseEvent(event);
            return released == 3;
        }));
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
        for (std::thread& t : waiters)
            t.join();
        CloseHandle(event);
    }
    HANDLE manual = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::atomic<int> released{0};
    std::thread a = Waiter(manual, released), b = Waiter(manual, released);
    // A plain set needs no repeating: the event stays signalled, so a thread that arrives late
    // gets through too.
    SetEvent(manual);
    EXPECT_TRUE(WaitUntil([&] { return released == 2; }));
    a.join();
    b.join();
    CloseHandle(manual);
}
