#pragma once
// Second-order digital sections and their magnitude on the frequency grid.

#include "model/LookupTables.h"

// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (a0 + a1 z^-1 + a2 z^-2)
struct BiquadSection {
    double a0 = 1, a1 = 0, a2 = 0;
    double b0 = 1, b1 = 0, b2 = 0;
};

// Up to four sections in series; sections that pass everything unchanged are
// left out, since their magnitude is exactly 0 dB.
class SectionChain {
public:
    static constexpr int kMaxSections = 4;
    void Add(const BiquadSection& section);
    int Count() const { return m_count; }
    // Magnitude in dB at every grid frequency: the sum over the sections.
    void Response(double response[kGridPoints]) const;

private:
    BiquadSection m_sections[kMaxSections];  // divided through by a0
    int m_count = 0;
};

void FlatResponse(double response[kGridPoints]);
