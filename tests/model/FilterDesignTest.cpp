#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "model/FilterConstants.h"
#include "model/FilterDesign.h"

// References computed here from the textbook forms, not from the code under test.
namespace {

using Complex = std::complex<double>;
constexpr double kRate = 96000.0;
const int kProbes[] = {0, 40, 96, 120, 136, 137, 150, 180, 230, 240};

double Omega(double hz) { return 2 * std::numbers::pi * hz / kRate; }

double Db(Complex h) { return 20 * std::log10(std::abs(h)); }

// H(e^{jw}) of b0 + b1 z^-1 + b2 z^-2 over a0 + a1 z^-1 + a2 z^-2.
Complex Biquad(const double b[3], const double a[3], double hz)
{
    const Complex z1 = std::polar(1.0, -Omega(hz));
    return (b[0] + b[1] * z1 + b[2] * z1 * z1) / (a[0] + a[1] * z1 + a[2] * z1 * z1);
}

// Peaking band whose bandwidth term is ln 2 * N (the device's choice).
double PeakDb(double f0, double gain, double octaves, double hz)
{
    const double w0 = Omega(f0);
    const double a = std::pow(10.0, gain / 40);
    const double alpha = std::sin(w0) * std::sinh(std::numbers::ln2 * octaves * w0 / std::sin(w0));
    const double b[3] = {1 + alpha * a, -2 * std::cos(w0), 1 - alpha * a};
    const double den[3] = {1 + alpha / a, -2 * std::cos(w0), 1 - alpha / a};
    return Db(Biquad(b, den, hz));
}

// Second-order high-pass or low-pass of quality q.
double PassDb(bool highPass, double f0, double q, double hz)
{
    const double w0 = Omega(f0);
    const double alpha = std::sin(w0) / (2 * q);
    const double c = std::cos(w0);
    const double g = highPass ? (1 + c) / 2 : (1 - c) / 2;
    const double b[3] = {g, highPass ? -2 * g : 2 * g, g};
    const double a[3] = {1 + alpha, -2 * c, 1 - alpha};
    return Db(Biquad(b, a, hz));
}

// First-order high-pass s / (s + wc) under the bilinear transform with prewarping.
double FirstOrderHighPassDb(double fc, double hz)
{
    const double s = std::tan(Omega(hz) / 2) / std::tan(Omega(fc) / 2);
    return Db(Complex(0, s) / Complex(1, s));
}

// Analogue low-pass 1 / (B0 s^2 + B1 s + 1) at the prewarped frequency.
double AnalogueLowPassDb(double b1, double b0, double fc, double hz)
{
    const Complex s(0, std::tan(Omega(hz) / 2) / std::tan(Omega(fc) / 2));
    return Db(1.0 / (b0 * s * s + b1 * s + 1.0));
}

std::vector<double> Curve(const SectionChain& chain)
{
    std::vector<double> r(kGridPoints);
    chain.Response(r.data());
    return r;
}

}  // namespace

TEST(FilterDesign, PeakIsCentredOnTheNearestGridPoint)
{
    const auto r = Curve(PeakChain(1015, 6.0, 1.0));
    EXPECT_NEAR(r[137], 6.0, 1e-4);  // 1030 Hz
    EXPECT_LT(r[136], r[137]);
    for (int k : kProbes) EXPECT_NEAR(r[k], PeakDb(1030, 6.0, 1.0, g_freqTable[k + 1]), 1e-4) << k;
    const auto cut = Curve(PeakChain(100, -12.5, 0.3));
    for (int k : kProbes) EXPECT_NEAR(cut[k], PeakDb(99.2, -12.5, 0.3, g_freqTable[k + 1]), 1e-4) << k;
}

TEST(FilterDesign, ZeroGainPeakIsFlat)
{
    for (double v : Curve(PeakChain(1000, 0.0, 0.5))) EXPECT_EQ(v, 0.0);
}

TEST(FilterDesign, LinkwitzRiley24IsTwoEqualSectionsNearMinus6AtItsFrequency)
{
    const auto hp = Curve(CrossoverChain(FILTER_HPF, XOVER_LINKWITZ_RILEY, 2, 1000));
    const auto lp = Curve(CrossoverChain(FILTER_LPF, XOVER_LINKWITZ_RILEY, 2, 1000));
    const double q = 1 / (2 * 0.70422535211);
    EXPECT_NEAR(hp[136], -6.0, 0.1);
    EXPECT_NEAR(lp[136], -6.0, 0.1);
    for (int k : kProbes) {
        const double hz = g_freqTable[k + 1];
        EXPECT_NEAR(hp[k], 2 * PassDb(true, 1000, q, hz), 1e-4) << k;
        EXPECT_NEAR(lp[k], 2 * PassDb(false, 1000, q, hz), 1e-4) << k;
    }
}

