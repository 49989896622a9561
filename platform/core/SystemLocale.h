#pragma once
// The system's default locale as a Windows locale identifier, from the POSIX
// locale variables (LC_ALL, then LC_MESSAGES, then LANG).

#include "platform/core/WinTypes.h"

using LCID = DWORD;

// 2052 for Chinese as written in mainland China ("zh_CN..."); the identifiers
// of the other Chinese locales (zh_TW 1028, zh_HK 3076, zh_SG 4100, zh_MO 5124);
// 1033 for everything else.
LCID GetSystemDefaultLCID();
