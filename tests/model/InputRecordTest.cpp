/*
 * Runs the microphone and music records through the same tests, with a table of twins holding the
 * expected differences. Setters change a record, packing writes it into that input's block of
 * g_liveImage and can yield a frame to send, and unpacking takes a block back into the record. The
 * later tests cover what only one input does, such as name limits, threshold width and what a copy
 * takes along. Dirty flags depend on g_deviceOnline, so tests that look at them set it first.
 */
#include <cstring>
#include <functional>

#include "model/NameFields.h"
#include "tests/model/RecordsFixture.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

class InputRecordTest : public DeviceTest {};

// The two inputs and what they do differently.
struct Twin {
    const char* what;
    std::function<CInputRecord&(InputRecordTest&)> record;
    // Calls SetGain on the concrete input, not through the CInputRecord reference that the record
    // member returns.
    std::function<void(InputRecordTest&, int)> setGain;
    // Byte offset of the input's block in g_liveImage. The two differ by 112 bytes, which is 14
    // items of 8: nine bands, basic, crossover, gate, limiter and name.
    size_t imageOffset;
    int blockType;
    int channel;
    bool writesBasicBytes0And2;
    bool gainSetsOff;
    bool bypassCoversCrossovers;
    // The microphone counts its two crossovers with its nine bands, giving 11; the music input
    // counts the bands alone.
    int bandCount;
};

const Twin kTwins[] = {
    {"microphone", [](auto& t) -> CInputRecord& { return t.Mic(); }, [](auto& t, int g) { t.Mic().SetGain(g); },
     184, BLOCK_MIC, 0, true, true, true, 11},
    {"music", [](auto& t) -> CInputRecord& { return t.Music(); }, [](auto& t, int g) { t.Music().SetGain(g); },
     296, BLOCK_MUSIC, 2, false, false, false, 9},
};

// Plain byte arithmetic on the live image without a range check, so the offset must lie inside
// DeviceImage.
BYTE* ImageAt(size_t offset) { return reinterpret_cast<BYTE*>(&g_liveImage) + offset; }

}  // namespace

TEST_F(InputRecordTest, PacksItsItemsIntoItsOwnBlock)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.what);
        CInputRecord& r = twin.record(*this);
        twin.setGain(*this, 55);
        r.SetPolarity(1);
        r.SetSwitch(0);
        r.SetDelay(300);
        r.SetNoiseGate(30);
        r.SetLimiterByte2(5);
        r.SetLimiterByte3(6);
        r.GetBand(2)->SetGainIndex(210);
        r.GetHPF()->SetFreq(90, 1);
        r.PackAll();

        const BYTE* block = ImageAt(twin.imageOffset);
        // Band 2 keeps its frequency of 160. Gain index 210 is packed as 210 + 400 = 610, which is
        // 0x0262, low byte first.
        EXPECT_EQ(Slice(block + 2 * 8, 4), (std::vector<BYTE>{160, 0, 0x62, 0x02})) << "band 2";
        // The slice starts at byte 1 of the basic item. Bytes 4 and 5 hold the delay, 300 =
        // 0x012C, and bytes 6 and 7 the gain of 55. Byte 2 is written by the microphone only; for
        // music it keeps the zero already in the image.
        EXPECT_EQ(Slice(block + 9 * 8 + 1, 7), (std::vector<BYTE>{1, twin.writesBasicBytes0And2 ? BYTE(1) : BYTE(0), 0, 0x2C, 0x01, 55, 0}));
        EXPECT_EQ(Slice(block + 10 * 8, 2), (std::vector<BYTE>{90, 0})) << "crossover";
        EXPECT_EQ(block[11 * 8], 30) << "gate";
        // The threshold was not set here, so its word shows the starting value 0x01F4 = 500,
        // followed by the two limiter bytes set above.
        EXPECT_EQ(Slice(block + 12 * 8, 4), (std::vector<BYTE>{0xF4, 0x01, 5, 6})) << "limiter";
        EXPECT_EQ(FieldToStringN(block + 13 * 8, 8), r.GetName());
    }
}

