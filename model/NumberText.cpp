/*
 * Builds the digits from unsigned values, so that the lowest int needs no special case.
 */
#include "model/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

std::string Digits(std::uint32_t value, std::uint32_t radix)
{
    std::string text;
    // The body runs at least once, so 0 gives "0"; digits come out lowest first and are reversed.
    do {
        text += "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[value % radix];
        value /= radix;
    } while (value != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

}  // namespace

CString FormatNumberText(int value, int radix)
{
    if (radix < 2 || radix > 36)
        return CString();
    std::string text;
    if (radix == 10 && value < 0)
        text = "-" + Digits(0u - static_cast<std::uint32_t>(value), 10);
    else
        text = Digits(static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(radix));
    // 31 becomes "001F"; -1 is already "FFFFFFFF" and stays.
    if (radix == 16 && text.size() < 4)
        text.insert(0, 4 - text.size(), '0');
    return CString(text);
}
