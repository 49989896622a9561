/*
 * Supplies the shared checks with rows for delays shown as time or as distance. The plain types
 * count 48 steps to the millisecond, and their distances also depend on the field's temperature;
 * the fine types have step sizes of their own. Parse rows give the commit's result and then the
 * silent parse's, which is empty where the commit had to fall back on a limit.
 */
#include "NumEditTypeCases.h"

namespace {

// Output delays hold 0 ... 20 ms; the input pages' delays 0 ... 2.5 ms.
const NumEditField kOutput{.min = 0, .max = 960};
// 120 / 48 = 2.5 ms, the short range that shows whether a type respects the field's own maximum.
const NumEditField kInput{.min = 0, .max = 120};

// The stored temperature is offset by 50: the default 75 stands for 25 degrees, and 50 for 0
// degrees, where sound travels 331.0 m/s.
NumEditField At(NumEditField f, int value, int temperature = 75)
{
    f.temperature = temperature;
    return WithValue(f, value);
}

// For example, 139 steps are 2.896 ms, times 34.6 cm per ms is 100.20 cm. The inch rows follow a
// factor of 0.3936 per cm: 662.00 cm shows as 260.56.
INSTANTIATE_TEST_SUITE_P(Delay, NumEditFormat, testing::Values(
    FormatCase{NET_DELAY_MS, At(kOutput, 0), "0.000MS", "0.000毫秒"},
    FormatCase{NET_DELAY_MS, At(kOutput, 5), "0.104MS", "0.104毫秒"},
    FormatCase{NET_DELAY_MS, At(kOutput, 960), "20.000MS", "20.000毫秒"},
    // The maximum shows what it is, not a fixed 20 ms.
    FormatCase{NET_DELAY_MS, At(kInput, 120), "2.500MS", "2.500毫秒"},
    FormatCase{NET_DELAY_MS_LONG, At(kOutput, 960), "20.000MS", "20.000毫秒"},
    FormatCase{NET_DELAY_MS_LONG, At({.min = 0, .max = 2880}, 2880), "60.000MS", "60.000毫秒"},
    // At 25 degrees sound travels 346.0 m/s.
    FormatCase{NET_DELAY_CM, At(kOutput, 139), "100.20CM", "100.20厘米"},
    FormatCase{NET_DELAY_CM, At(kOutput, 960, 50), "662.00CM", "662.00厘米"},
    FormatCase{NET_DELAY_INCH, At(kOutput, 139), "39.44INCH", "39.44英寸"},
    FormatCase{NET_DELAY_INCH, At(kOutput, 960, 50), "260.56INCH", "260.56英寸"},
    // Fine delays: 0.0104 ms steps below 100 ms, 0.021 ms steps above.
    FormatCase{NET_DELAY_FINE_MS, At({}, 0), "0.0000", "0.0000"},
    FormatCase{NET_DELAY_FINE_MS, At({}, 9615), "99.9960", "99.9960"},
    FormatCase{NET_DELAY_FINE_MS, At({}, 9616), "100.000", "100.000"},
    FormatCase{NET_DELAY_FINE_MS, At({}, 9617), "100.021", "100.021"},
    FormatCase{NET_DELAY_FINE_CM, At({}, 1000), "727.440", "727.440"},
    FormatCase{NET_DELAY_FINE_FEET, At({}, 1000), "23.866", "23.866"}));

// Text without a number reads as 0, which the silent parse stores too. The distance rows rely on
// the temperature a field starts with: 100 cm gives 139 at 346.0 m/s, but would give 145 at 331.0.
// In the last row the exponent counts, as 1 foot alone would be about step 42.
INSTANTIATE_TEST_SUITE_P(Delay, NumEditParse, testing::Values(
    // 0.104 ms is 4.99 steps: the nearest step, not the one below.
    ParseCase{NET_DELAY_MS, kOutput, "0.104", 5, 5},
    ParseCase{NET_DELAY_MS, kOutput, "0.6MS", 29, 29},
    ParseCase{NET_DELAY_MS, kOutput, "20", 960, 960},
    ParseCase{NET_DELAY_MS, kOutput, "25", 960, std::nullopt},
    ParseCase{NET_DELAY_MS, kOutput, "-1", 0, std::nullopt},
    ParseCase{NET_DELAY_MS, kOutput, "abc", 0, 0},
    // A short field keeps its own maximum.
    ParseCase{NET_DELAY_MS, kInput, "10", 120, std::nullopt},
    ParseCase{NET_DELAY_MS, kInput, "1", 48, 48},
    ParseCase{NET_DELAY_MS_LONG, kOutput, "40", 960, std::nullopt},
    ParseCase{NET_DELAY_MS_LONG, {.min = 0, .max = 2880}, "30", 1440, 1440},
    ParseCase{NET_DELAY_CM, kOutput, "100", 139, 139},
    // Typing what the field shows gives back that value, far from 0 as well.
    ParseCase{NET_DELAY_CM, kOutput, "648.75CM", 900, 900},
    ParseCase{NET_DELAY_CM, kOutput, "-5", 0, std::nullopt},
    ParseCase{NET_DELAY_CM, kOutput, "1000", 960, std::nullopt},
    ParseCase{NET_DELAY_INCH, kOutput, "39.36", 139, 139},
    ParseCase{NET_DELAY_INCH, kOutput, "1000", 960, std::nullopt},
    ParseCase{NET_DELAY_FINE_MS, {.min = 0, .max = 20000}, "100", 9616, 9616},
    ParseCase{NET_DELAY_FINE_MS, {.min = 0, .max = 20000}, "99.996", 9615, 9615},
    ParseCase{NET_DELAY_FINE_CM, {.min = 0, .max = 4000}, "727.44", 1000, 1000},
    ParseCase{NET_DELAY_FINE_FEET, {.min = 0, .max = 4000}, "23.866", 1000, 1000},
    ParseCase{NET_DELAY_FINE_FEET, {.min = 0, .max = 4000}, "1e9", 4000, std::nullopt}));

// The distance types run at the default temperature and at one far from it, 0 or 100, because the
// size of a step changes with it. The fine milliseconds go up to 12000 to cross step 9616, where
// the step size and the number of decimals change.
INSTANTIATE_TEST_SUITE_P(Delay, NumEditRange, testing::Values(
    RangeCase{NET_DELAY_MS, kOutput},
    RangeCase{NET_DELAY_MS, kInput},
    RangeCase{NET_DELAY_MS_LONG, kOutput},
    RangeCase{NET_DELAY_CM, kOutput},
    RangeCase{NET_DELAY_CM, At(kOutput, 0, 0)},
    RangeCase{NET_DELAY_INCH, kOutput},
    RangeCase{NET_DELAY_INCH, At(kOutput, 0, 100)},
    RangeCase{NET_DELAY_FINE_MS, {.min = 0, .max = 12000}},
    RangeCase{NET_DELAY_FINE_CM, {.min = 0, .max = 4000}},
    RangeCase{NET_DELAY_FINE_FEET, {.min = 0, .max = 4000}}));

} // namespace
