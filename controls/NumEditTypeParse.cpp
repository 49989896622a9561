#include "controls/NumEditType.h"
#include "controls/NumEditTypeFamily.h"
#include "controls/NumEditTypeNumber.h"
#include "controls/NumEditTypeUnits.h"
#include "model/LookupTables.h"

#include <cmath>
#include <cstring>

// Every parser turns the typed text into the shown number, converts that into
// the stored unit and rounds to the nearest step, so that committing a text the
// field shows gives back the value it shows.

namespace {

bool IsOffWord(const char* text)
{
    return std::strcmp(text, "OFF") == 0 || std::strcmp(text, "关闭") == 0;
}

// The stored value an OFF word of a scaled type stands for: the end of the
// range at which the field shows OFF, the highest level for a threshold; none
// for the types that never show OFF (the value then stays).
std::optional<double> OffValue(NumEditType type, const NumEditField& f)
{
    switch (type) {
    case NET_LEVEL_DBU: return 0.0;
    case NET_GAIN_DB_OFF_LOW: return f.min;
    case NET_LEVEL_DBU_TENTHS:
    case NET_GAIN_DB_OFF_HIGH: return f.max;
    default: return std::nullopt;  // NET_SCALED, NET_GAIN_DB
    }
}

// The shown number the text stands for, or none when the type takes nothing
// from it.
std::optional<double> TypedNumber(NumEditType type, const char* text)
{
    switch (type) {
    case NET_NONE:
    case NET_TEMPERATURE:
    case NET_BALANCE:
        return std::nullopt;
    case NET_FREQ:
    case NET_FREQ_HZ:
    case NET_FREQ_HZ_TOP:
        if (std::strcmp(text, "OFF") == 0)
            return std::nullopt;
        return ReadLeadingInteger(text);
    case NET_HPF_FREQ:
    case NET_LPF_FREQ:
        return ReadLeadingInteger(text);
    default:
        return ReadLeadingReal(text);
    }
}

// Milliseconds of a delay given as a distance in metres.
double DistanceMs(double metres, double atZero, int temperatureCode)
{
    return 1000 * metres / SpeedOfSound(atZero, temperatureCode);
}

// The time code of a time in ms: 0.3 ... 0.9 in tenths, then whole ms from 1;
// the gap between 0.9 and 1 takes nothing.
std::optional<double> TimeCode(double ms)
{
    if (ms >= 0.3 && ms <= 0.9)
        return (ms - 0.3) / 0.1;
    if (ms >= 1 && ms <= 106)
        return ms + 6;
    return std::nullopt;
}

// The fine millisecond type has finer steps below 100 ms than above.
double FineMsSteps(double ms)
{
    if (ms < 100)
        return ms / kMsPerFineStepBelow100;
    return kFineStepsAt100Ms + (ms - 100) / kMsPerFineStep;
}

// The bandwidth index whose Q is nearest, the first of equal ones.
double NearestQIndex(double q)
{
    int best = 0;
    for (int i = 1; i < kBandwidthSteps; ++i) {
        if (std::fabs(g_qTable[i] - q) < std::fabs(g_qTable[best] - q))
            best = i;
    }
    return best;
}

// The shown number x in the type's stored unit, not yet rounded.
std::optional<double> StoredUnit(NumEditType type, const NumEditField& f, double x)
{
    if (IsScaledType(type))
        return (x + f.offset) / f.scale;
    switch (type) {
    case NET_DELAY_MS:
    case NET_DELAY_MS_LONG:
        return x / kMsPerDelayStep;
    case NET_DELAY_CM:
        return DistanceMs(x / 100, kSoundAtZero, f.temperature) / kMsPerDelayStep;
    case NET_DELAY_INCH:
        return DistanceMs(x / kInchesPerMetre, kSoundAtZero, f.temperature) / kMsPerDelayStep;
    case NET_DELAY_FINE_MS:
        return FineMsSteps(x);
    case NET_DELAY_FINE_CM:
        return DistanceMs(x / 100, kSoundAtZeroFine, f.temperature) / kMsPerFineStep;
    case NET_DELAY_FINE_FEET:
        return DistanceMs(x / kFeetPerMetre, kSoundAtZeroFine, f.temperature) / kMsPerFineStep;
    case NET_CENTRED:
        return f.max / 2 + x / f.scale;
    case NET_TIME_MS:
        return TimeCode(x);
    case NET_BANDWIDTH:
        return (x - 0.05) / f.scale;
    case NET_Q:
        return NearestQIndex(x);
    case NET_PERCENT:
    case NET_INTEGER:
    case NET_DB:
        return x / f.scale;
    case NET_TENTHS:
        return x * 10;
    case NET_HUNDREDTHS:
        return x * 100;
    case NET_DOUBLED:
        return x / 2;
    default:  // NET_COUNT and the frequencies
        return x;
    }
}

// A committed time is first brought to the shortest one and to the longest the
// range holds, so that no typed time is refused.
double LimitCommittedTime(double ms, int max)
{
    if (ms < 0.3)
        ms = 0.3;
    if (ms + 6 > max)
        ms = max - 6;
    return ms;
}

// The stored value, in the type's unit and rounded to the nearest step, that
// the text stands for; none when the type takes nothing from it.
std::optional<double> RoundedValue(NumEditType type, const NumEditField& f, const char* text, bool committing)
{
    if (IsScaledType(type) && IsOffWord(text))
        return OffValue(type, f);
    std::optional<double> x = TypedNumber(type, text);
    if (!x)
        return std::nullopt;
    if (committing && type == NET_TIME_MS)
        x = LimitCommittedTime(*x, f.max);
    const std::optional<double> stored = StoredUnit(type, f, *x);
    if (!stored || std::isnan(*stored))
        return std::nullopt;
    return std::floor(*stored + 0.5);
}

} // namespace

std::optional<int> CommitNumEditText(NumEditType type, const NumEditField& f, const char* text)
{
    const std::optional<double> v = RoundedValue(type, f, text, true);
    if (!v)
        return std::nullopt;
    return ClampToRange(TruncToInt(*v), f.min, f.max);
}

std::optional<int> ParseNumEditTextSilently(NumEditType type, const NumEditField& f, const char* text)
{
    const std::optional<double> v = RoundedValue(type, f, text, false);
    if (!v || *v < f.min || *v > f.max)
        return std::nullopt;
    return static_cast<int>(*v);
}

bool CommitsUnmodifiedText(NumEditType type)
{
    return IsFrequencyType(type);
}
