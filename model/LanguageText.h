#pragma once
// A text in both languages, picked by g_langChinese at the moment it is shown.
// It lives with the flag so that the link's messages use it as the windows do.

#include "model/SessionFlags.h"

struct LanguageText {
    const char* chinese;
    const char* english;
    const char* Pick() const { return g_langChinese ? chinese : english; }
};
