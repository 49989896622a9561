#pragma once
// The language the program starts in: Chinese texts for the system locale of
// mainland China (2052), English for every other one, Taiwan's and Hong
// Kong's Chinese included.

#include "platform/core/SystemLocale.h"

constexpr LCID kChinesePrcLocale = 2052;

// The system's default locale as read at start-up.
extern LCID g_systemLcid;

// Reads the system locale into g_systemLcid, sets g_langChinese from it and
// gives the toolkit's own dialogs the same language; the skins' captions
// follow g_langChinese from then on.
void ChooseStartupLanguage();
