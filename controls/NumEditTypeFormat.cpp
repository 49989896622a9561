/*
 * Turns a field's stored integer into the text it shows. The entry point at the end tries the
 * scaled and frequency families first, then picks a helper by type. The helpers depend only on
 * their arguments and constant tables, and the parser applies the reverse conversions with the
 * same unit constants, so a change to a formula here needs its counterpart there.
 */
#include "controls/NumEditType.h"
#include "controls/NumEditTypeFamily.h"
#include "controls/NumEditTypeUnits.h"
#include "model/LookupTables.h"

namespace {

// Distance a delay of v steps covers, in metres.
double DelayMetres(const NumEditField& f)
{
    // Speed in metres per second over 1000 is metres per millisecond. At 340 m/s, 48 steps of 1/48
    // ms make 1 ms, or 0.34 m, which the centimetre type shows as "34.00CM".
    return SpeedOfSound(kSoundAtZero, f.temperature) / 1000 * (f.value * kMsPerDelayStep);
}

double FineDelayMetres(const NumEditField& f)
{
    return SpeedOfSound(kSoundAtZeroFine, f.temperature) / 1000 * (f.value * kMsPerFineStep);
}

CString FormatDelay(NumEditType type, const NumEditField& f, bool chinese)
{
    switch (type) {
    case NET_DELAY_CM:
        return CString::Formatted(chinese ? "%0.2f厘米" : "%0.2fCM", DelayMetres(f) * 100);
    case NET_DELAY_INCH:
        return CString::Formatted(chinese ? "%0.2f英寸" : "%0.2fINCH", DelayMetres(f) * kInchesPerMetre);
    default:  // NET_DELAY_MS, NET_DELAY_MS_LONG
        return CString::Formatted(chinese ? "%0.3f毫秒" : "%0.3fMS", f.value * kMsPerDelayStep);
    }
}

CString FormatFineDelay(NumEditType type, const NumEditField& f)
{
    switch (type) {
    case NET_DELAY_FINE_CM:
        return CString::Formatted("%0.3f", FineDelayMetres(f) * 100);
    case NET_DELAY_FINE_FEET:
        return CString::Formatted("%0.3f", FineDelayMetres(f) * kFeetPerMetre);
    default:  // NET_DELAY_FINE_MS: finer steps up to 100 ms, then the 0.021 ms steps
        // Both formulas meet at 100 ms: the value kFineStepsAt100Ms itself takes the second one
        // and shows "100.000", the next step "100.021".
        if (f.value < kFineStepsAt100Ms)
            return CString::Formatted("%0.4f", f.value * kMsPerFineStepBelow100);
        return CString::Formatted("%0.3f", 100 + (f.value - kFineStepsAt100Ms) * kMsPerFineStep);
    }
}

CString FormatTimeCode(int v)
{
    // Codes 0 to 6 are tenths, 0.3 to 0.9 ms; code 7 starts the whole milliseconds at "1ms".
    if (v <= 6)
        return CString::Formatted("%0.1fms", (v + 3) * 0.1);
    return CString::Formatted("%dms", v - 6);
}

// The fixed texts some frequency types show at the ends of their range,
// whatever the range's numbers are.
struct EndTexts {
    // Null means that this end has no fixed text and shows its number.
    const char* atMin;
    const char* atMax;
};

EndTexts FixedEndTexts(NumEditType type)
{
    switch (type) {
    case NET_FREQ_HZ_TOP: return {nullptr, "20000Hz"};
    case NET_HPF_FREQ: return {"20Hz", "1000Hz"};
    case NET_LPF_FREQ: return {"5000Hz", "20000Hz"};
    default: return {nullptr, nullptr};
    }
}

CString FormatFrequency(NumEditType type, const NumEditField& f)
{
    if (type == NET_FREQ)
        return CString::Formatted("%d", f.value);
    const EndTexts ends = FixedEndTexts(type);
    // The minimum is tested first, so a high-pass field whose min and max are equal shows "20Hz".
    if (ends.atMin && f.value == f.min)
        return ends.atMin;
    if (ends.atMax && f.value == f.max)
        return ends.atMax;
    return CString::Formatted("%dHz", f.value);
}

// The OFF word replaces the whole text at one end of the range.
bool ShowsOff(NumEditType type, const NumEditField& f)
{
    switch (type) {
    // This type tests for a literal 0, not for f.min, and the parser's OFF value for it is 0 as
    // well.
    case NET_LEVEL_DBU: return f.value == 0;
    case NET_GAIN_DB_OFF_LOW: return f.value == f.min;
    case NET_GAIN_DB_OFF_HIGH: return f.value == f.max;
    default: return false;
    }
}

CString FormatScaled(NumEditType type, const NumEditField& f, bool chinese)
{
    if (ShowsOff(type, f))
        return chinese ? "关闭" : "OFF";
    // The gain type shows its value as if it were inside the range.
    const int v = type == NET_GAIN_DB ? ClampToRange(f.value, f.min, f.max) : f.value;
    // With scale 1 and offset 20, a value of 30 gives 10, shown as "10dB" by NET_GAIN_DB and
    // "10.0dB" by NET_GAIN_DB_OFF_HIGH.
    const double shown = v * f.scale - f.offset;
    switch (type) {
    case NET_LEVEL_DBU: return CString::Formatted("%0.0fdBu", shown);
    case NET_LEVEL_DBU_TENTHS: return CString::Formatted("%0.1fdBu", shown);
    case NET_GAIN_DB_OFF_LOW:
    case NET_GAIN_DB: return CString::Formatted("%0.0fdB", shown);
    case NET_GAIN_DB_OFF_HIGH: return CString::Formatted("%0.1fdB", shown);
    default: return CString::Formatted("%0.1f", shown);  // NET_SCALED
    }
}

// The integer and count types, which end with the field's label.
CString FormatWithLabel(NumEditType type, const NumEditField& f)
{
    // Only the count and doubled types are held to the maximum: with max 10 and value 12 they show
    // 10 and 20, while the tenths type still shows 1.2.
    const int held = std::min(f.value, f.max);
    CString text;
    switch (type) {
    case NET_PERCENT: text.Format("%d%%", TruncToInt(f.value * f.scale)); break;
    case NET_DB: text.Format("%ddB", TruncToInt(f.value * f.scale)); break;
    case NET_INTEGER: text.Format("%d", TruncToInt(f.value * f.scale)); break;
    case NET_TENTHS: text.Format("%.1f", f.value * 0.1); break;
    case NET_HUNDREDTHS: text.Format("%.2f", f.value * 0.01); break;
    case NET_DOUBLED: text.Format("%d", 2 * held); break;
    default: text.Format("%d", held); break;  // NET_COUNT
    }
    return text + f.label;
}

CString FormatTemperature(int code)
{
    const int celsius = code - 50;
    // The added 0.5 rounds to the nearest degree: code 71 is 21C, 37.8 + 32 + 0.5 = 70.3, shown as
    // 70F instead of 69F.
    const int fahrenheit = TruncToInt(celsius * 1.8 + 32 + 0.5);
    return CString::Formatted("%dC(%dF)", celsius, fahrenheit);
}

CString FormatBalance(const NumEditField& f)
{
    const int v = f.value;
    // Counts down to the centre and up again: 0 is "R_100%", 99 is "R_1%", 100 is "OFF", 101 is
    // "L_1%". A value above both 100 and f.max gives an empty text.
    if (v <= 99)
        return CString::Formatted("R_%d%%", 100 - v);
    if (v == 100)
        return "OFF";
    if (v <= f.max)
        return CString::Formatted("L_%d%%", v - 100);
    return "";
}

CString FormatQ(int index)
{
    // The clamp keeps an index outside the table from reading past its ends.
    const double q = g_qTable[ClampToRange(index, 0, kBandwidthSteps - 1)];
    return CString::Formatted(q > 10 ? "%0.2f" : "%0.3f", q);
}

} // namespace

