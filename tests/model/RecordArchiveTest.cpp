/*
 * Stores the records of a configured device into archives and loads them into a second device.
 * Storing the loaded record again must give the same bytes, which checks a whole record without
 * naming its fields. Other tests pin down the byte layout, the flags worked out on loading, the
 * fields that are not archived, and the behaviour when an archive ends too early.
 */
#include <functional>

#include "platform/core/CException.h"
#include "tests/model/RecordsFixture.h"

namespace {

class RecordArchiveTest : public DeviceTest {
protected:
    // A second device whose records take the first one's archives.
    void SetUp() override
    {
        DeviceTest::SetUp();
        other = std::make_unique<CKTV_Data>();
    }
    void TearDown() override
    {
        // The second device goes first, in the reverse of the order of creation.
        other.reset();
        DeviceTest::TearDown();
    }

    // Gives values other than the starting ones to the records that the table below reaches. The
    // output must be number 3, as that is the one the table picks.
    void Configure()
    {
        Out(3).SetName("Rear");
        Out(3).SetMute(1);
        Out(3).SetGain(41);
        Out(3).SetDelay(700);
        Out(3).SetLimitAttack(20);
        Out(3).SetMicMixLevel(0);
        Out(3).SetEffectMixLevel(9);
        Out(3).GetBand(12)->SetGainIndex(280);
        Mic().SetName("ABCDEFGH");
        Mic().SetFeedback(4);
        Mic().SetLimitThreshold(444);
        Music().SetName("Stereo in");
        Music().SetSwitch(0);
        Music().SetLimitThreshold(333);
        Effect().SetEchoSpace(150);
        Effect().SetReverbPreDelay(44);
        Effect().GetLPF()->SetFreq(9000, 1);
    }

    std::unique_ptr<CKTV_Data> other;
};

// The function takes the device as an argument, so the same row finds the matching record in
// either device.
struct ArchivedRecord {
    const char* what;
    std::function<CObject&(CKTV_Data&)> record;
};

// The return type is spelled out because a lambda would otherwise return the record by value
// instead of a reference to it.
const ArchivedRecord kRecords[] = {
    {"output", [](CKTV_Data& d) -> CObject& { return *d.GetOutput(3); }},
    {"microphone", [](CKTV_Data& d) -> CObject& { return *d.GetMic(0); }},
    {"music", [](CKTV_Data& d) -> CObject& { return *d.GetMusic(0); }},
    {"effect", [](CKTV_Data& d) -> CObject& { return *d.GetEffect(); }},
    {"whole device", [](CKTV_Data& d) -> CObject& { return d; }},
};

}  // namespace

TEST_F(RecordArchiveTest, EveryRecordReadsBackWhatItWrote)
{
    Configure();
    for (const ArchivedRecord& r : kRecords) {
        SCOPED_TRACE(r.what);
        const std::vector<BYTE> bytes = Stored(r.record(*device));
        Load(r.record(*other), bytes);
        EXPECT_EQ(Stored(r.record(*other)), bytes);
    }
    // A field missing from both storing and loading would still give equal bytes, so some values
    // are also read directly.
    EXPECT_EQ(other->GetOutput(3)->GetName(), "Rear");
    EXPECT_EQ(other->GetOutput(3)->GetBand(12)->GetGainIndex(), 280);
    EXPECT_EQ(other->GetMic(0)->GetName(), "ABCDEFGH");
    EXPECT_EQ(other->GetMusic(0)->GetLimitThreshold(), 333);
    EXPECT_EQ(other->GetEffect()->GetLPF()->GetFreq(), 9000);
}

TEST_F(RecordArchiveTest, TheWholeDeviceIsItsRecordsBackToBack)
{
    // The order is effect, microphone, music, then the outputs from 0 upwards, with no header or
    // count between them. A new order here would make existing archives unreadable.
    std::vector<BYTE> records = Stored(Effect());
    for (const std::vector<BYTE>& next : {Stored(Mic()), Stored(Music())}) records.insert(records.end(), next.begin(), next.end());
    for (int c = 0; c < kOutputCount; ++c) {
        const std::vector<BYTE> output = Stored(Out(c));
        records.insert(records.end(), output.begin(), output.end());
    }
    EXPECT_EQ(Stored(*device), records);
}

