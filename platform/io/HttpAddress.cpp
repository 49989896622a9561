#include "platform/io/HttpAddress.h"

#include <algorithm>
#include <cctype>

bool IsServerName(const CString& server)
{
    const std::string& text = server.str();
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':';
    });
}

bool IsObjectPath(const char* path)
{
    if (!path || path[0] != '/')
        return false;
    for (const char* p = path; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c <= ' ' || c == 0x7F || c == '#' || c == '\\')
            return false;
    }
    return true;
}

std::string HttpUrl(const CString& server, INTERNET_PORT port, const char* path)
{
    const bool ipv6 = server.Find(':') >= 0;
    std::string url = "http://";
    url += ipv6 ? "[" + server.str() + "]" : server.str();
    url += ':' + std::to_string(port);
    url += path;
    return url;
}
