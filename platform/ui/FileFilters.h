#pragma once
// File dialog filters in the "description|pattern|...||" form, read into
// lists Qt's dialog can use. Malformed lists work deliberately: a description
// without a pattern is its own pattern when it looks like one ("*.bin||"),
// a pattern that starts with a dot matches that ending (".dat_d"), and "*.*"
// matches every file, names without a dot too.

#include <vector>

#include "platform/core/CString.h"

struct NameFilter {
    CString label;
    std::vector<CString> patterns;

    // "label (pattern pattern ...)", as Qt's dialog takes it.
    CString QtFilter() const;
};

std::vector<NameFilter> ParseFileFilter(const CString& filter);
// The NUL-separated form ("description\0pattern\0...\0\0") in the "|" form.
CString BarsFromNulFilter(const char* filter);
// A pattern as it matches on Linux ("*.*" -> "*", ".ext" -> "*.ext").
CString NormalisedPattern(const CString& pattern);
