/*
 * Turns filter settings into chains of second-order sections, from which a response can be
 * calculated. A peak or shelf gives one section; a crossover gives up to four, taken from a table
 * chosen by family, side and slope. Section values stand in the order a0, a1, a2, b0, b1, b2 and
 * are not divided by a0. Shelf and crossover settings outside the known types and slopes give an
 * empty chain instead of an error.
 */
#include "model/FilterDesign.h"

#include <cmath>

#include "model/FilterConstants.h"
#include "model/ValueConversions.h"

namespace {

// 2 pi / 96000 to seven digits, as the device's designs use it.
constexpr double kAngleFactor = 6.544985e-05;
// Slopes 0 to 6. SLOPE_OFF is 7 and so falls outside, which makes CrossoverChain return an empty
// chain.
constexpr int kSlopes = 7;

// Entries left out of a row are zero, and KCoefficientChain skips them. The divisor scales the
// design frequency.
struct SlopeCoefficients {
    double k[4];
    double divisor;
};

// Section coefficients K0 ... K3 per slope; K0 belongs to the first-order
// section of an odd order (slopes 1, 3, 5).
const SlopeCoefficients kLinkwitzRiley[kSlopes] = {
    {{1.0}, 1.0},
    {{1.0, 0.70422535211}, 1.0},
    {{0.70422535211, 0.70422535211}, 1.0},
    {{1.0, 0.62, 0.62}, 1.0},
    {{1.0, 0.5, 0.5}, 1.0},
    {{1.0, 0.453134315, 0.92592592593, 0.453134315}, 1.0},
    {{0.92592592593, 0.373134315, 0.92592592593, 0.373134315}, 1.0},
};

// For a second-order section K is 1/(2Q): 0.5 is Q 1, and 0.70422535 is Q 0.71.
const SlopeCoefficients kButterworth[kSlopes] = {
    {{0.70422535}, 1.0},
    {{1.0, 0.5}, 1.0},
    {{0.92592593, 0.38167939}, 1.0},
    {{1.0, 0.8064616129, 0.3086417953}, 1.0},
    {{0.96153846, 0.70422535211, 0.2590673575}, 1.0},
    {{1.0, 0.90909090909, 0.625, 0.2222222222}, 1.0},
    {{0.98039216, 0.83333333, 0.55555556, 0.1953125}, 1.0},
};

// The divisor lowers the design frequency: at slope 0, 1000 Hz is designed at about 788 Hz.
const SlopeCoefficients kBesselHighPass[kSlopes] = {
    {{0.70422535}, 1.2683112435},
    {{0.756, 0.72463768}, 1.2854981442},
    {{0.96153846, 0.61728395}, 1.5006420029},
    {{0.6656, 0.8928571428, 0.54347826}, 1.3854981442},
    {{0.980392156, 0.819672131, 0.490196}, 1.5554981442},
    {{0.5937, 0.943396226415, 0.757575757576, 0.4424778761}, 1.5554981442},
    {{0.98039216, 0.89285714, 0.70422535, 0.40650406}, 1.679120141},
};

// Analogue prototypes 1 / (B0 s^2 + B1 s + 1) as (B1, B0) per section.
struct BesselPair {
    double b1;
    // Zero makes the section first-order, whereas a zero b1 marks an unused pair.
    double b0;
};
struct BesselLowPassSlope {
    BesselPair pairs[4];
    double divisor;
};
const BesselLowPassSlope kBesselLowPass[kSlopes] = {
    {{{1.0, 0.3333333333}}, 1.3616541287},
    {{{0.5693712514, 0.154812441}, {0.430628846, 0}}, 1.75567236868},
    {{{0.369, 0.087858766}, {0.6278294896, 0.109408}}, 2.1139176749},
    {{{0.6656, 0}, {1.1402, 0.4128}, {0.6216, 0.3245}}, 1.0},
    {{{1.2217, 0.3887}, {0.9686, 0.3505}, {0.5131, 0.2756}}, 1.0},
    {{{0.5937, 0}, {1.0944, 0.3395}, {0.8304, 0.3011}, {0.4332, 0.2381}}, 1.0},
    {{{0.117235677, 0.02064747}, {0.226516664, 0.0259273886}, {0.3067559, 0.0294683265}, {0.3494916166, 0.031272257}},
     3.17961723751},
};

// Keeps the division by a0 of a crossover section finite.
BiquadSection GuardA0(BiquadSection q)
{
    if (q.a0 == 0) q.a0 = 1e-10;
    return q;
}

// With u = sin(w0)/(2Q) this is the usual bilinear design. Both sides share the denominator; only
// the numerator decides between high-pass and low-pass.
BiquadSection SecondOrderSection(bool highPass, double k, double c0, double s0)
{
    const double u = s0 * k;
    BiquadSection q{1 + u, -2 * c0, 1 - u, 0, 0, 0};
    if (highPass) {
        q.b0 = (1 + c0) / 2;
        q.b1 = -(1 + c0);
        q.b2 = (1 + c0) / 2;
    } else {
        q.b0 = (1 - c0) / 2;
        q.b1 = 1 - c0;
        q.b2 = (1 - c0) / 2;
    }
    return GuardA0(q);
}

// The third value of each half stays zero, so a first-order section fits the same structure. Gain
// is 1 at DC for the low-pass and at half the sample rate for the high-pass.
BiquadSection FirstOrderSection(bool highPass, double k0, double t)
{
    if (highPass) return GuardA0({k0 * t + 1, k0 * t - 1, 0, 1, -1, 0});
    return GuardA0({t + k0, t - k0, 0, t, t, 0});
}

SectionChain KCoefficientChain(bool highPass, const SlopeCoefficients& table, int slopeIndex, int freq)
{
    const double w0 = kAngleFactor * (freq / table.divisor);
    const double c0 = std::cos(w0);
    const double s0 = std::sin(w0);
    const double t = std::tan(w0 / 2);
    // Index 3 is fifth order (30 dB/Oct): one first-order section from K0 and second-order ones
    // from K1 and K2.
    const bool oddOrder = slopeIndex % 2 == 1;
    SectionChain chain;
    for (int i = 0; i < 4; ++i) {
        if (i == 0 && oddOrder) chain.Add(FirstOrderSection(highPass, table.k[0], t));
        else if (table.k[i] != 0) chain.Add(SecondOrderSection(highPass, table.k[i], c0, s0));
    }
    return chain;
}

SectionChain BesselLowPassChain(int slopeIndex, int freq)
{
    const BesselLowPassSlope& table = kBesselLowPass[slopeIndex];
    const double w0 = kAngleFactor * (freq / table.divisor);
    const double t = std::tan(w0 / 2);
    const double t2 = t * t;
    SectionChain chain;
    for (const BesselPair& p : table.pairs) {
        if (p.b1 == 0) continue;
        // Bilinear transform of the prototype, multiplied through by t squared to avoid a division
        // by t. When b0 is 0, numerator and denominator share a factor and the section acts as
        // first-order.
        chain.Add({p.b1 * t + t2 + p.b0, 2 * t2 - 2 * p.b0, t2 - p.b1 * t + p.b0, t2, 2 * t2, t2});
    }
    return chain;
}

struct ShelfShape {
    double s;
    double factor;
};

}  // namespace

