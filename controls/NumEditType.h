#pragma once
// The value types of the numeric edit and the conversions between a field's
// stored integer and its text: the formatter, the commit (run when the field
// loses the focus) and the silent parse (run when the value is read while typed
// text is not yet committed). Pure functions, so they run without a window.

#include "platform/core/CString.h"

#include <optional>

// The numbers are the stored type codes.
enum NumEditType : int {
    NET_DELAY_MS = 0,          // 1/48 ms steps shown as milliseconds
    NET_DELAY_CM = 1,          // 1/48 ms steps shown as centimetres
    NET_DELAY_INCH = 2,        // 1/48 ms steps shown as inches
    NET_CENTRED = 3,           // (v - max / 2) * scale
    NET_FREQ = 4,              // whole Hz, plain number
    NET_TIME_MS = 5,           // time code: 0.3 ... 0.9 ms, then whole ms
    NET_NONE = 6,              // shows nothing, takes nothing
    NET_BANDWIDTH = 7,         // bandwidth index shown in octaves
    NET_FREQ_HZ = 8,           // whole Hz with "Hz"
    NET_FREQ_HZ_TOP = 9,       // as NET_FREQ_HZ, "20000Hz" at the maximum
    NET_SCALED = 10,           // v * scale - offset
    NET_Q = 11,                // bandwidth index shown as its Q
    NET_TEMPERATURE = 12,      // degrees Celsius + 50, shown in C and F
    NET_PERCENT = 13,          // v * scale with "%"
    NET_HUNDREDTHS = 14,       // v * 0.01
    NET_COUNT = 15,            // v
    NET_DELAY_FINE_MS = 16,    // fine delay steps shown as milliseconds
    NET_DELAY_FINE_CM = 17,    // 0.021 ms steps shown as centimetres
    NET_DELAY_FINE_FEET = 18,  // 0.021 ms steps shown as feet
    NET_DELAY_MS_LONG = 19,    // 1/48 ms steps shown as milliseconds
    NET_INTEGER = 20,          // v * scale
    NET_TENTHS = 21,           // v * 0.1
    NET_DOUBLED = 22,          // 2 * v
    NET_LEVEL_DBU = 23,        // v * scale - offset in dBu, OFF at 0
    NET_LEVEL_DBU_TENTHS = 24, // v * scale - offset in dBu, one decimal
    NET_GAIN_DB_OFF_LOW = 25,  // v * scale - offset in dB, OFF at the minimum
    NET_GAIN_DB = 26,          // v * scale - offset in dB
    NET_DB = 27,               // v * scale with "dB"
    NET_HPF_FREQ = 28,         // whole Hz, "20Hz" and "1000Hz" at the ends
    NET_LPF_FREQ = 29,         // whole Hz, "5000Hz" and "20000Hz" at the ends
    NET_GAIN_DB_OFF_HIGH = 30, // v * scale - offset in dB, OFF at the maximum
    NET_BALANCE = 31,          // 0 ... 200: right, OFF, left percentage
};

// What the conversions read of a numeric field.
struct NumEditField {
    int value = 0;
    int min = 0;
    int max = 0;
    double scale = 0.0;
    double offset = 0.0;
    int temperature = 75;  // degrees Celsius + 50 for the distance types
    CString label{};       // unit appended by the count and integer types
};

// The field's text in Chinese (chinese set) or English; none for NET_NONE,
// whose text is left as it stands.
std::optional<CString> FormatNumEditText(NumEditType type, const NumEditField& field, bool chinese);

// The value a commit of the typed text stores, always inside the field's
// range; none when the commit leaves the value as it is.
std::optional<int> CommitNumEditText(NumEditType type, const NumEditField& field, const char* text);

// The value the silent parse stores: the typed value when it lies inside the
// field's range, otherwise none.
std::optional<int> ParseNumEditTextSilently(NumEditType type, const NumEditField& field, const char* text);

// Whether a commit of text the user has not modified still stores its number
// (the frequency types); the others leave the value alone then.
bool CommitsUnmodifiedText(NumEditType type);
