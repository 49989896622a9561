/*
 * Checks how an output turns into the bytes of the live image and back, and which frames its pack
 * calls build. Most tests fill an output through its setters, pack it, and then compare raw bytes,
 * or change a copied block and unpack it again. Unpacking must neither mark anything for sending
 * nor reach linked outputs, which a poll as the next frame proves. The remaining tests cover
 * limits applied while unpacking, starting values, copying between outputs and bypassing.
 */
#include <cstring>
#include <functional>

#include "tests/model/RecordsFixture.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

class OutputPackingTest : public DeviceTest {
protected:
    // Output 2 with a value in every packed field.
    CKTV_OutData& Configured()
    {
        CKTV_OutData& o = Out(2);
        o.SetName("Door");
        o.SetMute(1);
        o.SetPolarity(1);
        o.SetGain(66);
        o.SetDelay(960);
        o.SetGEQMode(0);
        o.SetLimitThreshold(250);
        o.SetLimitAttack(7);
        o.SetLimitRelease(3);
        o.SetMicMixLevel(12);
        o.SetMusicMixLevel(34);
        o.SetEffectMixLevel(56);
        o.GetHPF()->SetFreq(80, 1);
        o.GetHPF()->SetFamily(XOVER_LINKWITZ_RILEY, 1);
        o.GetHPF()->SetSlope(1, 1);
        o.GetLPF()->SetFreq(5000, 1);
        o.GetLPF()->SetFamily(XOVER_BESSEL, 1);
        o.GetLPF()->SetSlope(3, 1);
        o.GetBand(4)->SetGainIndex(235);
        o.GetBand(4)->SetBandwidthIndex(40);
        return o;
    }
    // Points into the live image itself, so a later pack changes the bytes seen through it.
    BYTE* Block(int c) { return reinterpret_cast<BYTE*>(&g_liveImage.outputs[c]); }
};

// The offset counts from the start of the output's block. The list may be shorter than the item,
// and only the listed bytes are compared.
struct ExpectedBytes {
    const char* what;
    size_t offset;
    std::vector<BYTE> bytes;
};

}  // namespace

TEST_F(OutputPackingTest, PackAllWritesEveryItemAtItsPlace)
{
    Configured().PackAll();
    // Each item takes 8 bytes, so item 32 starts at byte 256. Words are stored low byte first: the
    // delay of 960 is 0x03C0 and appears as C0 03, and the low-pass frequency of 5000 is 0x1388
    // and appears as 88 13. In the crossover item each filter takes a frequency word, then the
    // family, then the slope.
    const ExpectedBytes expected[] = {
        {"band 4", 4 * 8, {50, 0, 0x7B, 0x02, 40, 0, 2, 0}},
        {"basic", 31 * 8, {1, 1, 66, 0, 0xC0, 0x03, 0, 0}},
        {"crossover", 32 * 8, {80, 0, 0, 1, 0x88, 0x13, 1, 3}},
        {"mix", 33 * 8, {12, 34, 56}},
        {"limiter", 35 * 8, {250, 0, 7, 3}},
        {"name", 36 * 8, {'D', 'o', 'o', 'r', 0, 0, 0, 0}},
    };
    for (const ExpectedBytes& e : expected) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(Slice(Block(2) + e.offset, e.bytes.size()), e.bytes);
    }
}

