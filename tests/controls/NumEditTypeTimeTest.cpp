/*
 * Checks a time scale with two step sizes joined in one integer range. Values 0 to 6 are tenths
 * starting at 0.3 ms, and from 7 on the value minus 6 is the time in whole milliseconds.
 */
#include "NumEditTypeCases.h"

namespace {

// The limiter attack: 0.3 ... 0.9 ms in tenths, then 1 ... 100 ms.
const NumEditField kAttack{.min = 0, .max = 106};

INSTANTIATE_TEST_SUITE_P(Time, NumEditFormat, testing::Values(
    FormatCase{NET_TIME_MS, WithValue(kAttack, 0), "0.3ms", "0.3ms"},
    FormatCase{NET_TIME_MS, WithValue(kAttack, 6), "0.9ms", "0.9ms"},
    FormatCase{NET_TIME_MS, WithValue(kAttack, 7), "1ms", "1ms"},
    FormatCase{NET_TIME_MS, WithValue(kAttack, 106), "100ms", "100ms"}));

// Typed 1.6 is rounded to 2 ms, which is value 8. Typed 105 would be value 111, so it is limited
// to 106.
INSTANTIATE_TEST_SUITE_P(Time, NumEditParse, testing::Values(
    ParseCase{NET_TIME_MS, kAttack, "0.6", 3, 3},
    ParseCase{NET_TIME_MS, kAttack, "0.9ms", 6, 6},
    // Between the tenths and the whole milliseconds nothing is taken.
    ParseCase{NET_TIME_MS, kAttack, "0.95", std::nullopt, std::nullopt},
    ParseCase{NET_TIME_MS, kAttack, "0.1", 0, std::nullopt},
    ParseCase{NET_TIME_MS, kAttack, "1.6", 8, 8},
    ParseCase{NET_TIME_MS, kAttack, "100", 106, 106},
    ParseCase{NET_TIME_MS, kAttack, "105", 106, std::nullopt},
    ParseCase{NET_TIME_MS, kAttack, "500", 106, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(Time, NumEditRange, testing::Values(RangeCase{NET_TIME_MS, kAttack}));

} // namespace
