#include "controls/ChEnEditFilter.h"
#include "controls/PassWordEditFilter.h"
#include "controls/PriceEditFilter.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr UINT kChinese = 0x4E2D;  // a character that is two bytes in GBK
constexpr std::nullopt_t kRefused = std::nullopt;

struct ChEnCase {
    UINT ch;
    BOOL allow;
    int lineBytes;
    std::optional<const char*> piece;
};

class ChEnChar : public testing::TestWithParam<ChEnCase> {};
TEST_P(ChEnChar, KeepsDoubleByteCharactersOnEvenBytes)
{
    const ChEnCase& c = GetParam();
    const std::optional<CString> expected = c.piece ? std::optional<CString>(*c.piece) : std::nullopt;
    EXPECT_EQ(ChEnTypedPiece(c.ch, c.allow, c.lineBytes), expected);
}
INSTANTIATE_TEST_SUITE_P(ChEnEdit, ChEnChar, testing::Values(
    ChEnCase{'a', TRUE, 3, "a"},
    ChEnCase{'a', FALSE, 3, "a"},
    ChEnCase{8, FALSE, 3, "\b"},
    ChEnCase{kChinese, TRUE, 3, " 中"},
    ChEnCase{kChinese, TRUE, 4, "中"},
    ChEnCase{kChinese, TRUE, 0, "中"},
    ChEnCase{0xE9, TRUE, 1, " é"},
    ChEnCase{kChinese, FALSE, 4, kRefused},
    ChEnCase{0xE9, FALSE, 0, kRefused}));

struct PriceCase {
    UINT ch;
    const char* text;
    bool wholeSelected;
    std::optional<const char*> piece;
};

class PriceChar : public testing::TestWithParam<PriceCase> {};
TEST_P(PriceChar, TakesADecimalNumber)
{
    const PriceCase& c = GetParam();
    const std::optional<CString> expected = c.piece ? std::optional<CString>(*c.piece) : std::nullopt;
    EXPECT_EQ(PriceTypedPiece(c.ch, c.text, c.wholeSelected), expected);
}
INSTANTIATE_TEST_SUITE_P(PriceEdit, PriceChar, testing::Values(
    PriceCase{'5', "12", false, "5"},
    PriceCase{8, "12", false, "\b"},
    PriceCase{'.', "", false, "0."},
    PriceCase{'.', "12", false, "."},
    PriceCase{'.', "12", true, "."},
    PriceCase{'.', "1.2", false, kRefused},
    PriceCase{'-', "", false, "-"},
    PriceCase{'-', "12", true, "-"},
    PriceCase{'-', "12", false, kRefused},
    PriceCase{'a', "", false, kRefused},
    PriceCase{' ', "1", false, kRefused},
    PriceCase{kChinese, "1", false, kRefused}));

TEST(PassWordEdit, TakesAsciiLettersDigitsAndBackspaceOnly)
{
    for (const UINT ch : {UINT{8}, UINT{'0'}, UINT{'9'}, UINT{'A'}, UINT{'Z'}, UINT{'a'}, UINT{'z'}})
        EXPECT_EQ(PassWordTypedPiece(ch), std::optional<CString>(CString(static_cast<char>(ch)))) << ch;
    for (const UINT ch : {UINT{' '}, UINT{'!'}, UINT{'/'}, UINT{':'}, UINT{'@'}, UINT{'['}, UINT{'`'}, UINT{'{'},
                          UINT{'_'}, UINT{13}, UINT{0xD6}, kChinese})
        EXPECT_EQ(PassWordTypedPiece(ch), std::nullopt) << ch;
}

} // namespace
