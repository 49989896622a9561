/*
 * Checks MulDiv against a table of rounding, sign, range and error cases.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/MulDiv.h"

TEST(MulDiv, RoundsHalvesAwayFromZeroWithoutOverflow)
{
    // For example, 7 * 3 / -2 is -10.5 and becomes -11, while -4 / 3 is about -1.33 and becomes
    // -1. A zero denominator or a result outside int also gives -1, so that value alone does not
    // prove an error.
    struct Case {
        int number, numerator, denominator, expected;
    } cases[] = {
        {1, 1, 2, 1},       {3, 1, 2, 2},      {-1, 1, 2, -1},   {-3, 1, 2, -2}, {1, -1, 2, -1},
        {5, 1, 3, 2},       {4, 1, 3, 1},      {-4, 1, 3, -1},   {7, 3, -2, -11},
        {2540, 96, 2540, 96}, {1270, 96, 2540, 48}, {100000, 100000, 100000, 100000},  // 64-bit intermediate
        {INT_MAX, 2, 2, INT_MAX}, {INT_MIN, 1, 1, INT_MIN},
        {INT_MAX, 2, 1, -1}, {INT_MIN, -1, 1, -1}, {5, 5, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}
