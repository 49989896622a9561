#include <atomic>
#include <map>
#include <thread>
#include <tuple>

#include "tests/model/RecordsFixture.h"

namespace {

class SchedulerThreadTest : public DeviceTest {};

// What a device would hold: the last payload of each item it was sent.
using Received = std::map<std::tuple<int, int, int>, SentFrame>;

}  // namespace

// The editor thread stores and marks while the worker tests, steps and packs;
// whatever the interleaving, the last value of every item reaches the device.
// Band edits hold the model lock, as every filter edit must.
TEST_F(SchedulerThreadTest, NoEditIsLostWhileTheSchedulerRuns)
{
    GoOnline();
    g_linkGroup[2] = 0;
    std::atomic<bool> editing{true};
    Received received;
    std::thread worker([&] {
        for (;;) {
            const bool lastRound = !editing.load();
            const SentFrame frame = Next();
            if (IsPoll(frame)) {
                if (lastRound) return;
                continue;
            }
            received[{frame.blockType, frame.channel, frame.item}] = frame;
        }
    });

    const int bandFreqs[] = {500, 4000, 1000, 8000};
    auto edit = [this](int gain, int threshold, int musicGain, int gate, int bandFreq) {
        Out(0).SetGain(gain);
        Out(0).SetLimitThreshold(threshold);
        Music().SetGain(musicGain);
        Music().SetNoiseGate(gate);
        Out(1).GetBand(17)->SetFreq(bandFreq, 1);
    };
    for (int i = 0; i < 2000; ++i) edit(i % 61, i % 361, i % 61, i % 100, bandFreqs[i % 4]);
    edit(33, 222, 44, 55, 16000);
    editing = false;
    worker.join();

    EXPECT_EQ((received[{BLOCK_OUTPUT, 0, OUT_ITEM_BASIC}].Word(2)), 33);
    EXPECT_EQ((received[{BLOCK_OUTPUT, 2, OUT_ITEM_BASIC}].Word(2)), 33);
    EXPECT_EQ((received[{BLOCK_OUTPUT, 0, OUT_ITEM_LIMITER}].Word(0)), 222);
    EXPECT_EQ((received[{BLOCK_OUTPUT, 2, OUT_ITEM_LIMITER}].Word(0)), 222);
    EXPECT_EQ((received[{BLOCK_MUSIC, 2, IN_ITEM_BASIC}].Word(6)), 44);
    EXPECT_EQ((received[{BLOCK_MUSIC, 2, IN_ITEM_GATE}].payload.at(0)), 55);
    EXPECT_EQ((received[{BLOCK_OUTPUT, 1, 17}].Word(0)), 16000);
}
