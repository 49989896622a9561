/*
 * Edits output 0 and checks what arrives at output 1, which shares its link group, and at output
 * 2, which does not. Some fields are copied to the linked output and marked as pending there,
 * while others stay with the edited output. Values are compared through the getters, pending state
 * through the dirty flags of each field group, and the order of sending through the frames that
 * come out. The later tests cover linking while offline, resetting the links and destroying the
 * device.
 */
#include <functional>

#include "tests/model/RecordsFixture.h"

namespace {

// Outputs 0 and 1 share a group; output 2 stays alone.
class OutputLinkTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        g_linkGroup[1] = 0;
        GoOnline();
    }
};

// One row of the table below: an edit, a getter for the edited field, and the dirty flag of the
// group that field is sent in. A field that is not copied must leave both the value and the flag
// of the linked output alone.
struct LinkedEdit {
    const char* what;
    std::function<void(CKTV_OutData&)> edit;
    std::function<int(const CKTV_OutData&)> value;
    std::function<int(const CKTV_OutData&)> pending;
    bool copied;
};

int Basic(const CKTV_OutData& o) { return o.GetBasicDirty(); }
int Limiter(const CKTV_OutData& o) { return o.GetLimiterDirty(); }
int Mix(const CKTV_OutData& o) { return o.GetMixDirty(); }
int Name(const CKTV_OutData& o) { return o.GetNameDirty(); }

}  // namespace

// Each edit is chosen so that the linked output's value differs from the
// edited one's unless it is copied.
TEST_F(OutputLinkTest, CopiesGainPolarityLimiterAndMixLevelsButNotTheRest)
{
    // The flag column follows the sending groups, so mute and delay sit in the same basic group as
    // gain although only gain is copied.
    const LinkedEdit edits[] = {
        {"gain", [](auto& o) { o.SetGain(48); }, [](auto& o) { return o.GetGain(); }, Basic, true},
        {"polarity", [](auto& o) { o.SetPolarity(1); }, [](auto& o) { return o.GetPolarity(); }, Basic, true},
        {"GEQ flag", [](auto& o) { o.SetGEQMode(0); }, [](auto& o) { return o.GetGEQMode(); }, Basic, true},
        {"threshold", [](auto& o) { o.SetLimitThreshold(120); }, [](auto& o) { return o.GetLimitThreshold(); }, Limiter, true},
        {"attack", [](auto& o) { o.SetLimitAttack(3); }, [](auto& o) { return o.GetLimitAttack(); }, Limiter, true},
        {"release", [](auto& o) { o.SetLimitRelease(1); }, [](auto& o) { return o.GetLimitRelease(); }, Limiter, true},
        {"mic mix", [](auto& o) { o.SetMicMixLevel(7); }, [](auto& o) { return o.GetMicMixLevel(); }, Mix, true},
        {"music mix", [](auto& o) { o.SetMusicMixLevel(8); }, [](auto& o) { return o.GetMusicMixLevel(); }, Mix, true},
        {"effect mix", [](auto& o) { o.SetEffectMixLevel(9); }, [](auto& o) { return o.GetEffectMixLevel(); }, Mix, true},
        {"mute", [](auto& o) { o.SetMute(1); }, [](auto& o) { return o.GetMute(); }, Basic, false},
        {"delay", [](auto& o) { o.SetDelay(20); }, [](auto& o) { return o.GetDelay(); }, Basic, false},
        {"mic mix off", [](auto& o) { o.SetMicMixOff(0); }, [](auto& o) { return o.GetMicMixOff(); }, Mix, false},
        {"music mix off", [](auto& o) { o.SetMusicMixOff(1); }, [](auto& o) { return o.GetMusicMixOff(); }, Mix, false},
        {"effect mix off", [](auto& o) { o.SetEffectMixOff(1); }, [](auto& o) { return o.GetEffectMixOff(); }, Mix, false},
        {"name", [](auto& o) { o.SetName("Door"); }, [](auto& o) { return o.GetName() == "Door" ? 1 : 0; }, Name, false},
    };
    for (const LinkedEdit& e : edits) {
        SCOPED_TRACE(e.what);
        // The rows run on one device and their edits add up, so the flags are cleared and the
        // starting values read again for each row. Without this, the flag of an earlier row in the
        // same group would still be set.
        device->ClearAllDirty(0);
        const int linkedBefore = e.value(Out(1));
        const int aloneBefore = e.value(Out(2));

        e.edit(Out(0));

        EXPECT_EQ(e.pending(Out(0)), 1);
        EXPECT_EQ(e.value(Out(1)), e.copied ? e.value(Out(0)) : linkedBefore);
        EXPECT_EQ(e.pending(Out(1)), e.copied ? 1 : 0);
        EXPECT_EQ(e.value(Out(2)), aloneBefore);
        EXPECT_EQ(e.pending(Out(2)), 0);
    }
}

