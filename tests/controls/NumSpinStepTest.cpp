/*
 * Checks the arithmetic of a spin step apart from any window. One function adds a delta and stays
 * inside the range, another turns a step of one into a move to the neighbouring frequency of a
 * fixed grid. The last test pins which types use that grid.
 */
#include "controls/NumSpinStep.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct TargetCase {
    int position, delta, min, max;
    int target;
};

class SpinTarget : public testing::TestWithParam<TargetCase> {};
TEST_P(SpinTarget, AddsTheDeltaInsideTheRange)
{
    const TargetCase& c = GetParam();
    EXPECT_EQ(SpinStepTarget(c.position, c.delta, c.min, c.max), c.target);
}
// The sum can pass the ends of int, where signed overflow is undefined, so the extreme cases need
// a target that is limited without overflowing.
INSTANTIATE_TEST_SUITE_P(NumSpin, SpinTarget, testing::Values(
    TargetCase{5, 1, 0, 10, 6}, TargetCase{10, 1, 0, 10, 10}, TargetCase{0, -1, 0, 10, 0},
    TargetCase{5, -20, 0, 10, 0}, TargetCase{INT_MAX, 1, 0, INT_MAX, INT_MAX},
    TargetCase{INT_MIN, -1, INT_MIN, 0, INT_MIN}));

struct FrequencyCase {
    int stepped, fieldValue, min, max;
    int result;
};

class SpinFrequency : public testing::TestWithParam<FrequencyCase> {};
TEST_P(SpinFrequency, MovesToTheNeighbouringGridFrequency)
{
    const FrequencyCase& c = GetParam();
    EXPECT_EQ(FrequencyStepTarget(c.stepped, c.fieldValue, c.min, c.max), c.result);
}
// The direction comes from comparing the stepped position with the field's value: 1001 against
// 1000 moves up to 1030, 999 moves down to 972. The range limits the result, so 19585 goes to
// 19800 when that is the maximum. Going down from 11 ends at the minimum 5, while 20000 stays even
// with a maximum of 30000.
INSTANTIATE_TEST_SUITE_P(NumSpin, SpinFrequency, testing::Values(
    FrequencyCase{1001, 1000, 20, 20000, 1030},
    FrequencyCase{999, 1000, 20, 20000, 972},
    FrequencyCase{19586, 19585, 20, 20000, 20000},
    FrequencyCase{19586, 19585, 20, 19800, 19800},
    // From a typed frequency off the grid.
    FrequencyCase{501, 500, 20, 20000, 515},
    FrequencyCase{499, 500, 20, 20000, 486},
    // The position did not move: nothing to do.
    FrequencyCase{20000, 20000, 20, 20000, 20000},
    FrequencyCase{20, 21, 20, 20000, 20},
    FrequencyCase{10, 11, 5, 20000, 5},
    FrequencyCase{20001, 20000, 20, 30000, 20000}));

TEST(NumSpin, OnlyThePlainAndHertzFrequencyTypesStepOnTheGrid)
{
    for (int t = NET_DELAY_MS; t <= NET_BALANCE; ++t) {
        const auto type = static_cast<NumEditType>(t);
        EXPECT_EQ(StepsOnFrequencyGrid(type), type == NET_FREQ || type == NET_FREQ_HZ || type == NET_FREQ_HZ_TOP)
            << "type " << t;
    }
}

} // namespace
