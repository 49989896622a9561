#include "model/BiquadSection.h"

#include <array>
#include <cassert>
#include <cmath>

namespace {

struct GridAngle {
    double c;
    double s;
};

// cos and sin of every grid frequency at the 96 kHz sample rate, computed once.
const std::array<GridAngle, kGridPoints>& GridAngles()
{
    static const auto table = [] {
        std::array<GridAngle, kGridPoints> angles;
        for (int k = 0; k < kGridPoints; ++k) {
            const double w = 6.2831852 * g_freqTable[k + 1] / 96000.0;
            angles[k] = {std::cos(w), std::sin(w)};
        }
        return angles;
    }();
    return table;
}

}  // namespace

void SectionChain::Add(const BiquadSection& section)
{
    assert(m_count < kMaxSections);
    const double a0 = section.a0;
    m_sections[m_count++] = {1.0, section.a1 / a0, section.a2 / a0, section.b0 / a0, section.b1 / a0, section.b2 / a0};
}

void SectionChain::Response(double response[kGridPoints]) const
{
    const auto& angles = GridAngles();
    for (int k = 0; k < kGridPoints; ++k) {
        const double c = angles[k].c;
        const double s = angles[k].s;
        double db = 0;
        for (int i = 0; i < m_count; ++i) {
            // Numerator and denominator times e^{jw}: the magnitude is unchanged.
            const BiquadSection& q = m_sections[i];
            const double numRe = q.b0 * c + q.b1 + q.b2 * c;
            const double numIm = q.b0 * s - q.b2 * s;
            const double denRe = c + q.a1 + q.a2 * c;
            const double denIm = s - q.a2 * s;
            db += 20 * std::log10(std::sqrt((numRe * numRe + numIm * numIm) / (denRe * denRe + denIm * denIm)));
        }
        response[k] = db;
    }
}

void FlatResponse(double response[kGridPoints])
{
    for (int k = 0; k < kGridPoints; ++k) response[k] = 0.0;
}
