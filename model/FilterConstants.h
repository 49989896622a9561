#pragma once
// Types, crossover families and slopes of a filter, as the device's band records carry them.

#include <cstdint>

// Filter type byte of a band record.
constexpr std::uint8_t FILTER_PEQ = 0;
constexpr std::uint8_t FILTER_LOW_SHELF = 1;
constexpr std::uint8_t FILTER_HIGH_SHELF = 2;
constexpr std::uint8_t FILTER_HPF = 3;
constexpr std::uint8_t FILTER_LPF = 4;

enum CrossoverFamily {
    XOVER_LINKWITZ_RILEY = 0,
    XOVER_BESSEL = 1,
    XOVER_BUTTERWORTH = 2,
};

// Crossover slopes 0 ... 6 are 12 ... 48 dB/Oct in 6 dB steps; shelves use
// 0 (6 dB/Oct) and 1 (12 dB/Oct).
constexpr int SLOPE_OFF = 7;
