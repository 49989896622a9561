#include "NumEditTypeCases.h"

namespace {

const NumEditField kOctaves{.min = 0, .max = 295, .scale = 0.01};
const NumEditField kQ{.min = 0, .max = 295};

INSTANTIATE_TEST_SUITE_P(Bandwidth, NumEditFormat, testing::Values(
    FormatCase{NET_BANDWIDTH, WithValue(kOctaves, 0), "0.05", "0.05"},
    FormatCase{NET_BANDWIDTH, WithValue(kOctaves, 10), "0.15", "0.15"},
    FormatCase{NET_BANDWIDTH, WithValue(kOctaves, 295), "3.00", "3.00"},
    // Two decimals above Q 10, three below.
    FormatCase{NET_Q, WithValue(kQ, 0), "28.85", "28.85"},
    FormatCase{NET_Q, WithValue(kQ, 95), "1.414", "1.414"},
    FormatCase{NET_Q, WithValue(kQ, 295), "0.404", "0.404"}));

INSTANTIATE_TEST_SUITE_P(Bandwidth, NumEditParse, testing::Values(
    ParseCase{NET_BANDWIDTH, kOctaves, "0.15", 10, 10},
    ParseCase{NET_BANDWIDTH, kOctaves, "1.414", 136, 136},
    ParseCase{NET_BANDWIDTH, kOctaves, "0", 0, std::nullopt},
    ParseCase{NET_BANDWIDTH, kOctaves, "5", 295, std::nullopt},
    ParseCase{NET_Q, kQ, "100", 0, 0},
    ParseCase{NET_Q, kQ, "0.1", 295, 295},
    ParseCase{NET_Q, kQ, "1.414", 95, 95},
    // What the field shows above Q 10 is the Q it holds.
    ParseCase{NET_Q, kQ, "28.85", 0, 0},
    // A field limited to part of the table keeps to its range.
    ParseCase{NET_Q, {.min = 10, .max = 200}, "100", 10, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(Bandwidth, NumEditRange, testing::Values(
    RangeCase{NET_BANDWIDTH, kOctaves},
    RangeCase{NET_Q, kQ}));

} // namespace
