/*
 * Checks WaitForDescriptor, which waits on one descriptor and a list of wakeups until a deadline,
 * and IoWakeup, the flag that can end such a wait. Pipes supply the descriptors, and the elapsed
 * time shows whether a wait ended early or ran its course. The result tells readiness, a wakeup
 * with its index in the list, or a timeout.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

#include "platform/io/DescriptorWait.h"
#include "platform/io/UniqueFd.h"
#include "tests/support/ElapsedTimer.h"

namespace {

struct Pipe {
    UniqueFd read, write;
    Pipe()
    {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        read.Reset(fds[0]);
        write.Reset(fds[1]);
    }
};

}  // namespace

TEST(IoWakeup, StaysSetUntilReset)
{
    IoWakeup wakeup;
    EXPECT_FALSE(wakeup.IsSet());
    wakeup.Set();
    // Setting it twice must not call for two resets: the single Reset below clears it.
    wakeup.Set();
    EXPECT_TRUE(wakeup.IsSet());
    wakeup.Reset();
    EXPECT_FALSE(wakeup.IsSet());
    // Resetting a wakeup that is already clear must return at once and change nothing.
    wakeup.Reset();
    EXPECT_FALSE(wakeup.IsSet());
}

TEST(DescriptorWait, KeepsToTheTimeLimit)
{
    Pipe pipe;
    IoWakeup wakeup;
    ElapsedTimer timer;
    const DescriptorWaitResult r = WaitForDescriptor(pipe.read.Get(), POLLIN, Deadline::After(60), {&wakeup});
    EXPECT_EQ(r.kind, DescriptorWaitResult::TimedOut);
    EXPECT_GE(timer.Ms(), 60);
    EXPECT_LT(timer.Ms(), 400);
}

TEST(DescriptorWait, AWakeupFromAnotherThreadEndsALongWait)
{
    Pipe pipe;
    IoWakeup quit, pause;
    ElapsedTimer timer;
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        pause.Set();
    });
    const DescriptorWaitResult r =
        WaitForDescriptor(pipe.read.Get(), POLLIN, Deadline::After(5000), {&quit, &pause});
    setter.join();
    EXPECT_EQ(r.kind, DescriptorWaitResult::Woken);
    EXPECT_EQ(r.wakeup, 1u);
    EXPECT_LT(timer.Ms(), 1000);
}

TEST(DescriptorWait, WakeupsWinInTheirOrderOverAReadyDescriptor)
{
    Pipe pipe;
    ASSERT_EQ(write(pipe.write.Get(), "x", 1), 1);
    IoWakeup first, second;
    // With no wakeup set, the waiting byte makes the descriptor ready even at a zero limit. Once
    // both are set, the lower index wins, although second was set earlier.
    EXPECT_EQ(WaitForDescriptor(pipe.read.Get(), POLLIN, Deadline::After(0), {&first, &second}).kind,
              DescriptorWaitResult::Ready);
    second.Set();
    first.Set();
    const DescriptorWaitResult r = WaitForDescriptor(pipe.read.Get(), POLLIN, Deadline::After(0), {&first, &second});
    EXPECT_EQ(r.kind, DescriptorWaitResult::Woken);
    EXPECT_EQ(r.wakeup, 0u);
}

TEST(DescriptorWait, ReportsHangUpAsReady)
{
    Pipe pipe;
    // Closing the write end hangs up the read end; poll reports POLLHUP although only POLLIN was
    // asked for.
    pipe.write.Reset();
    const DescriptorWaitResult r = WaitForDescriptor(pipe.read.Get(), POLLIN, Deadline::After(1000));
    EXPECT_EQ(r.kind, DescriptorWaitResult::Ready);
    EXPECT_TRUE(r.revents & POLLHUP);
}

TEST(DescriptorWait, WaitsOnWakeupsAloneWithoutADescriptor)
{
    IoWakeup wakeup;
    // With -1 there is no descriptor to watch, so only the wakeup or the deadline can end the
    // wait.
    EXPECT_EQ(WaitForDescriptor(-1, POLLIN, Deadline::After(10), {&wakeup}).kind, DescriptorWaitResult::TimedOut);
    wakeup.Set();
    // Never sets no limit, so the wakeup has to be set beforehand or this wait would not end.
    EXPECT_EQ(WaitForDescriptor(-1, POLLIN, Deadline::Never(), {&wakeup}).kind, DescriptorWaitResult::Woken);
}
