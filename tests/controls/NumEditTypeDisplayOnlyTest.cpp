/*
 * Checks two types whose text is made for showing and one that has no text. The temperature text
 * shifts the stored value by 50, and the balance text counts from its centre at 100. Each format
 * case ends with the English and the Chinese text, which are equal here. None of the three types
 * takes a number back from text, so both expected results of the parse cases stay empty.
 */
#include "NumEditTypeCases.h"

namespace {

const NumEditField kBalance{.min = 0, .max = 200};

// A balance of 150 lies 50 past the centre and shows L_50%, while 99 lies 1 before it and shows
// R_1%. The value 201 is past the last step and gives an empty text, not the nearest end.
INSTANTIATE_TEST_SUITE_P(DisplayOnly, NumEditFormat, testing::Values(
    FormatCase{NET_TEMPERATURE, WithValue(kBalance, 75), "25C(77F)", "25C(77F)"},
    FormatCase{NET_TEMPERATURE, WithValue(kBalance, 0), "-50C(-57F)", "-50C(-57F)"},
    FormatCase{NET_TEMPERATURE, WithValue(kBalance, 200), "150C(302F)", "150C(302F)"},
    FormatCase{NET_BALANCE, WithValue(kBalance, 0), "R_100%", "R_100%"},
    FormatCase{NET_BALANCE, WithValue(kBalance, 99), "R_1%", "R_1%"},
    FormatCase{NET_BALANCE, WithValue(kBalance, 100), "OFF", "OFF"},
    FormatCase{NET_BALANCE, WithValue(kBalance, 150), "L_50%", "L_50%"},
    FormatCase{NET_BALANCE, WithValue(kBalance, 200), "L_100%", "L_100%"},
    FormatCase{NET_BALANCE, WithValue(kBalance, 201), "", ""}));

TEST(NumEditType, NoneShowsNothing)
{
    EXPECT_FALSE(FormatNumEditText(NET_NONE, WithValue(kBalance, 5), false));
    EXPECT_FALSE(FormatNumEditText(NET_NONE, WithValue(kBalance, 5), true));
}

INSTANTIATE_TEST_SUITE_P(DisplayOnly, NumEditParse, testing::Values(
    ParseCase{NET_NONE, WithValue(kBalance, 5), "50", std::nullopt, std::nullopt},
    ParseCase{NET_TEMPERATURE, WithValue(kBalance, 75), "30", std::nullopt, std::nullopt},
    ParseCase{NET_BALANCE, WithValue(kBalance, 100), "L_50%", std::nullopt, std::nullopt},
    ParseCase{NET_BALANCE, WithValue(kBalance, 100), "150", std::nullopt, std::nullopt}));

} // namespace
