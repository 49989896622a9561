// Timers by id: WM_TIMER with the id, restart on a second SetTimer, gone with KillTimer.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "tests/platform/ui/TestWindows.h"

namespace {

// Timers fire only while events are processed, so this keeps turning the loop, up to 5 ms at a
// time, until the time has passed; a plain sleep would deliver nothing.
void RunFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

TEST(WindowTimers, EachTimerDeliversItsIdUntilKilled)
{
    RecordingWnd window;
    CreatePopup(window);
    EXPECT_EQ(window.SetTimer(7, 20), 7u);
    EXPECT_EQ(window.SetTimer(550, 40), 550u);
    // Leaves room for about 11 ticks at 20 ms and 5 at 40 ms; the checks ask for far fewer so that
    // a busy machine still passes.
    RunFor(230);
    const size_t sevens = std::count_if(window.seen.begin(), window.seen.end(),
                                        [](const SeenMessage& m) { return m.message == WM_TIMER && m.wParam == 7; });
    const size_t others = std::count_if(window.seen.begin(), window.seen.end(),
                                        [](const SeenMessage& m) { return m.message == WM_TIMER && m.wParam == 550; });
    EXPECT_GE(sevens, 3u);
    EXPECT_GE(others, 1u);
    EXPECT_GT(sevens, others);
    EXPECT_TRUE(window.KillTimer(7));
    // The id is gone after the first call, so a second one finds nothing to stop.
    EXPECT_FALSE(window.KillTimer(7));
    window.Clear();
    RunFor(100);
    // Any other recorded message, not just a late tick of timer 7, would fail this.
    EXPECT_TRUE(std::all_of(window.seen.begin(), window.seen.end(), [](const SeenMessage& m) { return m.wParam == 550; }));
}

TEST(WindowTimers, SettingARunningIdRestartsIt)
{
    RecordingWnd window;
    CreatePopup(window);
    window.SetTimer(8, 300);
    RunFor(200);
    // Moves the first tick from 300 ms to 500 ms. At 400 ms none has come, and at 600 ms just one,
    // as the next is due at 800 ms.
    window.SetTimer(8, 300);
    RunFor(200);
    EXPECT_EQ(window.Count(WM_TIMER), 0u);
    RunFor(200);
    EXPECT_EQ(window.Count(WM_TIMER), 1u);
}

TEST(WindowTimers, ATimerDiesWithItsWindow)
{
    auto window = std::make_unique<RecordingWnd>();
    CreatePopup(*window);
    window->SetTimer(3, 10);
    window->DestroyWindow();
    RunFor(60);
    // Only the window is destroyed; the C++ object remains, so its record can still be read.
    EXPECT_EQ(window->Count(WM_TIMER), 0u);
}
