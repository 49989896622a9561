#include <cmath>

#include "FilterTestSupport.h"
#include "platform/core/CArchive.h"
#include "platform/core/CMemFile.h"

using FilterRecord = FilterTest;

TEST_F(FilterRecord, DefaultsOnConstruction)
{
    CFilter f;
    EXPECT_EQ(f.GetFreq(), 1000);
    EXPECT_EQ(f.GetSendFreq(), 20);
    EXPECT_EQ(f.GetType(), FILTER_PEQ);
    EXPECT_EQ(f.GetFamily(), XOVER_BUTTERWORTH);
    EXPECT_EQ(f.GetSlope(), 2);
    EXPECT_TRUE(f.IsBypassed());
    EXPECT_EQ(f.GetBandwidthText(), CString("0.48Oct"));
    EXPECT_EQ(f.GetBandwidthIndex(), 42);
    EXPECT_EQ(f.GetGEQMode(), 1);
    EXPECT_EQ(f.IsBand(), 1);
    EXPECT_EQ(f.IsDirty(), 0);
    EXPECT_STREQ(f.GetRuntimeClass()->m_lpszClassName, "CFilter");
    EXPECT_EQ(f.GetRuntimeClass()->m_wSchema, 1u);
}

TEST_F(FilterRecord, GainIndexSwitchesTheBand)
{
    CFilter f;
    f.ForceBypass(1);
    f.SetGainIndex(201);
    EXPECT_FALSE(f.IsBypassed());
    EXPECT_EQ(f.GetGainIndex(), 201);
    EXPECT_EQ(f.GetGainText(), CString("0.1dB"));
    f.SetGainIndex(200);
    EXPECT_TRUE(f.IsBypassed());
    EXPECT_EQ(f.GetGainText(), CString("0.0dB"));

    CFilter g;
    g.SetGain(5.0);  // leaves the band off
    EXPECT_EQ(g.GetGainIndex(), 200);
    g.SetBandOff(0);
    EXPECT_EQ(g.GetGainIndex(), 250);
}

TEST_F(FilterRecord, SwitchingABandOff)
{
    const struct {
        int forced, off, gainIndex, request;
        int bypassedAfter;
    } cases[] = {
        {0, 1, 250, 0, 0},  // on
        {0, 0, 250, 1, 1},  // off
        {0, 1, 200, 0, 1},  // 0 dB stays off
        {1, 0, 250, 1, 1},  // clears the forced bypass, then switches off
        {1, 0, 250, 0, 0},  // clears the forced bypass
        {1, 1, 200, 0, 1},  // forced bypass cleared, 0 dB: nothing else
    };
    for (const auto& c : cases) {
        CFilter f;  // off until a gain index other than 200 switches it on
        f.SetGain((c.gainIndex - 200) * 0.1);
        if (!c.off) f.SetGainIndex(c.gainIndex);
        if (c.forced) f.ForceBypass(1);
        f.SetBandOff(c.request);
        EXPECT_EQ(f.IsBypassed(), c.bypassedAfter) << c.forced << c.off << c.gainIndex << c.request;
    }
}

TEST_F(FilterRecord, ForcedBypassIsRememberedAndRestored)
{
    CFilter f;
    f.SetGainIndex(230);
    f.ForceBypass(1);
    EXPECT_TRUE(f.IsBypassed());
    EXPECT_EQ(f.GetGainIndex(), 200);
    f.ForceBypass(0);
    EXPECT_FALSE(f.IsBypassed());
    EXPECT_EQ(f.GetGainIndex(), 230);
}