TEST_F(InputRecordTest, GroupFramesAddressTheInput)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.what);
        CInputRecord& r = twin.record(*this);
        // An argument of 1 asks for a record to send. The array owns those records, so they live
        // until the end of the loop body.
        const std::pair<std::unique_ptr<CSendData>, int> frames[] = {
            {r.PackBasic(1), IN_ITEM_BASIC}, {r.PackXover(1), IN_ITEM_XOVER}, {r.PackGate(1), IN_ITEM_GATE},
            {r.PackLimiter(1), IN_ITEM_COMP}, {r.PackName(1), IN_ITEM_NAME}, {r.PackBand(4, 4), 4},
        };
        for (const auto& [record, item] : frames) {
            const SentFrame frame = Sent(record);
            EXPECT_EQ(frame.blockType, twin.blockType);
            EXPECT_EQ(frame.channel, twin.channel);
            EXPECT_EQ(frame.item, item);
            // The payload must equal the item's bytes in the image: band 4 of the microphone, for
            // instance, starts at 184 + 4 * 8 = 216.
            EXPECT_EQ(frame.payload, Slice(ImageAt(twin.imageOffset) + item * 8, 8));
        }
        // With 0 a group yields no record, whereas PackBlock below yields one for 0 as well.
        EXPECT_EQ(r.PackBasic(0), nullptr);
        const SentFrame block = Sent(r.PackBlock(0));
        EXPECT_EQ(block.payload, Slice(ImageAt(twin.imageOffset), sizeof(InputBlock)));
    }
}

// The microphone writes the feedback level and its further byte; the music
// input leaves bytes 0 and 2 of its basic item as they are.
TEST_F(InputRecordTest, OnlyTheMicrophoneWritesBasicBytes0And2)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.what);
        BYTE* basic = ImageAt(twin.imageOffset) + 9 * 8;
        std::memset(basic, 0xAA, 8);
        // No frame is wanted, but the call still writes the basic item into the image, and that is
        // what gets checked.
        twin.record(*this).PackBasic(0);
        EXPECT_EQ(basic[0] == 0xAA && basic[2] == 0xAA, !twin.writesBasicBytes0And2);
    }
}

TEST_F(InputRecordTest, AGainOfZeroSwitchesOnlyTheMicrophoneOff)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.what);
        CInputRecord& r = twin.record(*this);
        twin.setGain(*this, 0);
        EXPECT_EQ(r.GetGainOff(), twin.gainSetsOff ? 1 : 0);
        EXPECT_EQ(r.GetGain(), 0);
        // Word 6 is the gain, so a zero gain goes out as zero whether or not the input also counts
        // as off.
        EXPECT_EQ(Sent(r.PackBasic(1)).Word(6), 0);
    }
}

TEST_F(InputRecordTest, UnpackingAZeroGainSwitchesOnlyTheMicrophoneOff)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.what);
        CInputRecord& r = twin.record(*this);
        // Packing first fills the block with the record's own values, so the gain is the only
        // field that differs when it is unpacked.
        r.PackAll();
        InputBlock block;
        std::memcpy(&block, ImageAt(twin.imageOffset), sizeof(block));
        block.basic.gain = 0;
        r.UnpackAll(block);
        EXPECT_EQ(r.GetGainOff(), twin.gainSetsOff ? 1 : 0);
    }
}

TEST_F(InputRecordTest, BypassAllCoversTheCrossoversOnlyOnTheMicrophone)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.what);
        CInputRecord& r = twin.record(*this);
        EXPECT_EQ(r.GetBandCount(), twin.bandCount);
        r.GetBand(1)->SetGainIndex(230);
        r.GetHPF()->SetGainIndex(230);  // switched on, so that a forced bypass shows
        r.ForceBypassAll(1);
        EXPECT_TRUE(r.GetBand(1)->IsBypassed());
        EXPECT_EQ(r.GetHPF()->IsBypassed() != 0, twin.bypassCoversCrossovers);
        // The music input reports all bypassed although its high-pass filter is still on: the
        // query covers the same filters as the forced bypass.
        EXPECT_EQ(r.IsAllBypassed(), 1);
        // Lifting the force brings band 1 back, since its gain index of 230 was kept.
        r.ForceBypassAll(0);
        EXPECT_EQ(r.IsAllBypassed(), 0);
    }
}

