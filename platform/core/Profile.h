#pragma once
// The program's own settings, kept as the class library keeps them in the
// registry: HKEY_CURRENT_USER\Software\<registry key>\<application>\<section>,
// one value per entry. Nothing is read or written before SetProfileKey.

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

void SetProfileKey(const char* registryKey, const char* application);
// The entry's text, or defaultValue when it is missing or not a text.
CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
// The entry's text; when it is missing or empty, startValue, which is then
// stored so that the next start finds it.
CString GetProfileStringOrStore(const char* section, const char* entry, const char* startValue);
// A null value deletes the entry; a null entry deletes the whole section.
BOOL WriteProfileString(const char* section, const char* entry, const char* value);
// The entry's number, or defaultValue when it is missing or not a number.
UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
BOOL WriteProfileInt(const char* section, const char* entry, int value);
