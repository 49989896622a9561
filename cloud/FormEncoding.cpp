#include "cloud/FormEncoding.h"

#include "cloud/HttpClient.h"

namespace {

bool IsAsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string PercentEncodeFormValue(std::string_view utf8)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char ch : utf8) {
        const auto byte = static_cast<unsigned char>(ch);
        if (IsAsciiAlnum(byte) || ch == '*' || ch == '-' || ch == '.' || ch == '_') {
            encoded += ch;
        } else if (ch == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string FormBody(const FormFields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        CHttpClient converter;
        if (!body.empty())
            body += '&';
        body += name;
        body += '=';
        body += PercentEncodeFormValue(std::string_view(converter.AnsiToUtf8(value.c_str(), value.GetLength())));
    }
    return body;
}
