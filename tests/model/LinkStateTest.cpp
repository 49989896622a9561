/*
 * Checks the shared link flag bytes and two text formatters, one for elapsed counter ticks and one
 * for numbers in a given radix.
 */
#include <gtest/gtest.h>

#include "model/LinkState.h"
#include "model/NumberText.h"

TEST(LinkState, ResetClearsEveryFlagByteAndTheParserFlagsAreBytes1_5_10)
{
    for (auto& flag : g_linkFlags) flag = 1;
    // These names refer to bytes inside g_linkFlags, so writing them changes the array.
    g_frameGathered = 7;
    g_frameRejected = 8;
    g_syncSeen = 9;
    EXPECT_EQ(g_linkFlags[1], 7);
    EXPECT_EQ(g_linkFlags[5], 8);
    EXPECT_EQ(g_linkFlags[10], 9);
    ResetLinkFlags();
    for (const auto& flag : g_linkFlags) EXPECT_EQ(flag, 0);
}

TEST(LinkState, ElapsedSecondsOfTheCounterFrequency)
{
    const LONGLONG saved = g_perfFrequency;
    // At ten million ticks a second, 2,500,000 ticks read as 0.25 seconds.
    g_perfFrequency = 10'000'000;
    EXPECT_EQ(FormatElapsedSeconds(10'000'000), CString("延时(秒)=1.000000 "));
    EXPECT_EQ(FormatElapsedSeconds(2'500'000), CString("延时(秒)=0.250000 "));
    g_perfFrequency = saved;
}

TEST(NumberText, RadixTextsWithFourHexDigits)
{
    struct Case {
        int value, radix;
        const char* text;
    };
    // Only radix 16 is padded, to four digits; longer values are not cut, and -1 shows its 32-bit
    // pattern.
    const Case cases[] = {
        {10, 16, "000A"},   {4660, 16, "1234"}, {255, 10, "255"},       {0x12345, 16, "12345"},
        {0, 16, "0000"},    {255, 16, "00FF"},  {-5, 10, "-5"},         {-1, 16, "FFFFFFFF"},
        {5, 2, "101"},      {35, 36, "Z"},      {0xABC, 16, "0ABC"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumberText(c.value, c.radix), CString(c.text)) << c.value << "/" << c.radix;
}