TEST_F(RecordArchiveTest, TheOutputArchiveLayout)
{
    Out(0).SetMute(1);
    Out(0).SetPolarity(1);
    Out(0).SetGain(0x123);
    Out(0).SetDelay(0x3C0);
    Out(0).SetMicMixLevel(11);
    Out(0).SetMusicMixLevel(22);
    Out(0).SetEffectMixLevel(33);
    Out(0).SetLimitAttack(44);
    Out(0).SetLimitThreshold(0x155);
    Out(0).SetLimitRelease(4);
    const std::vector<BYTE> bytes = Stored(Out(0));
    // The name comes first, after a byte with its length. Then follow mute, polarity, gain, delay,
    // the mic-reduce word and the three mix levels, and later the attack, threshold and release.
    // Words are stored low byte first, so the gain 0x123 appears as 23 01. Gain and threshold are
    // above 255 so that both of their bytes are tested.
    const std::vector<BYTE> head = {2,  'F', 'L',  1,    1, 0x23, 0x01, 0xC0, 0x03, 0, 0, 11, 22, 33,
                                    50, 44,  0x55, 0x01, 4, 0,    0,    0,    0};
    EXPECT_EQ(Slice(bytes.data(), head.size()), head);
    // The head takes 23 bytes, and the 33 filters follow it at a fixed size each.
    EXPECT_EQ(bytes.size(), head.size() + 33 * CFilter::kSerializedBytes);
}

// Loading derives the off flags from the levels and the gain.
TEST_F(RecordArchiveTest, LoadingDerivesTheOffFlags)
{
    Configure();
    // Configure left output 3 with a microphone level of 0, an effect level of 9 and its starting
    // music level of 1. Only the microphone may therefore come back as off.
    Out(3).SetGain(0);
    Mic().SetGain(0);
    Music().SetGain(0);
    Load(*other->GetOutput(3), Stored(Out(3)));
    Load(*other->GetMic(0), Stored(Mic()));
    Load(*other->GetMusic(0), Stored(Music()));
    EXPECT_EQ(other->GetOutput(3)->GetMicMixOff(), 1);
    EXPECT_EQ(other->GetOutput(3)->GetMusicMixOff(), 0);
    EXPECT_EQ(other->GetOutput(3)->GetEffectMixOff(), 0);
    EXPECT_EQ(other->GetOutput(3)->GetGainOff(), 1);
    EXPECT_EQ(other->GetMic(0)->GetGainOff(), 1);
    EXPECT_EQ(other->GetMusic(0)->GetGainOff(), 1);
}

TEST_F(RecordArchiveTest, WhatTheArchiveDoesNotCarryKeepsItsValue)
{
    Effect().SetReverbByte4(12);
    Out(3).SetGEQMode(0);
    // Source and target hold different values, so a value carried over by the archive would show.
    other->GetEffect()->SetReverbByte4(99);
    Load(*other->GetEffect(), Stored(Effect()));
    Load(*other->GetOutput(3), Stored(Out(3)));
    EXPECT_EQ(other->GetEffect()->GetReverbByte4(), 99);
    EXPECT_EQ(other->GetOutput(3)->GetGEQMode(), 1);
    EXPECT_EQ(other->GetOutput(3)->GetChannelIndex(), 3);
}

TEST_F(RecordArchiveTest, AShortArchiveThrowsAndChangesNothing)
{
    Configure();
    for (const ArchivedRecord& r : kRecords) {
        if (&r.record(*device) == device.get()) continue;  // its records load one after the other
        SCOPED_TRACE(r.what);
        const std::vector<BYTE> before = Stored(r.record(*other));
        const std::vector<BYTE> full = Stored(r.record(*device));
        // The cuts fall after the first byte, near the start, and just before the last byte. In
        // the last case nearly everything has been read when the exception comes, so a record may
        // take over its values only once reading has succeeded. The target still has its starting
        // values, so a partly loaded record would differ.
        for (size_t length : {size_t{1}, size_t{12}, full.size() - 1}) {
            EXPECT_THROW(Load(r.record(*other), std::vector<BYTE>(full.begin(), full.begin() + static_cast<long>(length))),
                         CArchiveException);
            EXPECT_EQ(Stored(r.record(*other)), before) << length;
        }
    }
}

TEST_F(RecordArchiveTest, EveryRecordCarriesItsRuntimeClass)
{
    const std::pair<const CObject*, const char*> classes[] = {
        {device.get(), "CKTV_Data"}, {&Out(0), "CKTV_OutData"},   {&Mic(), "CMIC_InData"},
        {&Music(), "CMusic_InData"}, {&Effect(), "CEffect_Data"},
    };
    for (auto [object, name] : classes) {
        EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, name);
        EXPECT_EQ(object->GetRuntimeClass()->m_wSchema, 1u);
        EXPECT_TRUE(object->IsSerializable());
        // The class must also be found from its name alone.
        EXPECT_NE(CRuntimeClass::FromName(name), nullptr);
    }
}