// Each group pack writes its item and nothing else, and the frame carries
// that item's bytes.
TEST_F(OutputPackingTest, GroupPacksWriteOnlyTheirItem)
{
    // The written count is the number of bytes the pack touches from the start of its item. It is
    // below 8 for the mix and the limiter, whose last bytes keep what was there.
    struct GroupPack {
        const char* what;
        std::function<std::unique_ptr<CSendData>(CKTV_OutData&)> pack;
        int item;
        size_t written;
    };
    const GroupPack packs[] = {
        {"name", [](auto& o) { return o.PackName(); }, OUT_ITEM_NAME, 8},
        {"basic", [](auto& o) { return o.PackBasic(1); }, OUT_ITEM_BASIC, 8},
        {"crossover", [](auto& o) { return o.PackXover(1); }, OUT_ITEM_XOVER, 8},
        {"mix", [](auto& o) { return o.PackMix(1); }, OUT_ITEM_MIX, 3},
        {"limiter", [](auto& o) { return o.PackLimiter(1); }, OUT_ITEM_LIMITER, 4},
        {"band 4", [](auto& o) { return o.PackBand(4, 4); }, 4, 8},
    };
    CKTV_OutData& o = Configured();
    for (const GroupPack& p : packs) {
        SCOPED_TRACE(p.what);
        // The filler differs from every byte these packs write, so an unchanged byte can be told
        // from a written one. It is renewed for each row to remove what the row before wrote.
        std::memset(Block(2), 0xAA, sizeof(OutputBlock));
        const SentFrame frame = Sent(p.pack(o));
        const size_t start = static_cast<size_t>(p.item) * kItemSize;
        for (size_t i = 0; i < sizeof(OutputBlock); ++i) {
            // For the mix, item 33 starts at byte 264, so bytes 264 to 266 must change and all
            // others must still hold the filler.
            if (i >= start && i < start + p.written) EXPECT_NE(Block(2)[i], 0xAA) << i;
            else EXPECT_EQ(Block(2)[i], 0xAA) << i;
        }
        EXPECT_EQ(frame.blockType, BLOCK_OUTPUT);
        EXPECT_EQ(frame.channel, 2);
        EXPECT_EQ(frame.item, p.item);
        // The payload is the full 8 bytes of the item, so for the mix and the limiter it also
        // carries the filler that was left behind.
        EXPECT_EQ(frame.payload, Slice(Block(2) + start, kItemSize));
    }
}

TEST_F(OutputPackingTest, GroupPacksBuildAFrameOnlyWhenAskedToSend)
{
    // An argument of 0 yields a null pointer instead of a frame.
    EXPECT_EQ(Out(0).PackBasic(0), nullptr);
    EXPECT_EQ(Out(0).PackXover(0), nullptr);
    EXPECT_EQ(Out(0).PackMix(0), nullptr);
    EXPECT_EQ(Out(0).PackLimiter(0), nullptr);
}

TEST_F(OutputPackingTest, TheGainGoesOutAsZeroWhileOff)
{
    Out(0).SetGain(0);
    EXPECT_EQ(Sent(Out(0).PackBasic(1)).Word(2), 0);
}

// The effect level used to stay in the image as it was.
TEST_F(OutputPackingTest, TheMixGroupCarriesTheEffectLevel)
{
    GoOnline();
    Out(1).SetEffectMixLevel(33);
    const SentFrame frame = Next();
    ASSERT_EQ(frame.item, OUT_ITEM_MIX);
    // The mix item holds the microphone, music and effect levels in that order, so the effect is
    // its third byte.
    EXPECT_EQ(frame.payload[2], 33);
    EXPECT_EQ(g_liveImage.outputs[1].mix.effectLevel, 33);
}

