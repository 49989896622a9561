#include "platform/core/TextCodec.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

// One conversion through iconv; a character that cannot be converted is
// replaced and skipped, so that a bad byte never loses the rest of the text.
std::string Convert(const char* to, const char* from, const char* in, size_t length, const std::string& replacement,
                    size_t badInputStep)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv cannot convert between UTF-8 and GBK");
    std::string out;
    char buffer[256];
    char* src = const_cast<char*>(in);
    size_t left = length;
    while (left > 0) {
        char* dst = buffer;
        size_t room = sizeof buffer;
        const size_t rc = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (rc != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: replace one character of input and go on.
        out += replacement;
        size_t step = badInputStep;
        if (badInputStep == 0) {  // UTF-8 input: skip the whole sequence
            const unsigned char lead = static_cast<unsigned char>(*src);
            step = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        }
        step = std::min(step, left);
        src += step;
        left -= step;
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string Utf8ToGbk(const CString& utf8)
{
    return Convert("GBK", "UTF-8", utf8.c_str(), static_cast<size_t>(utf8.GetLength()), "?", 0);
}

CString GbkToUtf8(const char* bytes, size_t length)
{
    return CString(Convert("UTF-8", "GBK", bytes, length, "\xEF\xBF\xBD", 1));
}

CString GbkToUtf8(const std::string& gbk) { return GbkToUtf8(gbk.data(), gbk.size()); }

int GbkLength(const CString& utf8) { return static_cast<int>(Utf8ToGbk(utf8).size()); }
