#include <cmath>
#include <functional>

#include "FilterTestSupport.h"

using FilterResponse = FilterTest;

TEST_F(FilterResponse, PeakOf6dBAt1015HzPeaksAt1030Hz)
{
    CFilter f;
    MakeBand(f, 1015, 260, 45);
    const double* r = f.GetResponse();
    EXPECT_NEAR(r[137], 6.0, 1e-4);
    for (int k = 0; k < kGridPoints; ++k) EXPECT_LE(r[k], r[137]) << k;
}

TEST_F(FilterResponse, FlatCases)
{
    const struct {
        const char* name;
        std::function<void(CFilter&)> make;
        bool flat;
    } cases[] = {
        {"high-pass at 20 Hz", [](CFilter& f) { MakeCrossover(f, FILTER_HPF, 20); }, true},
        {"high-pass at 21 Hz", [](CFilter& f) { MakeCrossover(f, FILTER_HPF, 21); }, false},
        {"low-pass at 20 kHz", [](CFilter& f) { MakeCrossover(f, FILTER_LPF, 20000); }, true},
        {"low-pass at 19999 Hz", [](CFilter& f) { MakeCrossover(f, FILTER_LPF, 19999); }, false},
        {"high-pass off", [](CFilter& f) { MakeCrossover(f, FILTER_HPF, 500); f.SetSlope(SLOPE_OFF, 0); }, true},
        {"low-pass off", [](CFilter& f) { MakeCrossover(f, FILTER_LPF, 500); f.SetSlope(SLOPE_OFF, 0); }, true},
        {"force-bypassed crossover", [](CFilter& f) { MakeCrossover(f, FILTER_HPF, 500); f.ForceBypass(1); f.SetFreq(600, 0); }, false},
        {"shelf of 0 dB", [](CFilter& f) { MakeBand(f, 100, 200); f.SetShelfMode(1); f.SetBandOff(0); }, true},
        {"shelf of 3 dB", [](CFilter& f) { MakeBand(f, 100, 230); f.SetShelfMode(1); }, false},
        {"band switched off", [](CFilter& f) { MakeBand(f, 100, 260); f.SetBandOff(1); }, true},
        {"band force-bypassed", [](CFilter& f) { MakeBand(f, 100, 260); f.ForceBypass(1); }, true},
        {"shelf of slope 2", [](CFilter& f) { MakeBand(f, 100, 260); f.SetShelfMode(1); f.SetSlope(2, 0); }, true},
        {"unknown type", [](CFilter& f) { MakeBand(f, 100, 260); f.SetType(9); }, true},
        {"unknown family", [](CFilter& f) { MakeCrossover(f, FILTER_LPF, 500); f.SetFamily(3, 0); }, true},
        {"unknown slope", [](CFilter& f) { MakeCrossover(f, FILTER_LPF, 500); f.SetSlope(200, 0); }, true},
    };
    for (const auto& c : cases) {
        CFilter f;
        c.make(f);
        EXPECT_EQ(IsFlat(f), c.flat) << c.name;
    }
}

TEST_F(FilterResponse, ModeOneSlopeOneIs24dBPerOctave)
{
    for (int family : {XOVER_LINKWITZ_RILEY, XOVER_BESSEL, XOVER_BUTTERWORTH}) {
        for (int type : {FILTER_HPF, FILTER_LPF}) {
            CFilter modeOne, slopeTwo;
            for (CFilter* f : {&modeOne, &slopeTwo}) {
                MakeCrossover(*f, type, 800);
                f->SetFamily(family, 0);
            }
            modeOne.SetFilterMode(1);
            modeOne.SetSlope(1, 0);
            slopeTwo.SetSlope(2, 0);
            for (int k = 0; k < kGridPoints; ++k) EXPECT_EQ(modeOne.GetResponse()[k], slopeTwo.GetResponse()[k]);
        }
    }
}

TEST_F(FilterResponse, RegionFollowsTheResponse)
{
    CFilter f;
    f.SetGraphSize(CRect(35, 10, 635, 210));
    MakeBand(f, 1000, 300, 95);
    const CPoint* region = f.GetRegion();
    EXPECT_EQ(region[0], CPoint(35, 110));
    EXPECT_EQ(region[CFilter::kRegionPoints - 1], CPoint(635, 110));
    EXPECT_EQ(region[1].x, FreqToX(19.7, 600) + 35);
    EXPECT_EQ(region[241].x, 635);
    for (int k = 0; k < kGridPoints; ++k) EXPECT_EQ(region[k + 1].y, GainToY(f.GetResponse()[k], 200) + 10);
    EXPECT_EQ(region[137].y, 60);  // +10 dB at 1000 Hz
}

TEST_F(FilterResponse, WildValuesFromOutsideStayDrawable)
{
    CFilter f;
    f.SetGraphSize(CRect(35, 10, 635, 210));
    f.SetGEQMode(0);
    f.SetGainIndex(32767 - 400);
    f.SetBandwidthIndex(-32768);
    f.SetFreq(-25536, 1);
    for (int k = 0; k < CFilter::kRegionPoints; ++k) {
        EXPECT_LE(std::abs(f.GetRegion()[k].y), 30010);
        EXPECT_LE(std::abs(f.GetRegion()[k].x), 30035);
    }
    const CRect& handle = f.GetHandleRect(CFilter::HANDLE_MAIN);
    EXPECT_EQ(handle.Width(), 16);
}
