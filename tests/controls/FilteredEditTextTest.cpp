#include "controls/ChEnEditFilter.h"
#include "controls/FilteredEditText.h"
#include "controls/PriceEditFilter.h"

#include <gtest/gtest.h>

namespace {

// Takes letters only.
std::optional<CString> LettersOnly(UINT ch, const TypingState&)
{
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    return letter ? std::optional<CString>(CharacterText(ch)) : std::nullopt;
}

std::optional<CString> NameWithDoubleByte(UINT ch, const TypingState& state)
{
    return ChEnTypedPiece(ch, TRUE, state.caretLineBytes);
}

std::optional<CString> Price(UINT ch, const TypingState& state)
{
    return PriceTypedPiece(ch, state.text, state.wholeSelected);
}

struct RetypeCase {
    const char* before;
    const char* after;
    CharacterRule rule;
    const char* beforeCaret;
    const char* afterCaret;
};

class Retype : public testing::TestWithParam<RetypeCase> {};
TEST_P(Retype, TypesTheInsertedTextThroughTheRule)
{
    const RetypeCase& c = GetParam();
    const TypedField field = RetypeChange(c.before, c.after, c.rule);
    EXPECT_EQ(field.beforeCaret, CString(c.beforeCaret)) << c.before << " -> " << c.after;
    EXPECT_EQ(field.afterCaret, CString(c.afterCaret)) << c.before << " -> " << c.after;
}
INSTANTIATE_TEST_SUITE_P(FilteredEdit, Retype, testing::Values(
    RetypeCase{"ab", "ab1c2", LettersOnly, "abc", ""},
    RetypeCase{"ab", "1x2ab", LettersOnly, "x", "ab"},
    RetypeCase{"abcd", "a-x-d", LettersOnly, "ax", "d"},
    // Removed text stays removed, refused or not.
    RetypeCase{"abcd", "ad", LettersOnly, "a", "d"},
    RetypeCase{"abcd", "a!d", LettersOnly, "a", "d"},
    RetypeCase{"ab", "ab", LettersOnly, "ab", ""},
    // Characters sharing their first bytes are told apart whole.
    RetypeCase{"x中", "x丫", NameWithDoubleByte, "x 丫", ""},
    RetypeCase{"a", "a中中", NameWithDoubleByte, "a 中中", ""},
    RetypeCase{"ab", "ab中", NameWithDoubleByte, "ab中", ""},
    // Only the caret's line counts for the alignment.
    RetypeCase{"abc\nd", "abc\nd中", NameWithDoubleByte, "abc\nd 中", ""},
    RetypeCase{"", "x\ty\n", LettersOnly, "xy", ""},
    RetypeCase{"", "..5-", Price, "0.5", ""},
    RetypeCase{"", "-1-2", Price, "-12", ""}));

TEST(FilteredEdit, CharacterTextIsUtf8)
{
    EXPECT_EQ(CharacterText('a'), CString("a"));
    EXPECT_EQ(CharacterText(0xE9), CString("é"));
    EXPECT_EQ(CharacterText(0x4E2D), CString("中"));
    EXPECT_EQ(CharacterText(0x1F600), CString("😀"));
}

} // namespace
