/*
 * Compares the decibel curves of the filter design code with curves calculated a second way.
 * Curve() turns a chain of sections into one value per grid point, while PeakDb() and
 * CrossoverDb() work out the same value from a formula at the frequency of that point. Entry k of
 * a curve belongs to g_freqTable[k + 1], so the two sides stay aligned only with that shift.
 * Crossovers are checked for each type, family and slope; section counts, shelves and out-of-range
 * values have tests of their own.
 */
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
// Positions in a curve, not frequencies: they run from the lowest grid point, 0, up to 240, with
// 136 (1000 Hz) and 137 (1030 Hz) side by side.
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
    // This is the square root of the linear gain, because at the centre the biquad gives a times
    // a: for 6 dB a is 1.413 and its square 1.995.
    const double a = std::pow(10.0, gain / 40);
    const double alpha = std::sin(w0) * std::sinh(std::numbers::ln2 * octaves * w0 / std::sin(w0));
    const double b[3] = {1 + alpha * a, -2 * std::cos(w0), 1 - alpha * a};
    const double den[3] = {1 + alpha / a, -2 * std::cos(w0), 1 - alpha / a};
    return Db(Biquad(b, den, hz));
}

// Every crossover section is the bilinear transform, prewarped at the design
// frequency, of an analogue prototype; evaluate the prototypes directly.
struct Prototype {
    double k[4];  // section coefficients; K0 is first order for odd slopes
    // The sections are designed at the crossover frequency divided by this; 1.268 places a 1000 Hz
    // filter at about 788 Hz.
    double divisor;
};
// The index is the slope, 0 to 6, and the filter order is slope + 2. An odd slope has one
// first-order section, in K0, followed by second-order ones; unused places are zero and are
// skipped.
const Prototype kLinkwitzRiley[7] = {
    {{1.0}, 1},
    {{1.0, 0.70422535211}, 1},
    {{0.70422535211, 0.70422535211}, 1},
    {{1.0, 0.62, 0.62}, 1},
    {{1.0, 0.5, 0.5}, 1},
    {{1.0, 0.453134315, 0.92592592593, 0.453134315}, 1},
    {{0.92592592593, 0.373134315, 0.92592592593, 0.373134315}, 1},
};
const Prototype kButterworth[7] = {
    {{0.70422535}, 1},
    {{1.0, 0.5}, 1},
    {{0.92592593, 0.38167939}, 1},
    {{1.0, 0.8064616129, 0.3086417953}, 1},
    {{0.96153846, 0.70422535211, 0.2590673575}, 1},
    {{1.0, 0.90909090909, 0.625, 0.2222222222}, 1},
    {{0.98039216, 0.83333333, 0.55555556, 0.1953125}, 1},
};
const Prototype kBesselHighPass[7] = {
    {{0.70422535}, 1.2683112435},
    {{0.756, 0.72463768}, 1.2854981442},
    {{0.96153846, 0.61728395}, 1.5006420029},
    {{0.6656, 0.8928571428, 0.54347826}, 1.3854981442},
    {{0.980392156, 0.819672131, 0.490196}, 1.5554981442},
    {{0.5937, 0.943396226415, 0.757575757576, 0.4424778761}, 1.5554981442},
    {{0.98039216, 0.89285714, 0.70422535, 0.40650406}, 1.679120141},
};
struct BesselLowPass {
    // Each section is 1 / (b0 s^2 + b1 s + 1). A zero b0 makes it first order, wherever it stands
    // in the row; a zero b1 marks an unused place.
    double b1[4], b0[4];
    double divisor;
};
const BesselLowPass kBesselLowPass[7] = {
    {{1.0}, {0.3333333333}, 1.3616541287},
    {{0.5693712514, 0.430628846}, {0.154812441, 0}, 1.75567236868},
    {{0.369, 0.6278294896}, {0.087858766, 0.109408}, 2.1139176749},
    {{0.6656, 1.1402, 0.6216}, {0, 0.4128, 0.3245}, 1.0},
    {{1.2217, 0.9686, 0.5131}, {0.3887, 0.3505, 0.2756}, 1.0},
    {{0.5937, 1.0944, 0.8304, 0.4332}, {0, 0.3395, 0.3011, 0.2381}, 1.0},
    {{0.117235677, 0.226516664, 0.3067559, 0.3494916166}, {0.02064747, 0.0259273886, 0.0294683265, 0.031272257},
     3.17961723751},
};

