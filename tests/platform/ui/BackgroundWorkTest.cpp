#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ui/BackgroundWork.h"

// The owner's wait, asked for or at its end, covers work that work started,
// even when that is still to finish after the work that started it.
TEST(BackgroundWork, WaitingCoversWorkStartedByWork)
{
    for (const bool finishAsked : {true, false}) {
        std::atomic<int> done{0};
        {
            BackgroundWork work;
            work.Start([&] {
                work.Start([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    ++done;
                });
                ++done;
            });
            if (finishAsked) {
                work.Finish();
                EXPECT_EQ(done, 2);
            }
        }
        EXPECT_EQ(done, 2) << finishAsked;
    }
}
