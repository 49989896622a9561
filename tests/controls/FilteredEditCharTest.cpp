#include "controls/ChEnEditFilter.h"
#include "controls/PassWordEditFilter.h"
#include "controls/PriceEditFilter.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kChinese = 0x4E2D;  // a character that is two bytes in GBK
constexpr UINT kLeadByte = 0xD6;   // its first byte as an ANSI window sees it

struct ChEnCase {
    UINT ch;
    BOOL allow;
    int lineBytes;
    ChEnCharAction action;
};

class ChEnChar : public testing::TestWithParam<ChEnCase> {};
TEST_P(ChEnChar, KeepsDoubleByteCharactersOnEvenBytes)
{
    const ChEnCase& c = GetParam();
    EXPECT_EQ(ChEnActionFor(c.ch, c.allow, c.lineBytes), c.action);
}
INSTANTIATE_TEST_SUITE_P(ChEnEdit, ChEnChar, testing::Values(
    ChEnCase{'a', TRUE, 3, ChEnCharAction::Accept},
    ChEnCase{'a', FALSE, 3, ChEnCharAction::Accept},
    ChEnCase{kChinese, TRUE, 3, ChEnCharAction::AcceptAfterBlank},
    ChEnCase{kChinese, TRUE, 4, ChEnCharAction::Accept},
    ChEnCase{kChinese, TRUE, 0, ChEnCharAction::Accept},
    ChEnCase{kLeadByte, TRUE, 1, ChEnCharAction::AcceptAfterBlank},
    ChEnCase{kChinese, FALSE, 4, ChEnCharAction::Refuse},
    ChEnCase{kLeadByte, FALSE, 0, ChEnCharAction::Refuse}));

struct PriceCase {
    UINT ch;
    const char* text;
    bool wholeSelected;
    PriceCharAction action;
};

class PriceChar : public testing::TestWithParam<PriceCase> {};
TEST_P(PriceChar, TakesADecimalNumber)
{
    const PriceCase& c = GetParam();
    EXPECT_EQ(PriceActionFor(c.ch, c.text, c.wholeSelected), c.action);
}
INSTANTIATE_TEST_SUITE_P(PriceEdit, PriceChar, testing::Values(
    PriceCase{'5', "12", false, PriceCharAction::Accept},
    PriceCase{8, "12", false, PriceCharAction::Accept},
    PriceCase{'.', "", false, PriceCharAction::AcceptAfterZero},
    PriceCase{'.', "12", false, PriceCharAction::Accept},
    PriceCase{'.', "1.2", false, PriceCharAction::Refuse},
    PriceCase{'-', "", false, PriceCharAction::Accept},
    PriceCase{'-', "12", true, PriceCharAction::Accept},
    PriceCase{'-', "12", false, PriceCharAction::Refuse},
    PriceCase{'a', "", false, PriceCharAction::Refuse},
    PriceCase{' ', "1", false, PriceCharAction::Refuse},
    PriceCase{kChinese, "1", false, PriceCharAction::Refuse}));

TEST(PassWordEdit, TakesAsciiLettersDigitsAndBackspaceOnly)
{
    for (const UINT ch : {UINT{8}, UINT{'0'}, UINT{'9'}, UINT{'A'}, UINT{'Z'}, UINT{'a'}, UINT{'z'}})
        EXPECT_TRUE(PassWordAccepts(ch)) << ch;
    for (const UINT ch : {UINT{' '}, UINT{'!'}, UINT{'/'}, UINT{':'}, UINT{'@'}, UINT{'['}, UINT{'`'}, UINT{'{'},
                          UINT{'_'}, UINT{13}, kLeadByte, kChinese})
        EXPECT_FALSE(PassWordAccepts(ch)) << ch;
}

} // namespace