TEST_F(OutputPackingTest, UnpackAppliesEveryItemWithoutMarking)
{
    // The output is configured before going online so that its edits do not wait to be sent.
    // Otherwise the poll expected below would not be the next frame.
    Configured().PackAll();
    GoOnline();
    OutputBlock block = g_liveImage.outputs[2];
    block.basic.micReduceThreshold = 70;
    // Four letters, three written zeros and the closing zero of the literal make exactly the 8
    // bytes copied.
    std::memcpy(block.name, "Rear\0\0\0", 8);

    // Output 5 still has its starting values, so each value found there must come from the block.
    CKTV_OutData& o = Out(5);
    o.UnpackAll(block);

    EXPECT_EQ(o.GetName(), "Rear");
    EXPECT_EQ(o.GetMute(), 1);
    EXPECT_EQ(o.GetPolarity(), 1);
    EXPECT_EQ(o.GetGain(), 66);
    EXPECT_EQ(o.GetDelay(), 960);
    EXPECT_EQ(o.GetGEQMode(), 0);
    EXPECT_EQ(o.GetMicReduceThreshold(), 70);
    EXPECT_EQ(o.GetLimitThreshold(), 250);
    EXPECT_EQ(o.GetLimitAttack(), 7);
    EXPECT_EQ(o.GetLimitRelease(), 3);
    EXPECT_EQ(o.GetMicMixLevel(), 12);
    EXPECT_EQ(o.GetMusicMixLevel(), 34);
    EXPECT_EQ(o.GetEffectMixLevel(), 56);
    EXPECT_EQ(o.GetHPF()->GetFreq(), 80);
    EXPECT_EQ(o.GetHPF()->GetSlope(), 1);
    EXPECT_EQ(o.GetLPF()->GetFreq(), 5000);
    EXPECT_EQ(o.GetLPF()->GetFamily(), XOVER_BESSEL);
    EXPECT_EQ(o.GetBand(4)->GetGainIndex(), 235);
    EXPECT_EQ(o.GetBasicDirty() + o.GetMixDirty() + o.GetLimiterDirty() + o.GetNameDirty(), 0);
    EXPECT_FALSE(o.GetHPF()->IsDirty());
    EXPECT_EQ(Out(0).GetGain(), 60);  // no link propagation
    EXPECT_TRUE(IsPoll(Next()));

    // Packing again and comparing the whole block also covers the bytes that no getter above
    // reads.
    o.PackAll();
    const BYTE* packed = Block(5);
    const BYTE* original = RawBytes(block);
    for (size_t i = 0; i < sizeof(OutputBlock); ++i) EXPECT_EQ(packed[i], original[i]) << i;
}

TEST_F(OutputPackingTest, UnpackDerivesTheOffFlagsFromTheLevels)
{
    OutputBlock block = g_liveImage.outputs[0];
    // The levels are for microphone, music and effect. Output 0 starts with its music switched
    // off, so the 75 must also clear a flag that was set, while the two zeros set theirs.
    block.mix = {0, 75, 0, {}};
    block.basic.gain = 0;
    Out(0).UnpackAll(block);
    EXPECT_EQ(Out(0).GetMicMixOff(), 1);
    EXPECT_EQ(Out(0).GetMusicMixOff(), 0);
    EXPECT_EQ(Out(0).GetMusicMixLevel(), 75);
    EXPECT_EQ(Out(0).GetEffectMixOff(), 1);
    EXPECT_EQ(Out(0).GetGainOff(), 1);
}

TEST_F(OutputPackingTest, UnpackingTheGEQFlagReachesEveryBand)
{
    // The block is taken from a fresh pack, so the flag is its only difference from the output.
    Out(0).PackAll();
    OutputBlock block = g_liveImage.outputs[0];
    block.basic.geqMode = 0;
    Out(0).UnpackAll(block);
    EXPECT_EQ(Out(0).GetGEQMode(), 0);
    for (int k = 0; k < kOutputBandCount; ++k) EXPECT_EQ(Out(0).GetBand(k)->GetGEQMode(), 0) << k;
}

TEST_F(OutputPackingTest, ANameOfEightBytesIsRefusedAndTheOldBytesSent)
{
    MessageBoxRecorder boxes;
    // This first pack puts "FL" into the image, where it must survive. The new name would fill all
    // 8 bytes and leave no room for a closing zero. It is refused with one message box, yet a
    // frame is still built from the bytes already in the image.
    Out(0).PackName();
    Out(0).SetName("Subwoofe");
    const SentFrame frame = Sent(Out(0).PackName());
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(frame.payload, (std::vector<BYTE>{'F', 'L', 0, 0, 0, 0, 0, 0}));
}