// Gain code 0 stands for off, and the linked output must get that flag along with the code. The
// text is the code minus 60, so 0 reads -60.0dB.
TEST_F(OutputLinkTest, ALinkedOutputReceivesTheGainOffFlag)
{
    Out(0).SetGain(0);
    for (int c : {0, 1}) {
        EXPECT_EQ(Out(c).GetGainOff(), 1);
        EXPECT_EQ(Out(c).GetGainText(), "-60.0dB");
    }
}

TEST_F(OutputLinkTest, ABasicCopyCarriesTheMicReduceThreshold)
{
    // Packing first makes the block hold the output's current values, so the threshold of 30 is
    // the only thing that changes on unpacking. The polarity edit then copies the basic group, and
    // the threshold travels with it.
    Out(0).PackAll();
    OutputBlock block = g_liveImage.outputs[0];
    block.basic.micReduceThreshold = 30;
    Out(0).UnpackAll(block);
    Out(0).SetPolarity(1);
    EXPECT_EQ(Out(1).GetMicReduceThreshold(), 30);
}

// The receiver's bands take the GEQ flag only when its own flag changes.
TEST_F(OutputLinkTest, SpreadsTheGEQFlagIntoBandsOnlyWhenItChanges)
{
    Out(1).SetGEQMode(0);
    // Band 5 is set apart from its output on purpose. The edit of output 0 then copies a 0 over a
    // 0, so a 1 left in the band shows that nothing was spread.
    Out(1).GetBand(5)->SetGEQMode(1);
    Out(0).SetGEQMode(0);
    EXPECT_EQ(Out(1).GetBand(5)->GetGEQMode(), 1);

    // Now the flag of output 1 goes from 0 to 1, so every band is written.
    Out(0).SetGEQMode(1);
    for (int k = 0; k < kOutputBandCount; ++k) EXPECT_EQ(Out(1).GetBand(k)->GetGEQMode(), 1) << k;
}

TEST_F(OutputLinkTest, ALinkedOutputIsSentAfterTheEditedOne)
{
    Out(0).SetLimitThreshold(90);
    const SentFrame first = Next();
    const SentFrame second = Next();
    EXPECT_EQ(first.channel, 0);
    EXPECT_EQ(second.channel, 1);
    EXPECT_EQ(second.item, OUT_ITEM_LIMITER);
    EXPECT_EQ(second.Word(0), 90);
    // A poll as the third frame shows that nothing else was waiting, so each output sent its
    // limiter once.
    EXPECT_TRUE(IsPoll(Next()));
}

TEST_F(OutputLinkTest, OfflineNoLinkedOutputBecomesPending)
{
    // The three edits belong to three different groups. The gain is still copied while offline,
    // but no flag may be set for sending.
    g_deviceOnline = 0;
    Out(0).SetGain(20);
    Out(0).SetMicMixLevel(20);
    Out(0).SetLimitAttack(20);
    EXPECT_EQ(Out(1).GetGain(), 20);
    EXPECT_EQ(Out(1).GetBasicDirty() + Out(1).GetMixDirty() + Out(1).GetLimiterDirty(), 0);
}

TEST_F(OutputLinkTest, AfterInitOutputLinksNoOutputIsLinked)
{
    // This undoes the grouping made in SetUp, so output 1 keeps its starting gain of 60.
    device->InitOutputLinks();
    for (int c = 0; c < kOutputCount; ++c) EXPECT_EQ(IsChannelLinked(c), 0) << c;
    Out(0).SetGain(5);
    EXPECT_EQ(Out(1).GetGain(), 60);
}

TEST_F(OutputLinkTest, TheLinkTableForgetsTheOutputsOfADestroyedDevice)
{
    // The table holds plain pointers to the outputs, which would dangle once the device is gone.
    device.reset();
    for (const CKTV_OutData* record : g_outputRecords) EXPECT_EQ(record, nullptr);
}