Complex PrototypeVariable(double designHz, double hz)
{
    // At the design frequency itself both tangents are equal and s is j, so the digital and
    // analogue curves meet there.
    return Complex(0, std::tan(Omega(hz) / 2) / std::tan(Omega(designHz) / 2));
}

double CrossoverDb(int type, int family, int slope, double freq, double hz)
{
    Complex h = 1.0;
    if (family == XOVER_BESSEL && type == FILTER_LPF) {
        const BesselLowPass& p = kBesselLowPass[slope];
        const Complex s = PrototypeVariable(freq / p.divisor, hz);
        for (int i = 0; i < 4; ++i)
            if (p.b1[i] != 0) h *= 1.0 / (p.b0[i] * s * s + p.b1[i] * s + 1.0);
        return Db(h);
    }
    const Prototype& p = family == XOVER_LINKWITZ_RILEY ? kLinkwitzRiley[slope]
                         : family == XOVER_BUTTERWORTH  ? kButterworth[slope]
                                                        : kBesselHighPass[slope];
    const Complex s = PrototypeVariable(freq / p.divisor, hz);
    const bool highPass = type == FILTER_HPF;
    for (int i = 0; i < 4; ++i) {
        const double k = p.k[i];
        // The high-pass forms are the low-pass ones with s replaced by 1 / s: 1 / (1 + k / s)
        // becomes s / (s + k).
        if (i == 0 && slope % 2 == 1) h *= highPass ? s / (s + k) : 1.0 / (1.0 + k * s);
        else if (k != 0) h *= (highPass ? s * s : 1.0) / (s * s + 2 * k * s + 1.0);
    }
    return Db(h);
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
    // 1015 Hz lies midway between 1000 and 1030, and the upper point is taken.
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

TEST(FilterDesign, EveryCrossoverFollowsItsPrototypes)
{
    for (int type : {FILTER_HPF, FILTER_LPF}) {
        for (int family : {XOVER_LINKWITZ_RILEY, XOVER_BESSEL, XOVER_BUTTERWORTH}) {
            for (int slope = 0; slope < 7; ++slope) {
                for (int freq : {80, 1000, 9000}) {
                    const auto r = Curve(CrossoverChain(type, family, slope, freq));
                    for (int k : kProbes) {
                        const double want = CrossoverDb(type, family, slope, freq, g_freqTable[k + 1]);
                        // The second term widens the limit for deep stop bands: at -300 dB it
                        // allows 0.0004 in all.
                        EXPECT_NEAR(r[k], want, 1e-4 + 1e-6 * std::abs(want))
                            << type << " family " << family << " slope " << slope << " at " << freq << " index " << k;
                    }
                }
            }
        }
    }
}

TEST(FilterDesign, LinkwitzRiley24IsNearMinus6AtItsFrequency)
{
    // Both sections have K = 0.704, which gives 1 / (2 * 0.704)^2 = 0.504, or -5.95 dB; hence near
    // -6 and not exactly on it.
    EXPECT_NEAR(Curve(CrossoverChain(FILTER_HPF, XOVER_LINKWITZ_RILEY, 2, 1000))[136], -6.0, 0.1);
    EXPECT_NEAR(Curve(CrossoverChain(FILTER_LPF, XOVER_LINKWITZ_RILEY, 2, 1000))[136], -6.0, 0.1);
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
        // A chain has (slope + 3) / 2 sections in whole numbers: slope 1 gives 2 and slope 6 gives
        // 4.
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
    // Shelf slopes are 0 and 1 and crossover slopes 0 to 6; beyond them, or with an unknown
    // family, the chain stays empty.
    EXPECT_EQ(ShelfChain(FILTER_LOW_SHELF, 2, 200, 6.0).Count(), 0);
    EXPECT_EQ(ShelfChain(FILTER_HIGH_SHELF, -1, 200, 6.0).Count(), 0);
    EXPECT_EQ(CrossoverChain(FILTER_HPF, 3, 2, 200).Count(), 0);
    EXPECT_EQ(CrossoverChain(FILTER_LPF, XOVER_BESSEL, 7, 200).Count(), 0);
    EXPECT_EQ(CrossoverChain(FILTER_HPF, XOVER_BUTTERWORTH, 200, 200).Count(), 0);
}

TEST(FilterDesign, ModeOneDrawsSlopeOneAs24)
{
    // Index 2 is fourth order, 24 dB per octave; slope 0 is not moved by mode 1.
    EXPECT_EQ(CrossoverSlopeIndex(1, 1), 2);
    EXPECT_EQ(CrossoverSlopeIndex(0, 1), 0);
    EXPECT_EQ(CrossoverSlopeIndex(1, 0), 1);
}
