#include "platform/io/HttpRequestHeaders.h"

#include <algorithm>
#include <cctype>

namespace {

std::string_view NameOf(std::string_view line) { return line.substr(0, line.find(':')); }

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasHeader(const std::vector<std::string>& headers, std::string_view name)
{
    return std::any_of(headers.begin(), headers.end(),
                       [&](const std::string& line) { return SameName(NameOf(line), name); });
}

}  // namespace

void AddHeaderLines(std::vector<std::string>& headers, std::string_view text, bool onlyIfNew)
{
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find(':') == std::string_view::npos || line.front() == ':')
            continue;
        if (onlyIfNew && HasHeader(headers, NameOf(line)))
            continue;
        headers.emplace_back(line);
    }
}