TEST_F(OutputPackingTest, PackBlockWritesTheWholeBlockToAPreset)
{
    const SentFrame frame = Sent(Configured().PackBlock(3));
    EXPECT_EQ(frame.blockType, BLOCK_OUTPUT);
    EXPECT_EQ(frame.channel, 2);
    EXPECT_EQ(frame.payload, Slice(Block(2), sizeof(OutputBlock)));
}

// The high-pass limit compares unsigned, so that stored values above 32767
// are caught too; the image itself keeps the limited value.
TEST_F(OutputPackingTest, UnpackingTheImageLimitsTheCrossovers)
{
    struct Limit {
        WORD hpfIn, hpfOut, lpfIn, lpfOut;
    };
    // The high-pass is held to at most 20000 and the low-pass to at least 20, and values on the
    // limits pass unchanged. Read as a signed 16-bit number, 40000 would be -25536 and slip under
    // the upper limit. The low-pass has no upper limit here, so 65000 stays.
    const Limit limits[] = {{25000, 20000, 5, 20}, {40000, 20000, 0, 20}, {20000, 20000, 20, 20}, {30, 30, 65000, 65000}};
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.hpfIn);
        device->PackAll();
        g_liveImage.outputs[2].xover.hpfFreq = l.hpfIn;
        g_liveImage.outputs[2].xover.lpfFreq = l.lpfIn;
        // The live image is both read and corrected by this call, so the limited frequencies can
        // be checked in the image as well as in the filters.
        device->UnpackAll(g_liveImage, -1);
        EXPECT_EQ(g_liveImage.outputs[2].xover.hpfFreq, l.hpfOut);
        EXPECT_EQ(g_liveImage.outputs[2].xover.lpfFreq, l.lpfOut);
        EXPECT_EQ(Out(2).GetHPF()->GetFreq(), l.hpfOut);
        EXPECT_EQ(Out(2).GetLPF()->GetFreq(), l.lpfOut);
    }
}

TEST_F(OutputPackingTest, TheEffectIsUnpackedOnlyForTheLiveAndTheEffectPreset)
{
    // Presets 0 and 10 take the effect from the image, while 3 and -1 leave it as it was. The
    // music input is taken in all four cases.
    const std::pair<int, bool> presets[] = {{0, true}, {10, true}, {3, false}, {-1, false}};
    for (auto [preset, applied] : presets) {
        SCOPED_TRACE(preset);
        // Both values go back to 1 in each round, because the round before may have left 77 and 66
        // behind.
        Effect().SetEchoLevel(1);
        Music().SetNoiseGate(1);
        device->PackAll();
        g_liveImage.effect.echoLevel = 77;
        g_liveImage.music.gate.noiseGate = 66;
        device->UnpackAll(g_liveImage, preset);
        EXPECT_EQ(Effect().GetEchoLevel(), applied ? 77 : 1);
        EXPECT_EQ(Music().GetNoiseGate(), 66);
    }
}

TEST_F(OutputPackingTest, TheSetHoldsBandsThenHighPassThenLowPass)
{
    // The 31 bands use indexes 0 to 30, followed by the two crossover filters, and an index past
    // the end gives null.
    EXPECT_EQ(Out(0).GetBandCount(), 33);
    EXPECT_EQ(Out(0).GetBand(31), Out(0).GetHPF());
    EXPECT_EQ(Out(0).GetBand(32), Out(0).GetLPF());
    EXPECT_EQ(Out(0).GetBand(33), nullptr);
    EXPECT_EQ(Out(0).GetHPFIndex(), 31);
    EXPECT_EQ(Out(0).GetLPFIndex(), 32);
    EXPECT_EQ(Out(4).GetLPF()->GetFreq(), 500);
}

TEST_F(OutputPackingTest, EachOutputStartsWithOneInputMixedIn)
{
    for (int c = 0; c < kOutputCount; ++c) {
        SCOPED_TRACE(c);
        // Even outputs start with the microphone switched on and odd ones with the music. The
        // input that is on has level 1, while the one that is off keeps a level of 50 behind its
        // off flag.
        const bool music = c % 2 == 1;
        EXPECT_EQ(Out(c).GetMusicMixOff(), music ? 0 : 1);
        EXPECT_EQ(Out(c).GetMusicMixLevel(), music ? 1 : 50);
        EXPECT_EQ(Out(c).GetMicMixOff(), music ? 1 : 0);
        EXPECT_EQ(Out(c).GetMicMixLevel(), music ? 50 : 1);
    }
}

