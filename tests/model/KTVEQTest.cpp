/*
 * Tests a CKTVEQ filter set as a whole: how the builders lay out bands and crossovers, how a
 * filter turns into an 8-byte BandRecord and back, and how the filter responses add up to a curve.
 * Builders come first in each test, because packing, unpacking and drawing address filters by
 * their index in the built set. While g_deviceOnline is set, large frequency changes reach the
 * device in steps, so the packed frequency can lag behind the one that was set. Copying and
 * archiving are checked last, both between sets of equal layout.
 */
#include <cstring>
#include <functional>

#include "FilterTestSupport.h"
#include "model/BlockLayouts.h"
#include "model/KTVEQ.h"
#include "platform/core/CArchive.h"
#include "platform/core/CMemFile.h"

namespace {

class EqualiserSet : public FilterTest {
protected:
    // The plot is 600 wide and 200 high. With its top at 10, the 0 dB line lies at y = 110.
    const CRect plot{35, 10, 635, 210};
};

// The arguments follow the field order of BandRecord: three 16-bit words and two bytes, eight
// bytes in all.
BandRecord Record(std::uint16_t freq, std::uint16_t gainCode, std::uint16_t bandwidth, std::uint8_t slope,
                  std::uint8_t type)
{
    return BandRecord{freq, gainCode, bandwidth, slope, type};
}

// Copies the bytes into a BandRecord of its own, so the caller holds a snapshot and not the
// pointer PackBand returned.
BandRecord Packed(CKTVEQ& set, int index)
{
    BandRecord r;
    std::memcpy(&r, set.PackBand(index), sizeof(r));
    return r;
}

}  // namespace

TEST_F(EqualiserSet, BuildersLayOutBandsThenCrossovers)
{
    // The first builder argument is the index of the last band: 30 gives 31 bands, and the two
    // crossovers make 33. Mode 0 marks the set whose crossovers offer all slopes.
    const struct {
        const char* name;
        std::function<void(CKTVEQ&)> build;
        int size, item, kind, mode, slope, firstType, lastBandType, firstFreq, lpfFreq;
    } cases[] = {
        {"output", [](CKTVEQ& s) { s.BuildOutputSet(30, 32, 8, 20, 500); }, 33, 32, 8, 0, 2, FILTER_PEQ, FILTER_PEQ, 20, 500},
        {"microphone", [](CKTVEQ& s) { s.BuildMicSet(8, 10, 20000); }, 11, 10, 0, 1, 0, FILTER_LOW_SHELF, FILTER_HIGH_SHELF, 40, 20000},
        {"music", [](CKTVEQ& s) { s.BuildMusicSet(8, 10, 20000); }, 11, 10, 0, 1, 0, FILTER_LOW_SHELF, FILTER_HIGH_SHELF, 40, 20000},
        {"effect", [](CKTVEQ& s) { s.BuildEffectSet(2, 8, 20000); }, 5, 8, 6, 1, 2, FILTER_PEQ, FILTER_PEQ, 100, 20000},
    };
    for (const auto& c : cases) {
        CKTVEQ set;
        c.build(set);
        ASSERT_EQ(set.GetSize(), c.size) << c.name;
        // Bands fill the indices up to size - 3 and each uses its index as item byte. The two
        // crossovers come last and share one item.
        for (int i = 0; i < c.size - 2; ++i) {
            EXPECT_EQ(set.GetFilter(i)->IsBand(), 1) << c.name;
            EXPECT_EQ(set.GetItemByte(i), i) << c.name;
        }
        EXPECT_EQ(set.GetFilter(0)->GetType(), c.firstType) << c.name;
        EXPECT_EQ(set.GetFilter(0)->GetFreq(), c.firstFreq) << c.name;
        EXPECT_EQ(set.GetFilter(c.size - 3)->GetType(), c.lastBandType) << c.name;
        EXPECT_EQ(set.GetFilter(c.size - 3)->GetShelfMode(), c.lastBandType == FILTER_HIGH_SHELF ? 3 : 0) << c.name;
        for (CFilter* xover : {set.GetHPF(), set.GetLPF()}) {
            EXPECT_EQ(xover->IsBand(), 0) << c.name;
            EXPECT_EQ(xover->GetItem(), c.item) << c.name;
            EXPECT_EQ(xover->GetChannelKind(), c.kind) << c.name;
            EXPECT_EQ(xover->GetSlope(), c.slope) << c.name;
            EXPECT_EQ(xover->GetFamily(), XOVER_BUTTERWORTH) << c.name;
            xover->SetSlope(2, 0);  // 24 dB/Oct exists only with all slopes
            EXPECT_EQ(xover->GetSlopeText(), CString(c.mode == 0 ? "24dB/Oct" : "")) << c.name;
        }
        EXPECT_EQ(set.GetHPF()->GetFreq(), 20) << c.name;
        EXPECT_EQ(set.GetLPF()->GetFreq(), c.lpfFreq) << c.name;
        EXPECT_EQ(set.GetLPF()->GetSendFreq(), c.lpfFreq) << c.name;
        EXPECT_STREQ(set.GetRuntimeClass()->m_lpszClassName, "CKTVEQ");
    }
}

