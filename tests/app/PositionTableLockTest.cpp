// The listening-position table is shared with the link worker, which sends it
// and takes the device's reports into it under g_linkLock. Each change the
// user-interface thread makes, and each read that it shows, must wait while
// another thread holds that lock, so that neither side sees half a change;
// and steps and read-outs run against a stream of reports never show a torn
// row (the case for a run under ThreadSanitizer).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "link/LinkMessages.h"
#include "model/LinkState.h"
#include "platform/core/SyncObject.h"
#include "presets/PresetJson.h"
#include "tests/app/DelayViewFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Another thread takes g_linkLock and runs onTake; it holds the lock until
// action, run on this thread, has returned or a while has passed, then runs
// onRelease and lets go. So an action that waits for the lock runs wholly
// after onRelease, and one that does not runs between the two.
void WhileAnotherThreadHoldsTheLinkLock(const std::function<void()>& onTake, const std::function<void()>& onRelease,
                                        const std::function<void()>& action)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool taken = false;
    bool done = false;
    std::thread holder([&] {
        CSingleLock lock(&g_linkLock, TRUE);
        onTake();
        {
            const std::lock_guard guard(mutex);
            taken = true;
        }
        changed.notify_all();
        std::unique_lock wait(mutex);
        changed.wait_for(wait, std::chrono::milliseconds(150), [&] { return done; });
        wait.unlock();
        onRelease();
    });
    {
        std::unique_lock wait(mutex);
        changed.wait(wait, [&] { return taken; });
    }
    action();
    {
        const std::lock_guard guard(mutex);
        done = true;
    }
    changed.notify_all();
    holder.join();
}

bool SameTable(const PositionDelays& a, const PositionDelays& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class PositionTableLock : public DelayViewTest {
protected:
    int Open(const std::function<int()>& command, const CString& path)
    {
        int result = -1;
        WithAnswers(path, [&] { result = command(); });
        return result;
    }

    // A preset file of this kind whose table differs from the current one in
    // every row and in the selected position.
    CString PresetFileWithOtherTable(bool all)
    {
        const PositionDelays current = g_positionDelays;
        for (DelayMemory& row : g_positionDelays.memories)
            for (WORD& delay : row.delays)
                delay = static_cast<WORD>(delay + 100);
        g_listenPosition = 2;
        const CString path = folder.Path(all ? "car.jsah" : "scene.jssh");
        CPresetJson files;
        EXPECT_EQ(all ? files.SaveAll(path) : files.SaveSingle(path), 1);
        g_positionDelays = current;
        return path;
    }

    TempFolder folder;
};

}  // namespace

TEST_F(PositionTableLock, EveryChangeOfTheTableWaitsForTheLinkLock)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a step up", [] {}, [this] { view->SendMessage(WM_XPBUTTON_REPEAT, 8910, 0); }},
        {"a step down", [] {}, [this] { view->SendMessage(WM_XPBUTTON_REPEAT, 8923, 0); }},
        {"a position choice", [] {}, [this] { Click(2068); }},
        {"a reported position kept within the table", [] { g_listenPosition = 7; },
         [this] { view->SendMessage(WM_LINK_POSITION_DELAYS, 0, 0); }},
        {"a mode-file open",
         [this] { folder.WriteText("seat.dat_d", std::string("\x0CMS_Mode_File\x01", 14) + std::string(12, '\x02')); },
         [this] { EXPECT_EQ(Open([this] { return view->OpenModeFile(); }, folder.Path("seat.dat_d")), 1); }},
        {"a mode-file save taking the outputs into the row", [this] { SetOutputDelays({9, 8, 7, 6, 5, 4}); },
         [this] { WithAnswers(std::nullopt, [this] { view->SaveModeFile(); }); }},
        {"a preset file open", [this] { PresetFileWithOtherTable(false); },
         [this] { EXPECT_EQ(Open([this] { return view->OnOpenPresetFile(); }, folder.Path("scene.jssh")), 1); }},
        {"an all-presets file open", [this] { PresetFileWithOtherTable(true); },
         [this] { EXPECT_EQ(Open([this] { return view->OnOpenAllPresetsFile(); }, folder.Path("car.jsah")), 1); }},
    };
    for (const Case& c : cases) {
        c.prepare();
        const PositionDelays before = g_positionDelays;
        bool changedWhileHeld = false;
        WhileAnotherThreadHoldsTheLinkLock([] {}, [&] { changedWhileHeld = !SameTable(g_positionDelays, before); },
                                           c.change);
        EXPECT_FALSE(changedWhileHeld) << c.what;
        EXPECT_FALSE(SameTable(g_positionDelays, before)) << c.what << ": the case changes the table";
    }
}

TEST_F(PositionTableLock, AShownAppliedOrSavedRowIsNeverHalfOfAChange)
{
    struct Case {
        const char* what;
        std::function<void()> read;
        std::function<std::vector<CString>()> shown;
    };
    const Case cases[] = {
        {"the read-outs", [this] { view->ShowPositionDelays(); }, [this] { return Readouts(); }},
        {"the outputs", [this] { view->ApplyPositionDelays(0); }, [this] { return TextsOf(OutputDelays()); }},
        {"a saved preset file", [this] { EXPECT_EQ(CPresetJson().SaveSingle(folder.Path("read.jssh")), 1); },
         [this] {
             g_positionDelays.memories[0] = {};
             EXPECT_EQ(CPresetJson().LoadSingle(folder.Path("read.jssh")), 1);
             return TextsOf(Row(0));
         }},
    };
    for (const Case& c : cases) {
        DelayMemory& row = g_positionDelays.memories[0];
        // The other thread writes the row in two halves.
        WhileAnotherThreadHoldsTheLinkLock([&] { std::fill(row.delays, row.delays + 3, WORD{500}); },
                                           [&] { std::fill(row.delays + 3, row.delays + 6, WORD{500}); }, c.read);
        EXPECT_EQ(c.shown(), TextsOf({500, 500, 500, 500, 500, 500})) << c.what;
        g_positionDelays.memories[0] = {};
    }
}

TEST_F(PositionTableLock, StepsAndReadOutsMeetTheWorkersReportsWithoutATornRow)
{
    // The worker takes a report into the table as the link does: whole, under the lock.
    g_positionDelays = {};
    std::atomic<bool> stop = false;
    std::thread reports([&] {
        for (WORD v = 0; !stop; v = static_cast<WORD>((v + 7) % 961)) {
            CSingleLock lock(&g_linkLock, TRUE);
            for (DelayMemory& row : g_positionDelays.memories)
                std::fill(std::begin(row.delays), std::end(row.delays), v);
        }
    });
    std::vector<CString> torn;
    for (int i = 0; i < 200 && torn.empty(); ++i) {
        view->SendMessage(WM_XPBUTTON_REPEAT, 8910, 0);
        view->ShowPositionDelays();
        // The step moves entry 0 alone; the others came from one report.
        const std::vector<CString> shown = Readouts();
        if (std::count(shown.begin() + 1, shown.end(), shown[1]) != kOutputCount - 1)
            torn = shown;
    }
    stop = true;
    reports.join();
    EXPECT_TRUE(torn.empty()) << ::testing::PrintToString(torn);
}
