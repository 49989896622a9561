/*
 * Edits the device records online or offline and checks which frames the scheduler then sends. A
 * setter, or a test through a global flag, marks an item as pending; each Next() yields one frame,
 * and a poll comes out once nothing is left. GoOnline() has to come before the edits, since edits
 * made offline mark nothing. Upward frequency jumps take more than one frame: the filter keeps its
 * flag over several calls until the sent frequency has reached its target.
 */
#include <functional>

#include "tests/model/RecordsFixture.h"

namespace {

class ChangeSchedulerTest : public DeviceTest {};

// Pairs an edit with the address its frame must carry. For a band the item is the band number
// itself, as with 7 and 30; the other parts of an output use the OUT_ITEM constants.
struct PendingChange {
    const char* what;
    std::function<void(ChangeSchedulerTest&)> edit;
    int blockType;
    int channel;
    int item;
};

}  // namespace

// Every change pending at once goes out one frame per call, in the
// scheduler's order whatever the order of the edits, then the poll.
TEST_F(ChangeSchedulerTest, SendsPendingChangesInItsOrder)
{
    const std::vector<PendingChange> expected = {
        {"position delays", [](auto&) { g_positionDelaysPending = 1; }, BLOCK_SYSTEM, 64, 0},
        {"music basic", [](auto& t) { t.Music().SetGain(33); }, BLOCK_MUSIC, 2, IN_ITEM_BASIC},
        {"music gate", [](auto& t) { t.Music().SetNoiseGate(12); }, BLOCK_MUSIC, 2, IN_ITEM_GATE},
        {"output 0 name", [](auto& t) { t.Out(0).SetName("Door"); }, BLOCK_OUTPUT, 0, OUT_ITEM_NAME},
        {"output 0 basic", [](auto& t) { t.Out(0).SetDelay(96); }, BLOCK_OUTPUT, 0, OUT_ITEM_BASIC},
        {"output 0 crossover", [](auto& t) { t.Out(0).GetLPF()->SetSlope(4, 1); }, BLOCK_OUTPUT, 0, OUT_ITEM_XOVER},
        {"output 0 mix", [](auto& t) { t.Out(0).SetMusicMixLevel(70); }, BLOCK_OUTPUT, 0, OUT_ITEM_MIX},
        {"output 0 limiter", [](auto& t) { t.Out(0).SetLimitAttack(9); }, BLOCK_OUTPUT, 0, OUT_ITEM_LIMITER},
        {"output 0 band 7", [](auto& t) { t.Out(0).GetBand(7)->SetGainIndex(250); }, BLOCK_OUTPUT, 0, 7},
        {"output 0 band 30", [](auto& t) { t.Out(0).GetBand(30)->SetBandwidthIndex(40); }, BLOCK_OUTPUT, 0, 30},
        {"output 3 basic", [](auto& t) { t.Out(3).SetMute(1); }, BLOCK_OUTPUT, 3, OUT_ITEM_BASIC},
        {"output 5 band 0", [](auto& t) { t.Out(5).GetBand(0)->SetGainIndex(150); }, BLOCK_OUTPUT, 5, 0},
    };
    GoOnline();
    // Changes the scheduler never chooses: they travel with whole blocks.
    Mic().SetGain(20);
    Effect().SetEchoLevel(10);
    Music().SetName("Radio");
    Music().SetLimitThreshold(200);
    // The edits run last to first, so a scheduler that sent changes in the order they were made
    // would fail at the first frame.
    for (auto change = expected.rbegin(); change != expected.rend(); ++change) change->edit(*this);

    for (const PendingChange& change : expected) {
        SCOPED_TRACE(change.what);
        const SentFrame frame = Next();
        EXPECT_EQ(frame.operation, FRAME_OP_WRITE);
        EXPECT_EQ(frame.blockType, change.blockType);
        EXPECT_EQ(frame.channel, change.channel);
        EXPECT_EQ(frame.item, change.item);
    }
    EXPECT_TRUE(IsPoll(Next()));
    // A second poll shows that the first one left nothing pending.
    EXPECT_TRUE(IsPoll(Next()));
}