TEST_F(FilterRecord, ShelfModesKeepTheirSideOf2000Hz)
{
    const struct {
        int startFreq, mode, type, slope, freq;
    } cases[] = {
        {5000, 1, FILTER_LOW_SHELF, 0, 2000}, {500, 2, FILTER_LOW_SHELF, 1, 500},   {800, 3, FILTER_HIGH_SHELF, 0, 2000},
        {9000, 4, FILTER_HIGH_SHELF, 1, 9000}, {5000, 0, FILTER_PEQ, 2, 5000},
    };
    for (const auto& c : cases) {
        CFilter f;
        f.SetFreq(c.startFreq, 0);
        f.SetShelfMode(c.mode);
        EXPECT_EQ(f.GetType(), c.type) << c.mode;
        EXPECT_EQ(f.GetSlope(), c.slope) << c.mode;
        EXPECT_EQ(f.GetFreq(), c.freq) << c.mode;
        EXPECT_EQ(f.GetSendFreq(), c.startFreq) << "left to the ramp";
        EXPECT_EQ(f.GetShelfMode(), c.mode);
    }
    CFilter f;
    f.SetHighShelf(1);
    EXPECT_EQ(f.GetHighShelfSlope(), 1);
    f.SetLowShelf(5);
    EXPECT_EQ(f.GetType(), FILTER_HIGH_SHELF);
}

TEST_F(FilterRecord, SendFrequencyRampsInOctaves)
{
    const struct {
        int sendFreq, freq;
        std::vector<int> steps;
    } cases[] = {
        {1000, 16000, {2000, 4000, 8000, 16000}},
        {100, 1000, {200, 400, 800, 1000}},
        {1000, 100, {500, 250, 125, 100}},
        {0, 1000, {1000}},     // nothing to double from
        {500, -100, {-100}},   // a frequency no octave reaches
        {-5, 1000, {1000}},
    };
    for (const auto& c : cases) {
        CFilter f;
        f.SetFreq(c.freq, 0);
        f.SetSendFreq(c.sendFreq);
        for (int expected : c.steps) {
            f.StepSendFreq(0);
            EXPECT_EQ(f.GetSendFreq(), expected) << c.sendFreq << " to " << c.freq;
            EXPECT_EQ(f.IsDirty(), 1);
        }
        f.StepSendFreq(0);
        EXPECT_EQ(f.GetSendFreq(), c.freq);
        EXPECT_EQ(f.IsDirty(), 0) << c.sendFreq << " to " << c.freq;
    }
}

TEST_F(FilterRecord, UserEditsRampOnlineAndApplyAtOnceOffline)
{
    const struct {
        int online, isBand, from, to, sendAfter, dirty;
    } cases[] = {
        {1, 1, 1000, 16000, 1000, 1}, {1, 0, 1000, 16000, 1000, 1}, {1, 1, 1000, 1999, 1999, 1},
        {1, 1, 1000, 300, 300, 1},    {0, 1, 1000, 16000, 16000, 0}, {0, 0, 1000, 16000, 16000, 0},
    };
    for (const auto& c : cases) {
        g_deviceOnline = c.online;
        CFilter f;
        f.SetIsBand(c.isBand);
        f.SetFreq(c.from, 0);
        f.SetFreq(c.to, 1);
        EXPECT_EQ(f.GetFreq(), c.to);
        EXPECT_EQ(f.GetSendFreq(), c.sendAfter) << c.online << c.isBand << " " << c.to;
        EXPECT_EQ(f.IsDirty(), c.dirty);
    }
}

TEST_F(FilterRecord, SettersMarkOnlyWhileOnline)
{
    for (int online : {0, 1}) {
        g_deviceOnline = online;
        CFilter f;
        f.SetSlope(3, 0);
        f.SetFamily(1, 0);
        f.SetFreq(2000, 0);
        EXPECT_EQ(f.IsDirty(), 0);
        f.SetBandwidthIndex(40);
        EXPECT_EQ(f.IsDirty(), online);
        f.StepSendFreq(0);
        f.SetSlope(3, 1);
        EXPECT_EQ(f.IsDirty(), online);
    }
}

TEST_F(FilterRecord, LowPassTypeSendsItsTopFrequency)
{
    CFilter f;
    f.SetType(FILTER_LPF);
    EXPECT_EQ(f.GetSendFreq(), 20000);
    EXPECT_EQ(f.GetFreq(), 1000);
}

