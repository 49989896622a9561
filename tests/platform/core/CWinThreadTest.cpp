/*
 * Runs real threads from AfxBeginThread to check suspended starts, self-suspension, exit codes and
 * deletion. A Worker shares three events with its thread, which publishes its progress through
 * atomics that the test polls. The procedure uses the stored thread pointer to suspend itself, so
 * the worker is created suspended and resumed only after that pointer is set.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/core/CEvent.h"
#include "platform/core/CWinThread.h"
#include "tests/support/WaitUntil.h"

namespace {

// A worker in the link's style: waits on quit, pause and work events, runs one
// step per wake-up, suspends itself on pause and ends with exit code 100.
struct Worker {
    // The order is the priority: when several events are set the wait reports the lowest index, so
    // Quit beats Pause and Pause beats Work.
    enum { Quit, Pause, Work };
    HANDLE events[3];
    CWinThread* thread = nullptr;
    std::atomic<int> running{0}, awake{0}, steps{0};

    Worker()
    {
        // Manual reset, initially unsignalled: an event stays set until the test resets it.
        for (HANDLE& h : events)
            h = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    }
    ~Worker()
    {
        // Deleting waits for the thread to end, so it must come before closing the events the
        // thread waits on.
        delete thread;
        for (HANDLE h : events)
            CloseHandle(h);
    }

    static UINT Procedure(LPVOID parameter)
    {
        auto* self = static_cast<Worker*>(parameter);
        for (;;) {
            self->running = 1;
            self->awake = 1;
            // After 3 seconds without an event the wait times out, falls to default and starts the
            // next round.
            switch (WaitForMultipleObjects(3, self->events, FALSE, 3000)) {
            case WAIT_OBJECT_0 + Quit:
                self->running = 0;
                return 100;
            case WAIT_OBJECT_0 + Pause:
                // Cleared before suspending, because the thread can write nothing while it is
                // stopped; the top of the loop sets it again after a resume.
                self->awake = 0;
                self->thread->SuspendThread();
                break;
            case WAIT_OBJECT_0 + Work:
                ++self->steps;
                std::this_thread::yield();
                break;
            default:
                break;
            }
        }
    }
};

UINT Returns7(LPVOID ran)
{
    *static_cast<std::atomic<bool>*>(ran) = true;
    return 7;
}

}  // namespace

TEST(CWinThread, SuspendedThreadRunsOnlyAfterResume)
{
    std::atomic<bool> ran{false};
    std::unique_ptr<CWinThread> thread(AfxBeginThread(Returns7, &ran, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
    ASSERT_TRUE(thread);
    DWORD code = 0;
    // A thread handle is signalled when the thread ends, so a timeout here means it has not
    // finished.
    EXPECT_EQ(WaitForSingleObject(thread->m_hThread, 30), WAIT_TIMEOUT);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(GetExitCodeThread(thread->m_hThread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    // The result is the suspend count before the call: 1 for the suspended start, and 0 further
    // down once the thread has ended.
    EXPECT_EQ(thread->ResumeThread(), 1u);
    EXPECT_EQ(WaitForSingleObject(thread->m_hThread, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(GetExitCodeThread(thread->m_hThread, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(thread->ResumeThread(), 0u);
    EXPECT_EQ(thread->SuspendThread(), 0xFFFFFFFFu);  // only the thread itself may
}

TEST(CWinThread, DeletingWaitsForTheEndButANeverResumedThreadDoesNotRun)
{
    std::atomic<bool> ran{false};
    delete AfxBeginThread(Returns7, &ran, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    EXPECT_FALSE(ran);
    delete AfxBeginThread(Returns7, &ran);  // not suspended: it runs, and the delete waits for it
    EXPECT_TRUE(ran);
    EXPECT_EQ(AfxBeginThread(nullptr, nullptr), nullptr);
}

TEST(CWinThread, WorkerPausesItselfContinuesAndEnds)
{
    Worker worker;
    worker.thread = AfxBeginThread(Worker::Procedure, &worker, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_TRUE(worker.thread);
    worker.thread->ResumeThread();
    SetEvent(worker.events[Worker::Work]);  // manual reset: one step after another
    ASSERT_TRUE(WaitUntil([&] { return worker.steps > 3; }));

    // Work is still set, but Pause has the lower index and wins the next wait.
    SetEvent(worker.events[Worker::Pause]);
    ASSERT_TRUE(WaitUntil([&] { return worker.awake == 0; }));
    // All three are cleared before the resume; with Pause still set the worker would suspend
    // itself again at once.
    for (HANDLE h : worker.events)
        ResetEvent(h);
    const int stepsWhilePaused = worker.steps;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(worker.steps, stepsWhilePaused);

    EXPECT_EQ(worker.thread->ResumeThread(), 1u);
    SetEvent(worker.events[Worker::Work]);
    ASSERT_TRUE(WaitUntil([&] { return worker.steps > stepsWhilePaused; }));

    // Work is still set here too, and Quit at index 0 is seen first.
    SetEvent(worker.events[Worker::Quit]);
    EXPECT_EQ(WaitForSingleObject(worker.thread->m_hThread, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(worker.thread->m_hThread, &code);
    EXPECT_EQ(code, 100u);
    EXPECT_EQ(worker.running, 0);
}