TEST_F(OutputPackingTest, CopyFromTakesTheSoundButNotThePlaceOfTheSource)
{
    CKTV_OutData& source = Configured();
    GoOnline();
    CKTV_OutData& target = Out(3);
    // CopyFrom leaves out the name, mute, delay and mix, so output 3 keeps "SR" and its music
    // level of 1. It also marks nothing, as the poll below shows.
    target.CopyFrom(source);

    EXPECT_EQ(target.GetGain(), 66);
    EXPECT_EQ(target.GetPolarity(), 1);
    EXPECT_EQ(target.GetGEQMode(), 0);
    EXPECT_EQ(target.GetBand(9)->GetGEQMode(), 0);
    EXPECT_EQ(target.GetLimitAttack(), 7);
    EXPECT_EQ(target.GetBand(4)->GetGainIndex(), 235);
    EXPECT_EQ(target.GetLPF()->GetFreq(), 5000);
    EXPECT_EQ(target.GetName(), "SR");
    EXPECT_EQ(target.GetMute(), 0);
    EXPECT_EQ(target.GetDelay(), 0);
    EXPECT_EQ(target.GetMusicMixLevel(), 1);
    EXPECT_TRUE(IsPoll(Next()));

    // CopyAll brings over the name, delay and mix levels as well.
    target.CopyAll(source);
    EXPECT_EQ(target.GetName(), "Door");
    EXPECT_EQ(target.GetDelay(), 960);
    EXPECT_EQ(target.GetMusicMixLevel(), 34);
}

TEST_F(OutputPackingTest, CopyingAnOutputOntoItselfChangesNothing)
{
    GoOnline();
    CKTV_OutData& o = Configured();  // online, the high-pass ramps up towards its new frequency
    const int hpfSend = o.GetHPF()->GetSendFreq();
    const int lpfSend = o.GetLPF()->GetSendFreq();
    // The test needs a ramp that is still under way. If the sent frequency had already reached its
    // target, a copy that ended the ramp early would go unnoticed.
    ASSERT_NE(hpfSend, o.GetHPF()->GetFreq());
    o.PackAll();
    const OutputBlock before = g_liveImage.outputs[2];
    // Source and target are the same object here, so a copy that resets the target before reading
    // the source would lose the values.
    o.CopyFrom(o);
    EXPECT_EQ(o.GetHPF()->GetSendFreq(), hpfSend);
    EXPECT_EQ(o.GetLPF()->GetSendFreq(), lpfSend);
    EXPECT_EQ(o.GetGain(), 66);
    EXPECT_EQ(o.GetBand(4)->GetGainIndex(), 235);
    EXPECT_EQ(o.GetLimitAttack(), 7);
    o.PackAll();
    EXPECT_EQ(std::memcmp(&before, &g_liveImage.outputs[2], sizeof(OutputBlock)), 0);
}

TEST_F(OutputPackingTest, BypassAllCoversEveryFilterAndMarksNothing)
{
    GoOnline();
    CKTV_OutData& o = Out(0);
    o.GetBand(3)->SetGainIndex(250);
    // The gain edit marked the band while online. Clearing the flags ensures that a frame other
    // than a poll could only come from the bypass call.
    device->ClearAllDirty(0);
    EXPECT_EQ(o.IsAllBypassed(), 0);
    o.ForceBypassAll(1);
    EXPECT_EQ(o.IsAllBypassed(), 1);
    EXPECT_TRUE(IsPoll(Next()));
    o.ForceBypassAll(0);
    EXPECT_EQ(o.IsAllBypassed(), 0);
}
