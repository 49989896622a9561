/*
 * Supplies the shared format, parse and round-trip checks with rows for the plain numeric types.
 * Fields are built by Field, and WithValue adds the value where a shown text is tested. In a parse
 * row the first result is the commit's and the second the silent parse's: past the range a commit
 * stores the nearest limit, while the silent parse stores nothing.
 */
#include "NumEditTypeCases.h"

namespace {

// Sets no value: the format rows add one, and the round trip sets each in turn.
NumEditField Field(int min, int max, double scale = 1.0, const char* label = "")
{
    return {.min = min, .max = max, .scale = scale, .label = label};
}

// A doubled value shows twice what it holds, and is limited first: 250 becomes 200 and shows
// 400ms. A centred value counts from the middle of its range, times the scale: (0 - 100) * 0.5 is
// -50.0.
INSTANTIATE_TEST_SUITE_P(Count, NumEditFormat, testing::Values(
    FormatCase{NET_PERCENT, WithValue(Field(0, 100), 0), "0%", "0%"},
    FormatCase{NET_PERCENT, WithValue(Field(0, 100), 100), "100%", "100%"},
    FormatCase{NET_INTEGER, WithValue(Field(0, 100, 1.0, "ms"), 50), "50ms", "50ms"},
    FormatCase{NET_DB, WithValue(Field(-20, 20), -5), "-5dB", "-5dB"},
    FormatCase{NET_TENTHS, WithValue(Field(0, 60, 1.0, "s"), 0), "0.0s", "0.0s"},
    FormatCase{NET_TENTHS, WithValue(Field(0, 60, 1.0, "s"), 23), "2.3s", "2.3s"},
    FormatCase{NET_HUNDREDTHS, WithValue(Field(0, 100), 5), "0.05", "0.05"},
    // Counts above the maximum show the maximum.
    FormatCase{NET_COUNT, WithValue(Field(0, 10), 12), "10", "10"},
    FormatCase{NET_DOUBLED, WithValue(Field(0, 200, 1.0, "ms"), 200), "400ms", "400ms"},
    FormatCase{NET_DOUBLED, WithValue(Field(0, 200, 1.0, "ms"), 250), "400ms", "400ms"},
    FormatCase{NET_CENTRED, WithValue(Field(0, 200, 0.5), 0), "-50.0", "-50.0"},
    FormatCase{NET_CENTRED, WithValue(Field(0, 200, 0.5), 100), "0.0", "0.0"},
    FormatCase{NET_CENTRED, WithValue(Field(0, 200, 0.5), 200), "50.0", "50.0"}));

INSTANTIATE_TEST_SUITE_P(Count, NumEditParse, testing::Values(
    ParseCase{NET_PERCENT, Field(0, 100), "50%", 50, 50},
    ParseCase{NET_PERCENT, Field(0, 100), "150", 100, std::nullopt},
    ParseCase{NET_PERCENT, Field(0, 100), "-1", 0, std::nullopt},
    ParseCase{NET_INTEGER, Field(0, 100, 1.0, "ms"), "7.6ms", 8, 8},
    ParseCase{NET_DB, Field(-20, 20), "-5dB", -5, -5},
    ParseCase{NET_TENTHS, Field(0, 60, 1.0, "s"), "2.3", 23, 23},
    ParseCase{NET_TENTHS, Field(0, 60, 1.0, "s"), "7", 60, std::nullopt},
    ParseCase{NET_HUNDREDTHS, Field(0, 100), "0.29", 29, 29},
    ParseCase{NET_COUNT, Field(0, 10), "3.4", 3, 3},
    ParseCase{NET_DOUBLED, Field(0, 200, 1.0, "ms"), "400", 200, 200},
    ParseCase{NET_DOUBLED, Field(0, 200, 1.0, "ms"), "15", 8, 8},
    ParseCase{NET_DOUBLED, Field(0, 200, 1.0, "ms"), "401", 200, std::nullopt},
    ParseCase{NET_CENTRED, Field(0, 200, 0.5), "-50", 0, 0},
    ParseCase{NET_CENTRED, Field(0, 200, 0.5), "-60", 0, std::nullopt},
    ParseCase{NET_CENTRED, Field(0, 200, 0.5), "12.3", 125, 125}));

// The last row has an odd maximum, so the middle of its range, 100.5, is not a whole step.
INSTANTIATE_TEST_SUITE_P(Count, NumEditRange, testing::Values(
    RangeCase{NET_PERCENT, Field(0, 100)},
    RangeCase{NET_INTEGER, Field(0, 100, 1.0, "ms")},
    RangeCase{NET_DB, Field(-20, 20)},
    RangeCase{NET_TENTHS, Field(0, 60, 1.0, "s")},
    RangeCase{NET_HUNDREDTHS, Field(0, 1000)},
    RangeCase{NET_COUNT, Field(0, 50)},
    RangeCase{NET_DOUBLED, Field(0, 200, 1.0, "ms")},
    RangeCase{NET_CENTRED, Field(0, 200, 0.5)},
    RangeCase{NET_CENTRED, Field(0, 201, 0.1)}));

} // namespace
