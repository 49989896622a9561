#pragma once
// Units shared by the formatters and the parsers of the numeric edit types.

#include <algorithm>
#include <climits>

// Milliseconds per delay step (the double nearest 1/48).
constexpr double kMsPerDelayStep = 0.020833333333333332;
// Milliseconds per step of the fine delay types, and per step of the fine
// millisecond type below its 100 ms point.
constexpr double kMsPerFineStep = 0.021;
constexpr double kMsPerFineStepBelow100 = 0.0104;
constexpr int kFineStepsAt100Ms = 9616;

constexpr double kInchesPerMetre = 3.28 * 12;
constexpr double kFeetPerMetre = 3.2808;

// Speed of sound at 0 degrees Celsius: the delay distance types use the first,
// the fine delay types the second.
constexpr double kSoundAtZero = 331.0;
constexpr double kSoundAtZeroFine = 331.4;

// Speed of sound in m/s for a temperature code (degrees Celsius + 50).
constexpr double SpeedOfSound(double atZero, int temperatureCode)
{
    return atZero + 0.6 * (temperatureCode - 50);
}

// Toward zero, saturated to the int range so that no number is out of reach.
inline int TruncToInt(double a)
{
    if (!(a > INT_MIN))
        return INT_MIN;
    if (!(a < INT_MAX))
        return INT_MAX;
    return static_cast<int>(a);
}

// v limited to lo ... hi; lo wins when the range is empty.
constexpr int ClampToRange(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }
