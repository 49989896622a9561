#pragma once
// A text of the editor pages in both languages, picked by g_langChinese at
// the moment it is shown.

#include "model/SessionFlags.h"

struct LanguageText {
    const char* chinese;
    const char* english;
    const char* Pick() const { return g_langChinese ? chinese : english; }
};
