#include "platform/io/HttpAddress.h"

#include <arpa/inet.h>
#include <strings.h>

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

bool IsLoopbackHost(std::string_view host)
{
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string name(host);
    if (strcasecmp(name.c_str(), "localhost") == 0)
        return true;
    in_addr v4 {};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6 {};
    return inet_pton(AF_INET6, name.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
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
