#include "controls/NumEditTypeNumber.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

const char* SkipBlanks(const char* text)
{
    while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    return text;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

const char* SkipDigits(const char* p)
{
    while (IsDigit(*p))
        ++p;
    return p;
}

// End of the decimal number starting at p (sign, digits, point, digits,
// exponent), or p itself when there is none.
const char* DecimalEnd(const char* p)
{
    const char* start = p;
    if (*p == '+' || *p == '-')
        ++p;
    const char* digits = p;
    p = SkipDigits(p);
    bool any = p != digits;
    if (*p == '.') {
        const char* fraction = p + 1;
        p = SkipDigits(fraction);
        any = any || p != fraction;
    }
    if (!any)
        return start;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-')
            ++exponent;
        if (IsDigit(*exponent))
            p = SkipDigits(exponent);
    }
    return p;
}

} // namespace

double ReadLeadingReal(const char* text)
{
    const char* start = SkipBlanks(text);
    const char* end = DecimalEnd(start);
    if (end == start)
        return 0.0;
    // Only the decimal span goes to strtod, which would otherwise also take
    // hexadecimal, "inf" and "nan". Numbers are read in the C locale, which the
    // window layer keeps for LC_NUMERIC.
    const std::string number(start, end);
    return std::strtod(number.c_str(), nullptr);
}

int ReadLeadingInteger(const char* text)
{
    const char* p = SkipBlanks(text);
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    long long value = 0;
    for (; IsDigit(*p) && value <= static_cast<long long>(INT_MAX) + 1; ++p)
        value = value * 10 + (*p - '0');
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
