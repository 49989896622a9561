/*
 * Runs the rows of every numeric edit family through the same three checks: value to text, text to
 * value, and both in turn over a whole range. The bodies stand here once, and each family file
 * supplies rows for the fixtures, so a new type needs rows and no new test code.
 */
#include "NumEditTypeCases.h"

TEST_P(NumEditFormat, ShowsTheValueInBothLanguages)
{
    const FormatCase& c = GetParam();
    // Compared as optionals, so a type that gives no text fails the check without being unwrapped.
    EXPECT_EQ(FormatNumEditText(c.type, c.field, false), std::optional<CString>(c.english));
    EXPECT_EQ(FormatNumEditText(c.type, c.field, true), std::optional<CString>(c.chinese));
}

TEST_P(NumEditParse, CommitAndSilentParseStoreTheTypedValue)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(CommitNumEditText(c.type, c.field, c.text), c.committed) << "commit";
    EXPECT_EQ(ParseNumEditTextSilently(c.type, c.field, c.text), c.silent) << "silent parse";
}

// Text -> value -> text gives the same text for every value of the range, by
// commit and by silent parse alike, in both languages.
TEST_P(NumEditRange, EveryStepRoundTrips)
{
    const RangeCase& c = GetParam();
    for (const bool chinese : {false, true}) {
        for (int v = c.field.min; v <= c.field.max; ++v) {
            const NumEditField f = WithValue(c.field, v);
            const CString text = FormatNumEditText(c.type, f, chinese).value();
            for (const std::optional<int> back : {CommitNumEditText(c.type, f, text),
                                                  ParseNumEditTextSilently(c.type, f, text)}) {
                ASSERT_TRUE(back.has_value()) << text.c_str();
                // Texts are compared, not values: two steps that show the same text may come back
                // as either one.
                ASSERT_EQ(FormatNumEditText(c.type, WithValue(f, *back), chinese), std::optional<CString>(text))
                    << "value " << v << " came back as " << *back;
            }
        }
    }
}
