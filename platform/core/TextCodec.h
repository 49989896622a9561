#pragma once
// Conversion between the program's UTF-8 text and code page 936 (GBK), the form
// in which names reach the device, the parameter image and the files.

#include <string>

#include "platform/core/CString.h"

// UTF-8 to GBK bytes; characters GBK cannot hold become '?'.
std::string Utf8ToGbk(const CString& utf8);
// GBK bytes to UTF-8; invalid bytes become U+FFFD.
CString GbkToUtf8(const std::string& gbk);
CString GbkToUtf8(const char* bytes, size_t length);
// Length in bytes of the text in its GBK form: the count that the device's
// fixed-size name fields and the program's length limits refer to.
int GbkLength(const CString& utf8);
