/*
 * Checks how whole-number frequencies turn into text and how typed text turns back into a value.
 * The three fields carry the limits that decide which typed numbers fit, and the same fields serve
 * the format, parse and range cases. One more test walks the type enumeration to pin which types
 * take text that was not typed.
 */
#include "NumEditTypeCases.h"

namespace {

const NumEditField kAudio{.min = 20, .max = 20000};
const NumEditField kHighPass{.min = 20, .max = 1000};
const NumEditField kLowPass{.min = 5000, .max = 20000};

INSTANTIATE_TEST_SUITE_P(Frequency, NumEditFormat, testing::Values(
    FormatCase{NET_FREQ, WithValue(kAudio, 20), "20", "20"},
    FormatCase{NET_FREQ, WithValue(kAudio, 1000), "1000", "1000"},
    FormatCase{NET_FREQ_HZ, WithValue(kAudio, 20000), "20000Hz", "20000Hz"},
    FormatCase{NET_FREQ_HZ_TOP, WithValue(kAudio, 19585), "19585Hz", "19585Hz"},
    FormatCase{NET_FREQ_HZ_TOP, WithValue(kAudio, 20000), "20000Hz", "20000Hz"},
    FormatCase{NET_HPF_FREQ, WithValue(kHighPass, 20), "20Hz", "20Hz"},
    FormatCase{NET_HPF_FREQ, WithValue(kHighPass, 515), "515Hz", "515Hz"},
    FormatCase{NET_HPF_FREQ, WithValue(kHighPass, 1000), "1000Hz", "1000Hz"},
    FormatCase{NET_LPF_FREQ, WithValue(kLowPass, 5000), "5000Hz", "5000Hz"},
    FormatCase{NET_LPF_FREQ, WithValue(kLowPass, 20000), "20000Hz", "20000Hz"}));

// The first expected value is the number limited to the range, the second is empty when limiting
// was needed. The number is read up to the first character that does not belong to it: "1.5k"
// gives 1, which is raised to 20, and "12000.9Hz" loses its fraction. A number too large for an
// int must still end at the maximum.
INSTANTIATE_TEST_SUITE_P(Frequency, NumEditParse, testing::Values(
    ParseCase{NET_FREQ, kAudio, "500", 500, 500},
    ParseCase{NET_FREQ, kAudio, "1.5k", 20, std::nullopt},
    ParseCase{NET_FREQ, kAudio, "OFF", std::nullopt, std::nullopt},
    ParseCase{NET_FREQ_HZ, kAudio, "1000Hz", 1000, 1000},
    ParseCase{NET_FREQ_HZ, kAudio, "100000", 20000, std::nullopt},
    ParseCase{NET_FREQ_HZ, kAudio, "99999999999999", 20000, std::nullopt},
    ParseCase{NET_FREQ_HZ, kAudio, "-5", 20, std::nullopt},
    ParseCase{NET_FREQ_HZ, kAudio, "OFF", std::nullopt, std::nullopt},
    ParseCase{NET_FREQ_HZ_TOP, kAudio, " 8000", 8000, 8000},
    ParseCase{NET_FREQ_HZ_TOP, kAudio, "OFF", std::nullopt, std::nullopt},
    // The crossover types have no OFF word: it reads as 0 and is limited.
    ParseCase{NET_HPF_FREQ, kHighPass, "OFF", 20, std::nullopt},
    ParseCase{NET_HPF_FREQ, kHighPass, "2000Hz", 1000, std::nullopt},
    ParseCase{NET_LPF_FREQ, kLowPass, "12000.9Hz", 12000, 12000},
    ParseCase{NET_LPF_FREQ, kLowPass, "4000", 5000, std::nullopt}));

TEST(NumEditType, OnlyTheFrequencyTypesStoreUnmodifiedText)
{
    // The loop relies on the enumerators being consecutive between these two ends; a type placed
    // outside them would not be checked.
    for (int t = NET_DELAY_MS; t <= NET_BALANCE; ++t) {
        const auto type = static_cast<NumEditType>(t);
        const bool frequency = type == NET_FREQ || type == NET_FREQ_HZ || type == NET_FREQ_HZ_TOP ||
                               type == NET_HPF_FREQ || type == NET_LPF_FREQ;
        EXPECT_EQ(CommitsUnmodifiedText(type), frequency) << "type " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Frequency, NumEditRange, testing::Values(
    RangeCase{NET_FREQ, kAudio},
    RangeCase{NET_FREQ_HZ, kAudio},
    RangeCase{NET_FREQ_HZ_TOP, kAudio},
    RangeCase{NET_HPF_FREQ, kHighPass},
    RangeCase{NET_LPF_FREQ, kLowPass}));

} // namespace