TEST_F(InputRecordTest, UnpackRestoresWhatPackWrote)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.what);
        CInputRecord& r = twin.record(*this);
        r.SetPolarity(1);
        r.SetDelay(120);
        r.SetNoiseGate(77);
        r.SetLimiterByte2(9);
        r.GetLPF()->SetFreq(12000, 1);
        r.GetBand(6)->SetGainIndex(321);
        twin.setGain(*this, 71);
        r.PackAll();
        InputBlock block;
        std::memcpy(&block, ImageAt(twin.imageOffset), sizeof(block));
        // Every field is moved away from its packed value, so a field that UnpackAll skipped would
        // fail below.
        r.SetPolarity(0);
        r.SetDelay(0);
        r.SetNoiseGate(0);
        r.SetLimiterByte2(0);
        r.GetLPF()->SetFreq(20000, 1);
        r.GetBand(6)->SetGainIndex(200);
        twin.setGain(*this, 1);

        // Setters mark their group dirty only while online. Being online here gives the later
        // check for zero dirty flags its meaning.
        GoOnline();
        r.UnpackAll(block);

        EXPECT_EQ(r.GetPolarity(), 1);
        EXPECT_EQ(r.GetDelay(), 120);
        EXPECT_EQ(r.GetNoiseGate(), 77);
        EXPECT_EQ(r.GetLimiterByte2(), 9);
        EXPECT_EQ(r.GetGain(), 71);
        EXPECT_EQ(r.GetLPF()->GetFreq(), 12000);
        // The send frequency has reached the target too, so no ramp is left pending. The move from
        // 20000 to 12000 is less than an octave.
        EXPECT_EQ(r.GetLPF()->GetSendFreq(), 12000);
        EXPECT_FALSE(r.GetLPF()->IsDirty());
        EXPECT_EQ(r.GetBand(6)->GetGainIndex(), 321);
        EXPECT_EQ(r.GetBasicDirty() + r.GetGateDirty() + r.GetLimiterDirty(), 0);
        // Back offline before the next twin, whose edits would otherwise mark groups dirty and
        // could ramp frequencies.
        g_deviceOnline = 0;
    }
}

TEST_F(InputRecordTest, TheMicrophoneKeepsItsFeedbackAndFurtherBytes)
{
    Mic().SetFeedback(3);
    Mic().SetBasicByte2(7);
    Mic().PackAll();
    CMIC_InData copy;
    // The new record gets its filter set before UnpackAll hands it the bands and crossovers of the
    // block.
    copy.SetupEQ(8, 10, 20000);
    copy.UnpackAll(g_liveImage.mic);
    EXPECT_EQ(copy.GetFeedback(), 3);
    EXPECT_EQ(copy.GetBasicByte2(), 7);
    EXPECT_EQ(copy.GetName(), "Mic 1");
}

// A name that fills the field has no NUL; the next block's bytes follow it.
TEST_F(InputRecordTest, AFullNameIsReadNoFurtherThanItsField)
{
    std::memcpy(g_liveImage.mic.name, "ABCDEFGH", 8);
    std::memset(&g_liveImage.music, 'X', sizeof(InputBlock));
    Mic().UnpackAll(g_liveImage.mic);
    EXPECT_EQ(Mic().GetName(), "ABCDEFGH");

    std::memcpy(g_liveImage.music.name, "ABCDEFGH", 8);
    std::memset(&g_liveImage.outputs[0], 'Y', 8);
    Music().UnpackAll(g_liveImage.music);
    EXPECT_EQ(Music().GetName(), "ABCDEFGH");
}

TEST_F(InputRecordTest, TheMicrophoneNameKeepsAtMostEightBytes)
{
    // The limit counts GBK bytes, two for each Chinese character. Five of them take 10 bytes and
    // are cut to four. With the leading A, eight bytes would end inside the fourth character, so
    // only seven are kept.
    const std::pair<const char*, const char*> names[] = {
        {"Vocal", "Vocal"},
        {"ABCDEFGHIJ", "ABCDEFGH"},
        {"话筒一二三", "话筒一二"},
        {"A话筒一二", "A话筒一"},  // a character is not split
    };
    for (auto [given, kept] : names) {
        SCOPED_TRACE(given);
        Mic().SetName(given);
        EXPECT_EQ(Mic().GetName(), kept);
    }
}

TEST_F(InputRecordTest, ANameOfEightBytesStaysInTheRecordButNotInTheBlock)
{
    MessageBoxRecorder boxes;
    // Puts the default name into the block, so that the refused name can be seen to leave it
    // there.
    Mic().PackAll();
    Mic().SetName("ABCDEFGH");
    Music().SetName("ABCDEFGH");
    Mic().PackAll();
    Music().PackAll();
    // One box for each input: eight bytes leave no room for the NUL that the field must end with.
    EXPECT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(FieldToStringN(g_liveImage.mic.name, 8), "Mic 1");
    EXPECT_EQ(Mic().GetName(), "ABCDEFGH");
}

