/*
 * Turns channel values into report texts; only the polarity text follows the language flag, read
 * at each call.
 */
#include "model/RecordTexts.h"

#include "model/SessionFlags.h"

CString PolarityText(int inverted)
{
    if (g_langChinese) return inverted ? "反相" : "正相";
    return inverted ? "Pol-" : "Pol+";
}

CString OnOffText(int on) { return on ? "On" : "OFF"; }

CString PercentText(int value) { return CString::Formatted("%d%%", value); }

CString DecibelText(double db) { return CString::Formatted("%0.1fdB", db); }
