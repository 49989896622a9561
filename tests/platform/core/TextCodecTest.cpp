/*
 * Checks conversion between UTF-8 and GBK: a Chinese name survives the round trip, ASCII passes
 * unchanged, and input without a counterpart gets a replacement.
 */
#include <gtest/gtest.h>

#include "platform/core/TextCodec.h"

TEST(TextCodec, ChineseNameRoundTripsThroughGbk)
{
    const CString name("前置左");
    const std::string gbk = Utf8ToGbk(name);
    EXPECT_EQ(gbk, std::string("\xC7\xB0\xD6\xC3\xD7\xF3"));
    EXPECT_EQ(GbkLength(name), 6);
    EXPECT_EQ(GbkToUtf8(gbk), name);
}

TEST(TextCodec, AsciiIsUnchangedAndBadBytesAreReplaced)
{
    EXPECT_EQ(Utf8ToGbk(CString("CH1 FL")), "CH1 FL");
    // The literal is split because B is a hex digit and would otherwise join the escape before it.
    EXPECT_EQ(GbkToUtf8(std::string("A\xFF" "B")), CString("A\xEF\xBF\xBD" "B"));
    EXPECT_EQ(Utf8ToGbk(CString("a\xF0\x9F\x98\x80z")), "a?z");  // no GBK form
}