// In filter mode 1 slope 1 (18 dB/Oct) is designed as slope 2 (24 dB/Oct); other values pass
// unchanged, SLOPE_OFF included.
int CrossoverSlopeIndex(int slope, int filterMode) { return filterMode == 1 && slope == 1 ? 2 : slope; }

SectionChain PeakChain(int freq, double gainDb, double octaves)
{
    // Designs at a frequency from the table, the entry after the found index, not at the exact
    // value passed.
    const double designFreq = g_freqTable[FreqToIndex(freq) + 1];
    const double w0 = kAngleFactor * designFreq;
    // The divisor is 40 because a enters twice, in numerator and denominator: +6 dB gives a =
    // 1.41, and a squared is about 2 at the centre.
    const double a = std::pow(10.0, gainDb / 40);
    const double alpha = std::sin(w0) * std::sinh(0.69314718 * octaves * w0 / std::sin(w0));
    const double c2 = -2 * std::cos(w0);
    SectionChain chain;
    chain.Add({1 + alpha / a, c2, 1 - alpha / a, 1 + alpha * a, c2, 1 - alpha * a});
    return chain;
}

SectionChain ShelfChain(int type, int slope, int freq, double gainDb)
{
    static const ShelfShape kLow[2] = {{0.5, 2.0}, {1.3, 1.2727272727}};
    static const ShelfShape kHigh[2] = {{0.5, 0.4545454546}, {1.3, 0.76923076923}};
    SectionChain chain;
    // Has to come before the table lookup, which uses slope as an index. At 0 dB the section would
    // be flat anyway, so none is added.
    if (gainDb == 0 || slope < 0 || slope > 1 || (type != FILTER_LOW_SHELF && type != FILTER_HIGH_SHELF)) return chain;
    const ShelfShape shape = (type == FILTER_LOW_SHELF ? kLow : kHigh)[slope];
    // The factor moves the design frequency: at slope 0, 1000 Hz becomes 2000 Hz for a low shelf
    // and about 455 Hz for a high one.
    const double w0 = kAngleFactor * (freq * shape.factor);
    const double a = std::pow(10.0, gainDb / 40);
    const double c0 = std::cos(w0);
    // With s = 1.3 the value under the root shrinks as the gain grows; at 20 dB either way it is
    // still about 1.2.
    const double alpha = std::sin(w0) / 2 * std::sqrt((a + 1 / a) * (1 / shape.s - 1) + 2);
    const double r = 2 * std::sqrt(a) * alpha;
    if (type == FILTER_LOW_SHELF) {
        chain.Add({(a + 1) + (a - 1) * c0 + r, -2 * ((a - 1) + (a + 1) * c0), (a + 1) + (a - 1) * c0 - r,
                   a * ((a + 1) - (a - 1) * c0 + r), 2 * a * ((a - 1) - (a + 1) * c0), a * ((a + 1) - (a - 1) * c0 - r)});
    } else {
        chain.Add({(a + 1) - (a - 1) * c0 + r, 2 * ((a - 1) - (a + 1) * c0), (a + 1) - (a - 1) * c0 - r,
                   a * ((a + 1) + (a - 1) * c0 + r), -2 * a * ((a - 1) + (a + 1) * c0), a * ((a + 1) + (a - 1) * c0 - r)});
    }
    return chain;
}

SectionChain CrossoverChain(int type, int family, int slopeIndex, int freq)
{
    const bool highPass = type == FILTER_HPF;
    if ((!highPass && type != FILTER_LPF) || slopeIndex < 0 || slopeIndex >= kSlopes) return SectionChain();
    switch (family) {
    case XOVER_LINKWITZ_RILEY: return KCoefficientChain(highPass, kLinkwitzRiley[slopeIndex], slopeIndex, freq);
    case XOVER_BUTTERWORTH: return KCoefficientChain(highPass, kButterworth[slopeIndex], slopeIndex, freq);
    case XOVER_BESSEL:
        // Bessel is the only family with separate tables for the two sides, because its low-pass
        // is held as analogue pairs.
        return highPass ? KCoefficientChain(true, kBesselHighPass[slopeIndex], slopeIndex, freq)
                        : BesselLowPassChain(slopeIndex, freq);
    default: return SectionChain();
    }
}
