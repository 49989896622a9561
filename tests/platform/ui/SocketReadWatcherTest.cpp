// Descriptors watched over the event loop: a readable pipe calls back on the
// user-interface thread, and a watch may end itself from its callback.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/io/ReadWatch.h"
#include "platform/ui/SocketReadWatcher.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Handles events for this long, or until the condition holds.
bool EventsUntil(const std::function<bool()>& condition, int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        ProcessEvents();
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

TEST(SocketReadWatcher, AReadableDescriptorCallsBackUntilItsWatchEnds)
{
    InstallSocketReadWatcher();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    int calls = 0;
    std::unique_ptr<ReadWatch> watch;
    watch = WatchReadable(fds[0], [&] {
        ++calls;
        char byte;
        (void)read(fds[0], &byte, 1);
        watch.reset();
    });
    ASSERT_NE(watch, nullptr);
    EventsUntil([] { return false; }, 20);
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(write(fds[1], "ab", 2), 2);
    ASSERT_TRUE(EventsUntil([&] { return calls > 0; }, 1000));
    EventsUntil([] { return false; }, 30);
    EXPECT_EQ(calls, 1);
    close(fds[0]);
    close(fds[1]);
}
