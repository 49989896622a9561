#pragma once
// The header lines of a request, as the caller hands them over in one text.

#include <string>
#include <string_view>
#include <vector>

// Splits the text at "\r\n" (or a lone "\n") and appends each non-empty line;
// with onlyIfNew a line whose name (before ':', any case) is already there is
// left out. A line without a ':' is no header and is left out too.
void AddHeaderLines(std::vector<std::string>& headers, std::string_view text, bool onlyIfNew);
