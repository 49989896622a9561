/*
 * Reads filter lists into labels with patterns and writes them in the forms Qt and the "|"
 * notation need. ParseFileFilter splits the list into pairs and passes each pattern through
 * NormalisedPattern, so later comparisons see one spelling.
 */
#include "platform/ui/FileFilters.h"

#include <string>
#include <string_view>

namespace {

// A leading dot needs something after it: ".dat" counts as a pattern, "." alone does not.
bool LooksLikePattern(const CString& text)
{
    return text.Find('*') >= 0 || text.Find('?') >= 0 || (text.GetLength() > 1 && text[0] == '.');
}

// Empty parts are kept: "a||" gives "a", "" and "". Dropping them would shift the pairs of label
// and pattern in ParseFileFilter.
std::vector<CString> Split(const CString& text, const char* separators)
{
    std::vector<CString> parts;
    const std::string_view cuts(separators);
    std::string part;
    for (const char c : text.str()) {
        if (cuts.find(c) != std::string_view::npos) {
            parts.emplace_back(part.c_str());
            part.clear();
        } else {
            part += c;
        }
    }
    parts.emplace_back(part.c_str());
    return parts;
}

}  // namespace

CString NameFilter::QtFilter() const
{
    CString joined;
    for (const CString& pattern : patterns)
        joined += (joined.IsEmpty() ? "" : " ") + pattern;
    return label + " (" + joined + ")";
}

CString NormalisedPattern(const CString& pattern)
{
    CString trimmed = pattern;
    trimmed.Trim();
    if (trimmed == "*.*")
        return "*";
    if (!trimmed.IsEmpty() && trimmed[0] == '.')
        return "*" + trimmed;
    return trimmed;
}

std::vector<NameFilter> ParseFileFilter(const CString& filter)
{
    std::vector<NameFilter> filters;
    const std::vector<CString> tokens = Split(filter, "|");
    // Tokens go in pairs up to the first empty label. "Data|*.dat;.bin||" gives one filter with
    // "*.dat" and "*.bin", then stops at the empty third token.
    for (size_t i = 0; i < tokens.size(); i += 2) {
        const CString& label = tokens[i];
        if (label.IsEmpty())
            break;
        // A last label without a partner gets empty patterns instead of a read past the end.
        CString patterns = i + 1 < tokens.size() ? tokens[i + 1] : CString();
        if (patterns.IsEmpty() && LooksLikePattern(label))
            patterns = label;
        NameFilter parsed{label, {}};
        for (const CString& piece : Split(patterns, "; ,"))
            if (const CString pattern = NormalisedPattern(piece); !pattern.IsEmpty())
                parsed.patterns.push_back(pattern);
        // A filter without a usable pattern shows every file.
        if (parsed.patterns.empty())
            parsed.patterns.emplace_back("*");
        filters.push_back(parsed);
    }
    return filters;
}

// "A", "*.a" and the closing empty string become "A|*.a||". The input must end with an empty
// string, since that is what stops the loop; null gives an empty result.
CString BarsFromNulFilter(const char* filter)
{
    CString bars;
    if (!filter)
        return bars;
    while (*filter) {
        const CString piece(filter);
        bars += piece + "|";
        filter += piece.GetLength() + 1;
    }
    return bars + "|";
}
