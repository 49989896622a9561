#pragma once
// The program's UTF-8 text as UTF-16, the form in which spreadsheet files keep their texts.

#include <string>

// False when the bytes are not well-formed UTF-8 (overlong forms, surrogates
// and values past U+10FFFF included); `out` then holds nothing useful.
bool Utf8ToUtf16(const std::string& utf8, std::u16string& out);