TEST_F(ChangeSchedulerTest, FramesCarryTheValuesOfTheirItems)
{
    GoOnline();
    g_positionDelays.memories[1].delays[2] = 480;
    g_positionDelaysPending = 1;
    Music().SetGain(45);
    Out(2).SetGain(48);
    Out(2).GetBand(4)->SetGainIndex(235);

    // Memory 1 starts 12 bytes in and delay 2 lies two words further, so 480 is read at byte 16.
    EXPECT_EQ(Next().Word(12 + 2 * 2), 480);
    EXPECT_EQ(Next().Word(6), 45);
    EXPECT_EQ(Next().Word(2), 48);
    // A band's gain goes out as its index plus 400, here 635, in the word after the frequency.
    EXPECT_EQ(Next().Word(2), 235 + 400);
}

// A band or crossover raised two times or more goes out an octave at a time;
// the step that arrives clears the flag and still sends the final value.
TEST_F(ChangeSchedulerTest, RampsAnUpwardJumpAcrossCalls)
{
    struct Ramp {
        const char* what;
        std::function<CFilter*(CKTV_OutData&)> filter;
        int from, to;
        int item;
        size_t freqOffset;
        std::vector<int> sent;
    };
    const Ramp ramps[] = {
        {"band", [](CKTV_OutData& o) { return o.GetBand(17); }, 1000, 4000, 17, 0, {2000, 4000, 4000}},
        {"high-pass", [](CKTV_OutData& o) { return o.GetHPF(); }, 20, 100, OUT_ITEM_XOVER, 0, {40, 80, 100, 100}},
    };
    for (const Ramp& ramp : ramps) {
        SCOPED_TRACE(ramp.what);
        GoOnline();
        CFilter* filter = ramp.filter(Out(1));
        // The steps are counted from the send frequency, so the list in sent holds only from this
        // start: 20 doubles to 40 and 80, and as 160 would pass 100, 100 follows.
        ASSERT_EQ(filter->GetSendFreq(), ramp.from);
        filter->SetFreq(ramp.to, 1);
        for (int freq : ramp.sent) {
            const SentFrame frame = Next();
            EXPECT_EQ(frame.channel, 1);
            EXPECT_EQ(frame.item, ramp.item);
            EXPECT_EQ(frame.Word(ramp.freqOffset), freq);
        }
        EXPECT_TRUE(IsPoll(Next()));
    }
}

TEST_F(ChangeSchedulerTest, OfflineEditsLeaveNothingPending)
{
    for (int c = 0; c < kOutputCount; ++c) g_linkGroup[static_cast<size_t>(c)] = 0;
    Out(0).SetName("Door");
    Out(0).SetGain(10);
    Out(0).SetGEQMode(0);
    Out(0).SetLimitThreshold(100);
    Out(0).SetEffectMixLevel(5);
    Out(0).SetMicMixOff(1);
    Out(0).GetBand(3)->SetFreq(8000, 1);
    Out(0).GetHPF()->SetFreq(200, 1);
    Music().SetGain(5);
    Music().SetNoiseGate(5);
    Mic().SetFeedback(2);
    Effect().SetReverbTime(30);

    for (int c = 0; c < kOutputCount; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Out(c).GetNameDirty() + Out(c).GetBasicDirty() + Out(c).GetMixDirty() + Out(c).GetLimiterDirty(), 0);
    }
    // A poll alone would not show a pending microphone gain or echo change, as the first test
    // shows, so these two records are checked through their flags.
    EXPECT_EQ(Mic().GetBasicDirty() + Effect().GetReverbDirty(), 0);
    EXPECT_TRUE(IsPoll(Next()));
}

TEST_F(ChangeSchedulerTest, APollChangesNothing)
{
    GoOnline();
    const DeviceImage before = g_liveImage;
    EXPECT_TRUE(IsPoll(Next()));
    EXPECT_EQ(Slice(&g_liveImage, sizeof(g_liveImage)), Slice(&before, sizeof(before)));
}

TEST_F(ChangeSchedulerTest, ClearingAllFlagsKeepsARampGoing)
{
    GoOnline();
    Out(4).SetLimitRelease(2);
    Music().SetDelay(7);
    CFilter* band = Out(4).GetBand(17);
    band->SetFreq(4000, 1);

    // Clearing takes one ramp step without sending it: the send frequency moves from 1000 to 2000
    // and the flag stays set. The next frames therefore begin at 4000, while the limiter and music
    // flags are gone.
    device->ClearAllDirty(0);

    EXPECT_EQ(band->GetSendFreq(), 2000);
    EXPECT_TRUE(band->IsDirty());
    EXPECT_EQ(Next().Word(0), 4000);
    EXPECT_EQ(Next().Word(0), 4000);
    EXPECT_TRUE(IsPoll(Next()));
}
