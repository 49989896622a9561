/*
 * Checks the types whose integer value stands for a level: the shown number is value times scale
 * minus offset, and parsing runs the same formula backwards. On top of that some types replace one
 * end of the range by the word OFF or its Chinese form. The fields below supply scale and offset,
 * so a wrong pair would shift the texts and the parsed values alike.
 */
#include "NumEditTypeCases.h"

namespace {

// The pages' settings: equaliser gain, noise gate, limiter threshold, channel
// gain, microphone reduce.
const NumEditField kEqGain{.min = 0, .max = 400, .scale = 0.1, .offset = 20};
const NumEditField kNoiseGate{.min = 0, .max = 100, .scale = 1, .offset = 120};
// The value 360 gives 360 * 0.1 - 30 = 6.0, the top of the range, and 300 gives 0.0.
const NumEditField kThreshold{.min = 0, .max = 360, .scale = 0.1, .offset = 30};
const NumEditField kChannelGain{.min = 0, .max = 60, .scale = 1, .offset = 60};
const NumEditField kReduce{.min = 0, .max = 80, .scale = 1, .offset = 80};

// OFF takes the place of the number at one end: value 0 for the low types, where 1 already shows
// -59dB, and the maximum for the high type, where 79 still shows -1.0dB. The plain gain type has
// no such word and shows -60dB at 0.
INSTANTIATE_TEST_SUITE_P(Level, NumEditFormat, testing::Values(
    FormatCase{NET_SCALED, WithValue(kEqGain, 0), "-20.0", "-20.0"},
    FormatCase{NET_SCALED, WithValue(kEqGain, 200), "0.0", "0.0"},
    FormatCase{NET_SCALED, WithValue(kEqGain, 2), "-19.8", "-19.8"},
    FormatCase{NET_SCALED, WithValue(kEqGain, 400), "20.0", "20.0"},
    FormatCase{NET_LEVEL_DBU, WithValue(kNoiseGate, 0), "OFF", "关闭"},
    FormatCase{NET_LEVEL_DBU, WithValue(kNoiseGate, 1), "-119dBu", "-119dBu"},
    FormatCase{NET_LEVEL_DBU, WithValue(kNoiseGate, 100), "-20dBu", "-20dBu"},
    FormatCase{NET_LEVEL_DBU_TENTHS, WithValue(kThreshold, 0), "-30.0dBu", "-30.0dBu"},
    FormatCase{NET_LEVEL_DBU_TENTHS, WithValue(kThreshold, 300), "0.0dBu", "0.0dBu"},
    FormatCase{NET_LEVEL_DBU_TENTHS, WithValue(kThreshold, 360), "6.0dBu", "6.0dBu"},
    FormatCase{NET_GAIN_DB_OFF_LOW, WithValue(kChannelGain, 0), "OFF", "关闭"},
    FormatCase{NET_GAIN_DB_OFF_LOW, WithValue(kChannelGain, 1), "-59dB", "-59dB"},
    FormatCase{NET_GAIN_DB_OFF_LOW, WithValue(kChannelGain, 60), "0dB", "0dB"},
    FormatCase{NET_GAIN_DB, WithValue(kChannelGain, 0), "-60dB", "-60dB"},
    FormatCase{NET_GAIN_DB, WithValue(kChannelGain, 60), "0dB", "0dB"},
    // Outside the range the gain type shows the nearest end.
    FormatCase{NET_GAIN_DB, WithValue(kChannelGain, 75), "0dB", "0dB"},
    FormatCase{NET_GAIN_DB_OFF_HIGH, WithValue(kReduce, 0), "-80.0dB", "-80.0dB"},
    FormatCase{NET_GAIN_DB_OFF_HIGH, WithValue(kReduce, 79), "-1.0dB", "-1.0dB"},
    FormatCase{NET_GAIN_DB_OFF_HIGH, WithValue(kReduce, 80), "OFF", "关闭"}));

// Typed 3 becomes (3 + 20) / 0.1 = 230. The result must be rounded to the nearest step, not cut:
// in floating point -19.8 + 20 is slightly below 0.2, so cutting would store 1 instead of 2. In
// the same way -3.4 on the reduce field gives 76.6 and is stored as 77. A typed 0 on the noise
// gate would be 120, so it is limited to 100 and the second result is empty. The text "off" reads
// as 0 dB, which is value 60.
INSTANTIATE_TEST_SUITE_P(Level, NumEditParse, testing::Values(
    ParseCase{NET_SCALED, kEqGain, "3", 230, 230},
    ParseCase{NET_SCALED, kEqGain, "-19.8", 2, 2},
    ParseCase{NET_SCALED, kEqGain, "-19.84", 2, 2},
    ParseCase{NET_SCALED, kEqGain, "100", 400, std::nullopt},
    ParseCase{NET_SCALED, kEqGain, "-25dB", 0, std::nullopt},
    ParseCase{NET_SCALED, kEqGain, "OFF", std::nullopt, std::nullopt},
    ParseCase{NET_LEVEL_DBU, kNoiseGate, "OFF", 0, 0},
    ParseCase{NET_LEVEL_DBU, kNoiseGate, "-50dBu", 70, 70},
    ParseCase{NET_LEVEL_DBU, kNoiseGate, "0", 100, std::nullopt},
    // OFF on a threshold is its highest level.
    ParseCase{NET_LEVEL_DBU_TENTHS, kThreshold, "OFF", 360, 360},
    ParseCase{NET_LEVEL_DBU_TENTHS, kThreshold, "-29.8", 2, 2},
    ParseCase{NET_GAIN_DB_OFF_LOW, kChannelGain, "关闭", 0, 0},
    ParseCase{NET_GAIN_DB_OFF_LOW, kChannelGain, "OFF", 0, 0},
    // Only the exact words mean OFF; any other text is read as a number.
    ParseCase{NET_GAIN_DB_OFF_LOW, kChannelGain, "off", 60, 60},
    ParseCase{NET_GAIN_DB_OFF_LOW, kChannelGain, "-100", 0, std::nullopt},
    ParseCase{NET_GAIN_DB_OFF_LOW, kChannelGain, "-12dB", 48, 48},
    ParseCase{NET_GAIN_DB, kChannelGain, "OFF", std::nullopt, std::nullopt},
    ParseCase{NET_GAIN_DB, kChannelGain, "5", 60, std::nullopt},
    ParseCase{NET_GAIN_DB_OFF_HIGH, kReduce, "OFF", 80, 80},
    ParseCase{NET_GAIN_DB_OFF_HIGH, kReduce, "-3.4", 77, 77},
    // A field whose scale was never set takes nothing.
    ParseCase{NET_SCALED, {.min = 0, .max = 10}, "0", std::nullopt, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(Level, NumEditRange, testing::Values(
    RangeCase{NET_SCALED, kEqGain},
    RangeCase{NET_LEVEL_DBU, kNoiseGate},
    RangeCase{NET_LEVEL_DBU_TENTHS, kThreshold},
    RangeCase{NET_GAIN_DB_OFF_LOW, kChannelGain},
    RangeCase{NET_GAIN_DB_OFF_LOW, kReduce},
    RangeCase{NET_GAIN_DB, kChannelGain},
    RangeCase{NET_GAIN_DB_OFF_HIGH, kReduce}));

} // namespace
