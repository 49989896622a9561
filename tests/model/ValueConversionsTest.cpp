/*
 * Checks the conversions between audio values and plot coordinates, table indexes and display
 * text. Most tests run a small table of inputs chosen at rounding borders and range ends. The last
 * plot test feeds zero, infinite and NaN values, which must still give finite coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/ValueConversions.h"

TEST(ValueConversions, FreqToIndexFindsTheNearestGridPointTiesUp)
{
    // Values beyond either end take index 0 or 240. 1015 is halfway and goes up to 137, while
    // 1014.9 stays at 136.
    const struct {
        double freq;
        int index;
    } cases[] = {
        {19.7, 0}, {10, 0}, {-5, 0}, {19.9, 0}, {20.1, 1}, {1000, 136}, {1015, 137}, {1014.9, 136},
        {20000, 240}, {25000, 240}, {19800, 240}, {19792, 239},
    };
    for (const auto& c : cases) EXPECT_EQ(FreqToIndex(c.freq), c.index) << c.freq;
}

TEST(ValueConversions, GainRowsOnAPlot200High)
{
    // The plot spans +20 to -20, so 200 rows give 5 per unit: 10.1 lies at (20 - 10.1) * 5 = 49.5
    // and rounds to row 50.
    const struct {
        double gain;
        int row;
        double exact;
    } cases[] = {{20, 0, 0}, {0, 100, 100}, {-20, 200, 200}, {10.1, 50, 49.5}, {-0.1, 101, 100.5}};
    for (const auto& c : cases) {
        EXPECT_EQ(GainToY(c.gain, 200), c.row) << c.gain;
        EXPECT_DOUBLE_EQ(GainToYExact(c.gain, 200), c.exact) << c.gain;
    }
}

TEST(ValueConversions, RowToGainAddsHalfAStepAwayFromZero)
{
    EXPECT_DOUBLE_EQ(YToGain(0, 200), 20.5);
    EXPECT_DOUBLE_EQ(YToGain(50, 200), 10.5);
    // Row 100 is gain 0, which takes the negative side and becomes -0.5.
    EXPECT_DOUBLE_EQ(YToGain(100, 200), -0.5);
    EXPECT_DOUBLE_EQ(YToGain(200, 200), -20.5);
}

TEST(ValueConversions, ColumnsUseWholePixelsPerDecade)
{
    // Three decades share the width in whole pixels: 600, 601 and 602 all give 200 per decade,
    // leaving up to two columns unused.
    for (int w : {600, 601, 602}) {
        EXPECT_EQ(FreqToX(20, w), 0) << w;
        EXPECT_EQ(FreqToX(200, w), 200) << w;
        EXPECT_EQ(FreqToX(2000, w), 400) << w;
        EXPECT_EQ(FreqToX(20000, w), 600) << w;
        // FreqToX does not clamp below 20, while XToFreq holds its result within 20 to 20000.
        EXPECT_LT(FreqToX(19.7, w), 0) << w;
        EXPECT_DOUBLE_EQ(FreqToXExact(20000, w), 600.0) << w;
        EXPECT_EQ(XToFreq(0, w), 20) << w;
        EXPECT_EQ(XToFreq(200, w), 200) << w;
        EXPECT_EQ(XToFreq(-30, w), 20) << w;
        EXPECT_EQ(XToFreq(650, w), 20000) << w;
    }
    EXPECT_EQ(FreqToX(1000, 600), 339);  // log10(50) * 200 = 339.79
    EXPECT_EQ(XToFreq(300, 600), 632);   // 20 * 10^1.5 = 632.46
}

// The grid's columns are worked out once per width: a change of width gives
// that width's columns, not the last ones.
TEST(ValueConversions, GridColumnsFollowThePlotWidthAskedFor)
{
    // Going back to 600 after 603 shows that the columns are worked out again; 0 covers a plot
    // without width.
    for (const int w : {600, 603, 600, 1190, 0}) {
        const auto& columns = GridColumnsX(w);
        for (int i = 0; i < kGridPoints; ++i)
            ASSERT_EQ(columns[i], FreqToX(g_freqTable[i + 1], w)) << "width " << w << ", column " << i;
    }
}

TEST(ValueConversions, CoordinatesStayDrawableForValuesFromOutside)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The logarithm of 0 is minus infinity and is held at -30000; that of a negative number is NaN
    // and becomes 0.
    EXPECT_EQ(FreqToX(0, 600), -30000);
    EXPECT_EQ(FreqToX(-100, 600), 0);
    EXPECT_EQ(FreqToX(1000, 0), 0);
    EXPECT_EQ(GainToY(inf, 200), -30000);
    EXPECT_EQ(GainToY(-inf, 200), 30000);
    EXPECT_EQ(GainToY(nan, 200), 0);
    EXPECT_TRUE(std::isfinite(GainToYExact(nan, 200)));
    EXPECT_TRUE(std::isfinite(FreqToXExact(0, 600)));
    EXPECT_EQ(XToFreq(0, 0), 20);
    // Width 2 leaves no whole pixel per decade, yet the result stays in range.
    EXPECT_EQ(XToFreq(5, 2), 20000);
}

TEST(ValueConversions, QToBandwidthIndexTakesTheNarrowestBandReached)
{
    // The first index whose Q is not above the given one wins: 28.8 takes index 1 (24.043)
    // although index 0 is closer. A Q below the whole table takes the last index, 295.
    const struct {
        double q;
        int index;
    } cases[] = {{100, 0}, {28.852, 0}, {28.8, 1}, {1.414, 95}, {1.4145, 95}, {1.413, 96}, {0.406, 294}, {0.405, 295}, {0, 295}};
    for (const auto& c : cases) EXPECT_EQ(QToBandwidthIndex(c.q), c.index) << c.q;
    EXPECT_EQ(BandwidthIndexToQ(95), 1.414);
    EXPECT_EQ(BandwidthIndexToQ(1), 24.043);
}

TEST(ValueConversions, DelayStepsAsMilliseconds)
{
    // Up to 476 a step is 0.021 ms, so 476 gives 9.996. Above that each step is 1 ms, counted as
    // steps - 466: 477 gives 11.0.
    const struct {
        int steps;
        const char* text;
    } cases[] = {{0, "0.000ms"}, {1, "0.021ms"}, {476, "9.996ms"}, {477, "11.0ms"}, {490, "24.0ms"}, {400, "8.400ms"}};
    for (const auto& c : cases) EXPECT_EQ(DelayStepsToText(c.steps), CString(c.text)) << c.steps;
}