TEST_F(FilterRecord, ResetAndCopy)
{
    g_deviceOnline = 1;
    CFilter a;
    MakeBand(a, 3000, 260, 20);
    a.SetSendFreq(700);
    a.SetItem(4);
    CFilter b;
    b.SetItem(9);
    b.CopyFrom(a);
    EXPECT_EQ(b.GetFreq(), 3000);
    EXPECT_EQ(b.GetSendFreq(), 3000);
    EXPECT_EQ(b.GetGainIndex(), 260);
    EXPECT_EQ(b.GetBandwidthIndex(), 20);
    EXPECT_EQ(b.GetItem(), 9);
    EXPECT_EQ(b.IsDirty(), 0);
    for (int k = 0; k < kGridPoints; ++k) EXPECT_EQ(b.GetResponse()[k], a.GetResponse()[k]);

    a.ResetBand(63);
    EXPECT_EQ(a.GetFreq(), 63);
    EXPECT_EQ(a.GetSendFreq(), 63);
    EXPECT_TRUE(a.IsBypassed());
    EXPECT_EQ(a.GetBandwidthText(), CString("0.48Oct"));
    EXPECT_TRUE(IsFlat(a));
}

TEST_F(FilterRecord, ValuesFromOutsideStayUsable)
{
    CFilter f;
    f.SetGainIndex(-50);  // gain code 350
    EXPECT_EQ(f.GetGainIndex(), -50);
    f.SetBandwidthIndex(-5);
    EXPECT_EQ(f.GetBandwidthIndex(), -5);
    EXPECT_EQ(f.GetQText(), CString("28.85"));
    f.SetBandwidthIndex(4000);
    EXPECT_EQ(f.GetBandwidthIndex(), 4000);
    EXPECT_EQ(f.GetQText(), CString("0.404"));
}

TEST_F(FilterRecord, SerializedFilterReadsBackAlike)
{
    g_deviceOnline = 1;
    CFilter a;
    a.SetIsBand(0);
    a.SetType(FILTER_HPF);
    a.SetFreq(120, 0);
    a.SetFreq(2000, 1);
    a.SetFamily(XOVER_LINKWITZ_RILEY, 1);
    a.SetSlope(5, 1);
    a.SetItem(32);
    a.SetGraphSize(CRect(35, 10, 635, 210));

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        a.Serialize(ar);
    }
    ASSERT_EQ(file.Bytes().size(), static_cast<size_t>(CFilter::kSerializedBytes));

    CFilter b;
    b.SetIsBand(0);
    b.SetGraphSize(CRect(35, 10, 635, 210));
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        b.Serialize(ar);
    }
    EXPECT_EQ(b.GetType(), FILTER_HPF);
    EXPECT_EQ(b.GetFreq(), 2000);
    EXPECT_EQ(b.GetSendFreq(), 120);
    EXPECT_EQ(b.GetFamily(), XOVER_LINKWITZ_RILEY);
    EXPECT_EQ(b.GetSlope(), 5);
    EXPECT_EQ(b.GetItem(), 32);
    EXPECT_EQ(b.GetHandleRect(CFilter::HANDLE_MAIN), a.GetHandleRect(CFilter::HANDLE_MAIN));
    for (int k = 0; k < kGridPoints; ++k) EXPECT_EQ(b.GetResponse()[k], a.GetResponse()[k]);
}

TEST_F(FilterRecord, ShortArchiveChangesNothing)
{
    CFilter a;
    MakeBand(a, 500, 250);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        a.Serialize(ar);
    }
    CMemFile shortFile(file.Bytes().data(), 40);
    CFilter b;
    {
        CArchive ar(&shortFile, CArchive::load);
        EXPECT_THROW(b.Serialize(ar), CArchiveException);
    }
    EXPECT_EQ(b.GetFreq(), 1000);
    EXPECT_TRUE(b.IsBypassed());
}
