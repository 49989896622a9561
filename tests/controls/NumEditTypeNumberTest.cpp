/*
 * Checks the two readers that take a number from the start of a text and ignore what follows it.
 * Both skip leading blanks, accept a sign and give 0 when no number is there, so a caller cannot
 * tell "abc" from "0" by the result. They differ in the fraction and in how they end on numbers
 * too large for their type.
 */
#include "controls/NumEditTypeNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

struct RealCase {
    const char* text;
    double number;
};

class LeadingReal : public testing::TestWithParam<RealCase> {};
TEST_P(LeadingReal, TakesTheDecimalNumberAtTheStart)
{
    // Exact comparison is intended: the reader must yield the same double as the literal, so
    // "2E-1x" has to equal 0.2 bit for bit.
    EXPECT_EQ(ReadLeadingReal(GetParam().text), GetParam().number) << GetParam().text;
}
// An exponent without digits is dropped, so "1e+" is 1, and a comma ends the number. Hexadecimal,
// inf and nan must give 0, although strtod would accept them.
INSTANTIATE_TEST_SUITE_P(NumEditType, LeadingReal, testing::Values(
    RealCase{"3.5ms", 3.5}, RealCase{"  -20dB", -20}, RealCase{"\t+7", 7}, RealCase{".5", 0.5},
    RealCase{"-.5", -0.5}, RealCase{"5.", 5}, RealCase{"1e3", 1000}, RealCase{"2E-1x", 0.2},
    RealCase{"1e", 1}, RealCase{"1e+", 1}, RealCase{"1,5", 1}, RealCase{"1e999", HUGE_VAL},
    RealCase{"-1e999", -HUGE_VAL},
    // Nothing that is not a plain decimal number.
    RealCase{"", 0}, RealCase{"abc", 0}, RealCase{".", 0}, RealCase{"--5", 0}, RealCase{"- 5", 0},
    RealCase{"0x1A", 0}, RealCase{"inf", 0}, RealCase{"nan", 0}, RealCase{"关闭", 0}));

struct IntegerCase {
    const char* text;
    int number;
};

class LeadingInteger : public testing::TestWithParam<IntegerCase> {};
TEST_P(LeadingInteger, TakesTheWholeNumberAtTheStart)
{
    EXPECT_EQ(ReadLeadingInteger(GetParam().text), GetParam().number) << GetParam().text;
}
// Numbers beyond the int range stop at its ends instead of wrapping: 2147483648 is one too many
// and gives INT_MAX.
INSTANTIATE_TEST_SUITE_P(NumEditType, LeadingInteger, testing::Values(
    IntegerCase{"1000Hz", 1000}, IntegerCase{" -20", -20}, IntegerCase{"+3", 3}, IntegerCase{"12.9", 12},
    IntegerCase{"abc", 0}, IntegerCase{"", 0}, IntegerCase{"0x10", 0},
    IntegerCase{"2147483647", INT_MAX}, IntegerCase{"2147483648", INT_MAX},
    IntegerCase{"-2147483648", INT_MIN}, IntegerCase{"-99999999999999999999", INT_MIN},
    IntegerCase{"99999999999999999999", INT_MAX}));

} // namespace
