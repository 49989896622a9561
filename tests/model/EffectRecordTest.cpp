/*
 * Checks the effect record against its block in the live device image: values set through the
 * record are packed to fixed byte offsets and unpacked again, and single items go out as frames of
 * their own. Configure() sets the sample values, and Block() gives a byte view of the live block,
 * so the checks see what PackAll() wrote there. Names have to leave room for a closing zero in
 * their eight bytes, which both directions respect.
 */
#include <cstring>

#include "tests/model/RecordsFixture.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

class EffectRecordTest : public DeviceTest {
protected:
    BYTE* Block() { return reinterpret_cast<BYTE*>(&g_liveImage.effect); }

    void Configure()
    {
        CEffect_Data& e = Effect();
        e.SetName("Hall");
        e.SetEchoSpace(110);
        e.SetEchoDelay(90);
        e.SetEchoLevel(61);
        e.SetEchoRepeat(62);
        e.SetEchoLoRatio(13);
        e.SetReverbTime(25);
        e.SetReverbLevel(71);
        e.SetReverbLoRatio(14);
        e.SetEffectVolume(81);
        e.SetReverbByte4(91);
        e.SetReverbPreDelay(33);
        e.GetBand(1)->SetGainIndex(300);
        e.GetHPF()->SetFreq(150, 1);
    }
};

}  // namespace

TEST_F(EffectRecordTest, PackAllWritesItsBytesAndLeavesTheOthers)
{
    // Filling with 0xAA first makes the bytes that packing skips show up as unchanged.
    std::memset(Block(), 0xAA, sizeof(EffectBlock));
    Configure();
    Effect().PackAll();

    // Bands take eight bytes each, so band 1 starts at 8: 0x03E8 is 1000 Hz and 0x02BC is 700,
    // gain index 300 plus 400, both low byte first.
    EXPECT_EQ(Slice(Block() + 8, 4), (std::vector<BYTE>{0xE8, 0x03, 0xBC, 0x02})) << "band 1";
    EXPECT_EQ(Slice(Block() + 120, 8), (std::vector<BYTE>{150, 0, 2, 2, 0x20, 0x4E, 2, 2})) << "crossover";
    EXPECT_EQ(Slice(Block() + 128, 4), (std::vector<BYTE>{110, 90, 61, 62}));
    EXPECT_EQ(Block()[134], 13);
    EXPECT_EQ(Slice(Block() + 136, 5), (std::vector<BYTE>{25, 71, 14, 81, 91}));
    EXPECT_EQ(Block()[143], 33);
    EXPECT_EQ(Slice(Block() + 144, 8), (std::vector<BYTE>{'H', 'a', 'l', 'l', 0, 0, 0, 0}));
    for (size_t untouched : {132u, 133u, 135u, 141u, 142u}) EXPECT_EQ(Block()[untouched], 0xAA) << untouched;
    // Three bands end at byte 23; the space from 24 up to the crossover at 120 stays as it was.
    for (size_t i = 24; i < 120; ++i) EXPECT_EQ(Block()[i], 0xAA) << i;
}

TEST_F(EffectRecordTest, UnpackRestoresWhatPackWrote)
{
    Configure();
    Effect().PackAll();
    EffectBlock block = g_liveImage.effect;
    // A fresh record has none of the configured values, so what it returns below came out of the
    // block.
    CEffect_Data other;
    other.UnpackAll(block);

    EXPECT_EQ(other.GetName(), "Hall");
    EXPECT_EQ(other.GetEchoSpace(), 110);
    EXPECT_EQ(other.GetEchoDelay(), 90);
    EXPECT_EQ(other.GetEchoLevel(), 61);
    EXPECT_EQ(other.GetEchoRepeat(), 62);
    EXPECT_EQ(other.GetEchoLoRatio(), 13);
    EXPECT_EQ(other.GetReverbTime(), 25);
    EXPECT_EQ(other.GetReverbLevel(), 71);
    EXPECT_EQ(other.GetReverbLoRatio(), 14);
    EXPECT_EQ(other.GetEffectVolume(), 81);
    EXPECT_EQ(other.GetReverbByte4(), 91);
    EXPECT_EQ(other.GetReverbPreDelay(), 33);
    EXPECT_EQ(other.GetHPF()->GetFreq(), 150);
    EXPECT_EQ(other.GetBand(1)->GetGainIndex(), 300);
}

TEST_F(EffectRecordTest, AFullNameFieldGivesSevenCharacters)
{
    std::memcpy(g_liveImage.effect.name, "ABCDEFGH", 8);
    Effect().UnpackAll(g_liveImage.effect);
    EXPECT_EQ(Effect().GetName(), "ABCDEFG");
}

TEST_F(EffectRecordTest, ANameOfEightCharactersIsNotWritten)
{
    MessageBoxRecorder boxes;
    // Packing once puts the name Effect into the block, so the check below can tell that the
    // refused name left it alone.
    Effect().PackAll();
    Effect().SetName("Stadiums");
    Effect().PackAll();
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(Slice(Block() + 144, 7), (std::vector<BYTE>{'E', 'f', 'f', 'e', 'c', 't', 0}));
}

// Nothing calls the item senders; they address the items by the record's
// item numbers (crossover 8).
TEST_F(EffectRecordTest, ItemSendersUseTheRecordsItemNumbers)
{
    // Only the low byte of the channel reaches the frame, 0x105 giving 5.
    Effect().SetEffectChannel(0x105);
    const std::pair<std::unique_ptr<CSendData>, int> frames[] = {
        {Effect().PackName(), 11}, {Effect().PackEcho(), 9},   {Effect().PackReverb(), 10},
        {Effect().PackXover(1), 8}, {Effect().PackBand(2, 2), 2},
    };
    for (const auto& [record, item] : frames) {
        const SentFrame frame = Sent(record);
        EXPECT_EQ(frame.blockType, BLOCK_EFFECT);
        EXPECT_EQ(frame.channel, 5);
        EXPECT_EQ(frame.item, item);
    }
    EXPECT_EQ(Effect().PackXover(0), nullptr);
    EXPECT_EQ(Sent(Effect().PackBlock(4)).payload.size(), 96u);
}

TEST_F(EffectRecordTest, SettersMarkTheirGroupOnlyOnline)
{
    // Each flag must equal the online state; the flags are cleared on each pass so that a mark
    // from before cannot count.
    for (int online : {0, 1}) {
        g_deviceOnline = online;
        Effect().SetAllDirty(0);
        Effect().SetName("E");
        Effect().SetEchoRepeat(3);
        Effect().SetReverbByte4(4);
        EXPECT_EQ(Effect().GetNameDirty(), online);
        EXPECT_EQ(Effect().GetEchoDirty(), online);
        EXPECT_EQ(Effect().GetReverbDirty(), online);
    }
}

TEST_F(EffectRecordTest, BypassAllCoversTheFiveFilters)
{
    EXPECT_EQ(Effect().GetBandCount(), 5);
    Effect().GetBand(0)->SetGainIndex(250);
    Effect().GetLPF()->SetGainIndex(250);
    EXPECT_EQ(Effect().IsAllBypassed(), 0);
    Effect().ForceBypassAll(1);
    EXPECT_EQ(Effect().IsAllBypassed(), 1);
}
