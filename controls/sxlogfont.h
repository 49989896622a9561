#pragma once
// The caption font description of the group box: a point size in tenths of a
// point, a weight, italic or not, a face; stroke precision and proof quality.

#include "platform/ui/LogFont.h"

struct CSxLogFont : LOGFONT {
    CSxLogFont(LONG tenthsOfPoint, LONG weight = FW_NORMAL, BYTE italic = FALSE, const char* face = "Arial");
};
