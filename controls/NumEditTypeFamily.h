#pragma once
// The families of numeric edit types that share their conversions.

#include "controls/NumEditType.h"

// v * scale - offset, some with an OFF word.
constexpr bool IsScaledType(NumEditType type)
{
    return type == NET_SCALED || type == NET_LEVEL_DBU || type == NET_LEVEL_DBU_TENTHS ||
           type == NET_GAIN_DB_OFF_LOW || type == NET_GAIN_DB || type == NET_GAIN_DB_OFF_HIGH;
}

// Whole hertz, read as integers.
constexpr bool IsFrequencyType(NumEditType type)
{
    return type == NET_FREQ || type == NET_FREQ_HZ || type == NET_FREQ_HZ_TOP || type == NET_HPF_FREQ ||
           type == NET_LPF_FREQ;
}