TEST(FilterDesign, OddSlopesStartWithAFirstOrderSection)
{
    // Butterworth 18 dB/Oct: first order, then one section of Q = 1.
    const auto r = Curve(CrossoverChain(FILTER_HPF, XOVER_BUTTERWORTH, 1, 500));
    for (int k : kProbes) {
        const double hz = g_freqTable[k + 1];
        EXPECT_NEAR(r[k], FirstOrderHighPassDb(500, hz) + PassDb(true, 500, 1.0, hz), 1e-4) << k;
    }
}

TEST(FilterDesign, BesselLowPassFollowsItsAnaloguePrototypes)
{
    const double divisor = 2.1139176749;
    const auto r = Curve(CrossoverChain(FILTER_LPF, XOVER_BESSEL, 2, 3000));
    for (int k : kProbes) {
        const double hz = g_freqTable[k + 1];
        const double want = AnalogueLowPassDb(0.369, 0.087858766, 3000 / divisor, hz) +
                            AnalogueLowPassDb(0.6278294896, 0.109408, 3000 / divisor, hz);
        EXPECT_NEAR(r[k], want, 1e-4) << k;
    }
}

TEST(FilterDesign, BesselHighPassDesignsBelowItsFrequency)
{
    const auto r = Curve(CrossoverChain(FILTER_HPF, XOVER_BESSEL, 0, 1000));
    for (int k : kProbes) {
        const double hz = g_freqTable[k + 1];
        EXPECT_NEAR(r[k], PassDb(true, 1000 / 1.2683112435, 1 / (2 * 0.70422535), hz), 1e-4) << k;
    }
}

TEST(FilterDesign, SectionCountsFollowTheSlope)
{
    const struct {
        int family, slope, sections;
    } cases[] = {
        {XOVER_LINKWITZ_RILEY, 0, 1}, {XOVER_LINKWITZ_RILEY, 3, 3}, {XOVER_LINKWITZ_RILEY, 6, 4},
        {XOVER_BUTTERWORTH, 5, 4},    {XOVER_BESSEL, 1, 2},         {XOVER_BESSEL, 6, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CrossoverChain(FILTER_HPF, c.family, c.slope, 100).Count(), c.sections) << c.family << "/" << c.slope;
        EXPECT_EQ(CrossoverChain(FILTER_LPF, c.family, c.slope, 100).Count(), c.sections) << c.family << "/" << c.slope;
    }
}

TEST(FilterDesign, ShelvesLiftTheirSideByTheGain)
{
    for (int slope : {0, 1}) {
        const auto low = Curve(ShelfChain(FILTER_LOW_SHELF, slope, 200, 6.0));
        EXPECT_NEAR(low[0], 6.0, 0.3) << slope;
        EXPECT_NEAR(low[240], 0.0, 0.05) << slope;
        const auto high = Curve(ShelfChain(FILTER_HIGH_SHELF, slope, 5000, -6.0));
        EXPECT_NEAR(high[0], 0.0, 0.05) << slope;
        EXPECT_NEAR(high[240], -6.0, 0.3) << slope;
    }
}

TEST(FilterDesign, ValuesTheDeviceDoesNotHaveGiveAFlatResponse)
{
    EXPECT_EQ(ShelfChain(FILTER_LOW_SHELF, 0, 200, 0.0).Count(), 0);
    EXPECT_EQ(ShelfChain(FILTER_LOW_SHELF, 2, 200, 6.0).Count(), 0);
    EXPECT_EQ(ShelfChain(FILTER_HIGH_SHELF, -1, 200, 6.0).Count(), 0);
    EXPECT_EQ(CrossoverChain(FILTER_HPF, 3, 2, 200).Count(), 0);
    EXPECT_EQ(CrossoverChain(FILTER_LPF, XOVER_BESSEL, 7, 200).Count(), 0);
    EXPECT_EQ(CrossoverChain(FILTER_HPF, XOVER_BUTTERWORTH, 200, 200).Count(), 0);
}

TEST(FilterDesign, ModeOneDrawsSlopeOneAs24)
{
    EXPECT_EQ(CrossoverSlopeIndex(1, 1), 2);
    EXPECT_EQ(CrossoverSlopeIndex(0, 1), 0);
    EXPECT_EQ(CrossoverSlopeIndex(1, 0), 1);
}
