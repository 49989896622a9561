#include "platform/core/SettingsTree.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <sstream>

namespace {

constexpr DWORD kString = 1;  // REG_SZ
constexpr DWORD kDword = 4;   // REG_DWORD

const char kHexDigits[] = "0123456789abcdef";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Two hex digits at text[at]; -1 when there are none.
int HexByte(const std::string& text, size_t at)
{
    if (at + 2 > text.size())
        return -1;
    const int high = HexValue(text[at]), low = HexValue(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

void AppendHexByte(std::string& out, unsigned char byte)
{
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

// Key paths: '%' and control characters as %HH, so a path is one plain line.
std::string EscapePath(const std::string& path)
{
    std::string out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '%') {
            out += '%';
            AppendHexByte(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> UnescapePath(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const int byte = HexByte(text, i + 1);
        if (byte < 0)
            return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

// Names and texts: quoted, with \\, \" and \xHH for control characters.
std::string Quote(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            AppendHexByte(out, byte);
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Reads a quoted text at line[at]; at moves past the closing quote.
std::optional<std::string> Unquote(const std::string& line, size_t& at)
{
    if (at >= line.size() || line[at] != '"')
        return std::nullopt;
    std::string out;
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++at >= line.size())
            return std::nullopt;
        if (line[at] == 'x') {
            const int byte = HexByte(line, at + 1);
            if (byte < 0)
                return std::nullopt;
            out += static_cast<char>(byte);
            at += 2;
        } else if (line[at] == '\\' || line[at] == '"') {
            out += line[at];
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string FormatData(const SettingsValue& value)
{
    const std::string& data = value.data;
    if (value.type == kString && !data.empty() && data.back() == '\0' && data.find('\0') == data.size() - 1)
        return Quote(data.substr(0, data.size() - 1));
    if (value.type == kDword && data.size() == 4) {
        char text[16];
        std::snprintf(text, sizeof text, "dword:%02x%02x%02x%02x", static_cast<unsigned char>(data[3]),
                      static_cast<unsigned char>(data[2]), static_cast<unsigned char>(data[1]),
                      static_cast<unsigned char>(data[0]));
        return text;
    }
    std::string out = "hex(" + std::to_string(value.type) + "):";
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendHexByte(out, static_cast<unsigned char>(data[i]));
    }
    return out;
}

std::optional<SettingsValue> ParseData(const std::string& text)
{
    SettingsValue value;
    if (!text.empty() && text[0] == '"') {
        size_t at = 0;
        const auto content = Unquote(text, at);
        if (!content || at != text.size())
            return std::nullopt;
        value.type = kString;
        value.data = *content + '\0';
        return value;
    }
    if (text.rfind("dword:", 0) == 0 && text.size() == 14) {
        // Written most significant byte first; kept little-endian.
        value.type = kDword;
        for (size_t at = 6; at < text.size(); at += 2) {
            const int byte = HexByte(text, at);
            if (byte < 0)
                return std::nullopt;
            value.data.insert(value.data.begin(), static_cast<char>(byte));
        }
        return value;
    }
    unsigned type = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "hex(%u):%n", &type, &consumed) != 1 || consumed == 0)
        return std::nullopt;
    value.type = type;
    for (size_t at = static_cast<size_t>(consumed); at < text.size(); at += 3) {
        const int byte = HexByte(text, at);
        if (byte < 0 || (at + 2 < text.size() && text[at + 2] != ','))
            return std::nullopt;
        value.data += static_cast<char>(byte);
    }
    return value;
}

// One "name"=data line.
std::optional<SettingsValue> ParseValueLine(const std::string& line)
{
    size_t at = 0;
    const auto name = Unquote(line, at);
    if (!name || at >= line.size() || line[at] != '=')
        return std::nullopt;
    auto value = ParseData(line.substr(at + 1));
    if (value)
        value->name = *name;
    return value;
}

}  // namespace

std::string SettingsLowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string FormatSettings(const SettingsTree& tree)
{
    std::string out = "; Settings of DSP Tuner, in place of the registry.\n";
    for (const auto& [lowerPath, key] : tree) {
        out += "\n[" + EscapePath(key.path) + "]\n";
        for (const auto& [lowerName, value] : key.values)
            out += Quote(value.name) + "=" + FormatData(value) + "\n";
    }
    return out;
}

SettingsTree ParseSettings(const std::string& text, std::vector<int>& badLines)
{
    SettingsTree tree;
    SettingsKey* key = nullptr;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[' && line.back() == ']' && line.size() > 2) {
            const auto path = UnescapePath(line.substr(1, line.size() - 2));
            if (path) {
                key = &tree[SettingsLowerCase(*path)];
                if (key->path.empty())
                    key->path = *path;
                continue;
            }
        } else if (key) {
            if (auto value = ParseValueLine(line)) {
                key->values[SettingsLowerCase(value->name)] = std::move(*value);
                continue;
            }
        }
        badLines.push_back(number);
        if (line[0] == '[')
            key = nullptr;  // values of an unreadable key are not put under the one before
    }
    return tree;
}