TEST_F(EqualiserSet, PackedGainCodes)
{
    // The code is the gain index plus 400, so indices 0 to 400 give 400 to 800, and index 200,
    // which is flat, gives 600. A band switched off also packs as 600, even though its index of
    // 250 would give 650.
    const struct {
        int gainIndex;
        bool switchOff;
        std::uint16_t code;
    } cases[] = {{235, false, 635}, {0, false, 400}, {400, false, 800}, {200, false, 600}, {250, true, 600}, {199, false, 599}};
    for (const auto& c : cases) {
        CKTVEQ set;
        set.BuildOutputSet(30, 32, 7, 20, 20000);
        CFilter* band = set.GetFilter(3);
        band->SetGainIndex(c.gainIndex);
        if (c.switchOff) band->SetBandOff(1);
        EXPECT_EQ(Packed(set, 3).gainCode, c.code) << c.gainIndex << c.switchOff;
    }
}

TEST_F(EqualiserSet, PackedRecordCarriesTheSendFrequency)
{
    CKTVEQ set;
    set.BuildOutputSet(30, 32, 7, 20, 20000);
    // Set before the frequency change, because the change is to be ramped and not sent at once.
    g_deviceOnline = 1;
    CFilter* band = set.GetFilter(17);
    band->SetBandwidthIndex(95);
    band->SetFreq(8000, 1);
    BandRecord r = Packed(set, 17);
    // The band started at 1000, and the record still carries that until the first step. Each step
    // then doubles the send frequency until it reaches 8000.
    EXPECT_EQ(r.freq, 1000);
    EXPECT_EQ(r.bandwidthIndex, 95);
    EXPECT_EQ(r.slope, 2);
    EXPECT_EQ(r.type, FILTER_PEQ);
    for (std::uint16_t expected : {2000, 4000, 8000}) {
        band->StepSendFreq(0);
        EXPECT_EQ(Packed(set, 17).freq, expected);
    }
}

TEST_F(EqualiserSet, UnpackingAppliesARecord)
{
    CKTVEQ set;
    set.BuildOutputSet(30, 32, 7, 20, 20000);
    // Gain code 400 is index 0, the lowest gain of -20 dB. Code 600 further down is flat, and a
    // flat band counts as bypassed.
    set.UnpackBand(Record(250, 400, 120, 0, FILTER_PEQ), 4);
    CFilter* band = set.GetFilter(4);
    EXPECT_EQ(band->GetGainText(), CString("-20.0dB"));
    EXPECT_FALSE(band->IsBypassed());
    EXPECT_EQ(band->GetFreq(), 250);
    EXPECT_EQ(band->GetBandwidthIndex(), 120);
    set.UnpackBand(Record(250, 600, 120, 0, FILTER_PEQ), 4);
    EXPECT_TRUE(band->IsBypassed());
}

TEST_F(EqualiserSet, UnpackedJumpOnlineIsRampedToTheDevice)
{
    CKTVEQ set;
    set.BuildOutputSet(30, 32, 7, 20, 20000);
    g_deviceOnline = 1;
    // Matches the frequency band 17 already has, so nothing is left to send and the filter stays
    // unmarked.
    set.UnpackBand(Record(1000, 600, 95, 2, FILTER_PEQ), 17);
    EXPECT_EQ(set.GetFilter(17)->IsDirty(), 0);
    set.UnpackBand(Record(8000, 600, 95, 2, FILTER_PEQ), 17);
    // 8000 lies three octaves above 1000. Unpacking takes the first octave, and the dirty mark
    // keeps the remaining steps pending.
    EXPECT_EQ(set.GetFilter(17)->GetSendFreq(), 2000);
    EXPECT_EQ(set.GetFilter(17)->IsDirty(), 1);
}

TEST_F(EqualiserSet, OutOfRangeRecordsAreSentBackAsTheyCame)
{
    // The values lie outside what the set itself produces, such as gain codes 350 and 801 on
    // either side of 400 to 800. They must be carried unchanged, or packing would alter settings
    // that merely passed through.
    const BandRecord records[] = {
        Record(40000, 350, 65535, 9, 7),
        Record(0, 0, 4000, 255, FILTER_HPF),
        Record(65535, 65535, 296, 1, FILTER_LOW_SHELF),
        Record(12345, 801, 0, 7, FILTER_LPF),
    };
    for (const BandRecord& in : records) {
        CKTVEQ set;
        set.BuildOutputSet(30, 32, 7, 20, 20000);
        set.SetGraphRect(plot);
        set.UnpackBand(in, 0);
        set.RecalcCurve();
        EXPECT_EQ(std::memcmp(set.PackBand(0), &in, sizeof(in)), 0) << in.freq << " " << in.gainCode;
        // The curve must stay bounded for these values as well, not just the packed bytes.
        for (int i = 0; i < kGridPoints; ++i) EXPECT_LE(std::abs(set.GetCurvePoints()[i].y), 30010);
    }
}

