/*
 * Pins landmark entries of the lookup tables, and recomputes the Q table from its formula.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/LookupTables.h"

TEST(LookupTables, FrequencyGridRisesFrom19_7To20000WithItsOddEntries)
{
    // Entry 0 lies outside the rising grid, which starts at entry 1, so the loop below compares
    // from entry 2.
    EXPECT_EQ(g_freqTable[0], 0.0);
    EXPECT_EQ(g_freqTable[1], 19.7);
    EXPECT_EQ(g_freqTable[77], 179.0);
    EXPECT_EQ(g_freqTable[137], 1000.0);
    EXPECT_EQ(g_freqTable[161], 2000.0);
    EXPECT_EQ(g_freqTable[193], 5000.0);
    EXPECT_EQ(g_freqTable[240], 19585.0);
    EXPECT_EQ(g_freqTable[241], 20000.0);
    for (int k = 2; k <= kGridPoints; ++k) EXPECT_GT(g_freqTable[k], g_freqTable[k - 1]) << "entry " << k;
}

TEST(LookupTables, QTableFollowsItsRule)
{
    for (int i = 0; i < kBandwidthSteps; ++i) {
        // Index i stands for a bandwidth of 0.05 + 0.01 * i octaves. Index 95 is one octave: p =
        // 2, and the square root of 2 divided by 1 rounds to 1.414.
        const double n = 0.05 + 0.01 * i;
        const double p = std::pow(2.0, n);
        const double q = std::sqrt(p) / (p - 1);
        EXPECT_EQ(g_qTable[i], std::floor(q * 1000 + 0.5) / 1000) << "index " << i;
    }
    EXPECT_EQ(g_qTable[0], 28.852);
    EXPECT_EQ(g_qTable[95], 1.414);
    EXPECT_EQ(g_qTable[295], 0.404);
}

TEST(LookupTables, BandFrequencies)
{
    EXPECT_EQ(g_outputBandFreqs[0], 20);
    EXPECT_EQ(g_outputBandFreqs[17], 1000);
    EXPECT_EQ(g_outputBandFreqs[30], 20000);
    for (const auto& input : g_inputBandFreqs) {
        EXPECT_EQ(input[3], 317);
        EXPECT_EQ(input[8], 10000);
    }
    EXPECT_EQ(g_effectBandFreqs[2], 10000);
}
