/*
 * Splits a connection string into upper-case keys and their values in one pass. A single position
 * moves through the text: the parser finds a key, then the value readers advance the position to
 * the separator or the end. The first malformed pair stops the parse with a message.
 */
#include "platform/io/ConnectString.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

void SkipSpaces(const std::string& text, size_t& at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::string Upper(std::string text)
{
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A value in braces or quotes, from its opening character; `at` ends past the closing one.
bool ReadEnclosed(const std::string& text, size_t& at, std::string& value)
{
    const char close = text[at] == '{' ? '}' : text[at];
    for (++at; at < text.size(); ++at) {
        if (text[at] != close) {
            value += text[at];
            continue;
        }
        // A doubled brace stands for one, so {x}}y} yields x}y. Quotes have no such escape: the
        // next matching quote closes the value.
        if (close == '}' && at + 1 < text.size() && text[at + 1] == '}') {
            value += '}';
            ++at;
            continue;
        }
        ++at;
        return true;
    }
    return false;
}

bool ReadValue(const std::string& text, size_t& at, std::string& value, CString& error)
{
    SkipSpaces(text, at);
    if (at < text.size() && (text[at] == '{' || text[at] == '"' || text[at] == '\'')) {
        if (!ReadEnclosed(text, at, value)) {
            error = "The connection string has an unclosed brace or quote";
            return false;
        }
        SkipSpaces(text, at);
        if (at < text.size() && text[at] != ';') {
            error = "The connection string has text after a closing brace or quote";
            return false;
        }
        return true;
    }
    // Without a further ';' find gives npos, and min turns that into the end of the text. Blanks
    // are trimmed here, while an enclosed value keeps its own.
    const size_t end = std::min(text.find(';', at), text.size());
    value = Trimmed(text.substr(at, end - at));
    at = end;
    return true;
}

}  // namespace

bool ParseConnectString(const CString& connect, ConnectAttributes& attributes, CString& error)
{
    attributes.clear();
    const std::string& text = connect.str();
    // ReadValue stops on the ';' or at the end, and the loop's increment steps over it. Empty
    // pairs, as in "A=1;;B=2", are skipped.
    for (size_t at = 0; at < text.size(); ++at) {
        SkipSpaces(text, at);
        if (at == text.size() || text[at] == ';')
            continue;
        const size_t equals = text.find('=', at);
        const std::string key = equals == std::string::npos ? std::string() : Upper(Trimmed(text.substr(at, equals - at)));
        // A ';' inside the key means an earlier pair had no '=': "A;B=1" finds its first '=' after
        // B and gives the key "A;B".
        if (key.empty() || key.find(';') != std::string::npos) {
            error = "The connection string has a pair without a key and '='";
            return false;
        }
        at = equals + 1;
        std::string value;
        if (!ReadValue(text, at, value, error))
            return false;
        // A repeated key keeps its last value. Pairs stored before a later error stay in the map.
        attributes[key] = CString(value);
    }
    return true;
}