std::optional<CString> FormatNumEditText(NumEditType type, const NumEditField& f, bool chinese)
{
    if (IsScaledType(type))
        return FormatScaled(type, f, chinese);
    if (IsFrequencyType(type))
        return FormatFrequency(type, f);
    switch (type) {
    case NET_DELAY_MS:
    case NET_DELAY_CM:
    case NET_DELAY_INCH:
    case NET_DELAY_MS_LONG:
        return FormatDelay(type, f, chinese);
    case NET_DELAY_FINE_MS:
    case NET_DELAY_FINE_CM:
    case NET_DELAY_FINE_FEET:
        return FormatFineDelay(type, f);
    case NET_CENTRED:
        // The halving is an integer division, as in the parser: with max 25 the centre is 12, so a
        // value of 12 shows "0.0".
        return CString::Formatted("%0.1f", (f.value - f.max / 2) * f.scale);
    case NET_TIME_MS:
        return FormatTimeCode(f.value);
    case NET_BANDWIDTH:
        // The parser subtracts the same 0.05 before dividing by the scale; index 0 shows "0.05".
        return CString::Formatted("%0.2f", f.value * f.scale + 0.05);
    case NET_Q:
        return FormatQ(f.value);
    case NET_PERCENT:
    case NET_HUNDREDTHS:
    case NET_COUNT:
    case NET_INTEGER:
    case NET_TENTHS:
    case NET_DOUBLED:
    case NET_DB:
        return FormatWithLabel(type, f);
    case NET_TEMPERATURE:
        return FormatTemperature(f.value);
    case NET_BALANCE:
        return FormatBalance(f);
    default:  // NET_NONE
        // Codes that match no case also end here, and the caller then leaves the field's text
        // alone.
        return std::nullopt;
    }
}
