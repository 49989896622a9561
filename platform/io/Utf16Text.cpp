#include "platform/io/Utf16Text.h"

namespace {

// The length of the sequence a lead byte starts and the bits it carries; 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead, char32_t& value)
{
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead < 0xE0) {
        value = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        value = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead < 0xF5) {
        value = lead & 0x07;
        return 4;
    }
    return 0;
}

bool IsShortestForm(char32_t value, int length)
{
    static constexpr char32_t kFirst[] = {0, 0, 0x80, 0x800, 0x10000};
    return value >= kFirst[length];
}

}  // namespace

bool Utf8ToUtf16(const std::string& utf8, std::u16string& out)
{
    out.clear();
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        char32_t value = 0;
        const int length = SequenceLength(static_cast<unsigned char>(utf8[at]), value);
        if (length == 0 || at + static_cast<size_t>(length) > utf8.size())
            return false;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(utf8[at + static_cast<size_t>(i)]);
            if ((next & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (next & 0x3F);
        }
        if (!IsShortestForm(value, length) || (value >= 0xD800 && value < 0xE000) || value > 0x10FFFF)
            return false;
        if (value < 0x10000) {
            out += static_cast<char16_t>(value);
        } else {
            value -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (value >> 10));
            out += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
        }
        at += static_cast<size_t>(length);
    }
    return true;
}