TEST_F(EqualiserSet, CurvesSumEveryFilter)
{
    CKTVEQ set;
    set.BuildOutputSet(30, 32, 7, 20, 20000);
    set.SetGraphRect(plot);
    // Before the first RecalcCurve the points sit at half the plot height, 100, without the top
    // offset of 10 that they have afterwards.
    EXPECT_EQ(set.GetCurvePoints()[0], CPoint(FreqToX(19.7, 600) + 35, 100));
    EXPECT_EQ(set.GetCurvePoints()[240].x, 635);
    set.RecalcCurve();
    for (int i = 0; i < kGridPoints; ++i) {
        EXPECT_EQ(set.GetCurvePoints()[i].y, 110) << "all flat";
        EXPECT_EQ(set.GetSmoothPoints()[i].y, 110.0f);
    }

    set.GetFilter(17)->SetGainIndex(300);  // +10 dB at 1000 Hz
    set.GetHPF()->SetFreq(1000, 0);
    set.RecalcCurve();
    // Index 136 is 1000 Hz, because responses start at entry 1 of g_freqTable and entry 137 holds
    // 1000. The band adds 10 dB there and the high-pass filter takes off about 3.
    const double sum = set.GetFilter(17)->GetResponse()[136] + set.GetHPF()->GetResponse()[136];
    EXPECT_NEAR(sum, 10.0 - 3.0, 0.1);
    EXPECT_EQ(set.GetCurvePoints()[136].y, GainToY(sum, 200) + 10);
    EXPECT_FLOAT_EQ(set.GetSmoothPoints()[136].y, static_cast<float>(GainToYExact(sum, 200) + 10));
    EXPECT_EQ(set.GetSmoothPoints()[136].x, 0.0f);

    const float smooth = set.GetSmoothPoints()[136].y;
    set.ShowFilterCurve(17);
    // Only band 17 is drawn now: 10 dB is 50 pixels at 5 pixels per dB, so 110 - 50 = 60. The
    // smooth points keep the sum of all filters.
    EXPECT_EQ(set.GetCurvePoints()[136].y, 60);
    EXPECT_EQ(set.GetSmoothPoints()[136].y, smooth);
}

TEST_F(EqualiserSet, CopyTakesEveryFilterOfTheSameLayout)
{
    CKTVEQ a, b, effect;
    a.BuildOutputSet(30, 32, 7, 20, 20000);
    b.BuildOutputSet(30, 32, 8, 20, 20000);
    effect.BuildEffectSet(2, 8, 20000);
    a.GetFilter(2)->SetGainIndex(260);
    a.GetLPF()->SetFreq(3000, 0);
    b.CopyFrom(a);
    EXPECT_EQ(b.GetFilter(2)->GetGainIndex(), 260);
    EXPECT_EQ(b.GetLPF()->GetFreq(), 3000);
    // The copy takes the filter settings but leaves the target its own channel kind, 8 and not 7.
    EXPECT_EQ(b.GetLPF()->GetChannelKind(), 8);
    effect.CopyFrom(a);
    // The effect set has 5 filters against 33, so the copy is refused and its low-pass filter
    // stays at 20000.
    EXPECT_EQ(effect.GetLPF()->GetFreq(), 20000);
}

TEST_F(EqualiserSet, SerializedSetReadsBackAlike)
{
    CKTVEQ a;
    a.BuildMicSet(8, 10, 20000);
    a.GetFilter(3)->SetGainIndex(150);
    a.GetFilter(3)->SetBandwidthIndex(30);
    a.GetHPF()->SetFreq(80, 1);
    a.GetLPF()->SetSlope(1, 1);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        a.Serialize(ar);
    }
    ASSERT_EQ(file.Bytes().size(), 11u * CFilter::kSerializedBytes);

    CKTVEQ b;
    b.BuildMicSet(8, 10, 20000);
    // One byte short of a full set, so loading fails only at the very end, after nearly all
    // filters could have been read.
    CMemFile shortFile(file.Bytes().data(), static_cast<UINT>(file.Bytes().size() - 1));
    {
        CArchive ar(&shortFile, CArchive::load);
        EXPECT_THROW(b.Serialize(ar), CArchiveException);
    }
    EXPECT_EQ(b.GetHPF()->GetFreq(), 20) << "a short archive changes nothing";

    // The file position is still at the end after storing, so it must go back before loading.
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        b.Serialize(ar);
    }
    for (int i = 0; i < a.GetSize(); ++i) {
        EXPECT_EQ(std::memcmp(a.PackBand(i), b.PackBand(i), 8), 0) << i;
        // The responses must match exactly without a RecalcCurve here, so loading itself has to
        // bring them up to date.
        for (int k = 0; k < kGridPoints; ++k) EXPECT_EQ(a.GetFilter(i)->GetResponse()[k], b.GetFilter(i)->GetResponse()[k]);
    }
}