TEST_F(InputRecordTest, SettersMarkTheirGroupOnlyOnline)
{
    struct Edit {
        const char* what;
        std::function<void(InputRecordTest&)> edit;
        std::function<int(InputRecordTest&)> pending;
    };
    const Edit edits[] = {
        {"feedback", [](auto& t) { t.Mic().SetFeedback(1); }, [](auto& t) { return t.Mic().GetBasicDirty(); }},
        {"gain off", [](auto& t) { t.Mic().SetGainOff(1); }, [](auto& t) { return t.Mic().GetBasicDirty(); }},
        {"mic gate", [](auto& t) { t.Mic().SetNoiseGate(1); }, [](auto& t) { return t.Mic().GetGateDirty(); }},
        {"mic limiter", [](auto& t) { t.Mic().SetLimitThreshold(1); }, [](auto& t) { return t.Mic().GetLimiterDirty(); }},
        {"mic name", [](auto& t) { t.Mic().SetName("M"); }, [](auto& t) { return t.Mic().GetNameDirty(); }},
        {"music switch", [](auto& t) { t.Music().SetSwitch(0); }, [](auto& t) { return t.Music().GetBasicDirty(); }},
        {"music limiter", [](auto& t) { t.Music().SetLimiterByte3(1); }, [](auto& t) { return t.Music().GetLimiterDirty(); }},
        {"music name", [](auto& t) { t.Music().SetName("M"); }, [](auto& t) { return t.Music().GetNameDirty(); }},
    };
    for (int online : {0, 1}) {
        for (const Edit& e : edits) {
            SCOPED_TRACE(e.what);
            g_deviceOnline = online;
            // Clears what the previous edit marked, so the flag read below belongs to this edit
            // alone.
            device->ClearAllDirty(0);
            e.edit(*this);
            EXPECT_EQ(e.pending(*this), online);
        }
    }
}

// The microphone holds its threshold in 16 bits, the music input in 32 and
// packs its low 16.
TEST_F(InputRecordTest, TheThresholdWidthsDiffer)
{
    Mic().SetLimitThreshold(40000);
    Music().SetLimitThreshold(40000);
    // 40000 does not fit a signed 16-bit value and wraps to -25536.
    EXPECT_EQ(Mic().GetLimitThreshold(), 40000 - 65536);
    EXPECT_EQ(Music().GetLimitThreshold(), 40000);
    EXPECT_EQ(Sent(Music().PackLimiter(1)).Word(0), 40000);
}

TEST_F(InputRecordTest, CopiesTakeWhatEachInputCopies)
{
    CMIC_InData mic;
    mic.SetupEQ(8, 10, 20000);
    mic.SetName("Guest");
    mic.SetGain(12);
    mic.SetDelay(5);
    mic.SetPolarity(1);
    mic.GetBand(3)->SetGainIndex(260);
    Mic().CopyFrom(mic);
    EXPECT_EQ(Mic().GetName(), "Guest");
    EXPECT_EQ(Mic().GetGain(), 12);
    EXPECT_EQ(Mic().GetDelay(), 5);
    EXPECT_EQ(Mic().GetBand(3)->GetGainIndex(), 260);
    // Polarity was 1 in the source, so the microphone's copy leaves it out, while the music copy
    // below takes it.
    EXPECT_EQ(Mic().GetPolarity(), 0);

    CMusic_InData music;
    music.SetupEQ(8, 10, 20000);
    music.SetPolarity(1);
    music.SetSwitch(0);
    music.SetLimitThreshold(123);
    music.SetNoiseGate(9);
    Music().CopyFrom(music);
    EXPECT_EQ(Music().GetPolarity(), 1);
    EXPECT_EQ(Music().GetSwitch(), 0);
    EXPECT_EQ(Music().GetLimitThreshold(), 123);
    // The source held 9; the gate is not copied and stays at its starting value of 40.
    EXPECT_EQ(Music().GetNoiseGate(), 40);
}

TEST_F(InputRecordTest, AnIndexWithoutABlockIsRefused)
{
    Music().SetChannelIndex(3);
    Mic().SetChannelIndex(-1);
    // A refused index leaves the old one in place: 2 for music and 0 for the microphone.
    EXPECT_EQ(Music().GetChannelIndex(), 2);
    EXPECT_EQ(Mic().GetChannelIndex(), 0);
}
