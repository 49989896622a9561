#pragma once
// Report texts that several channel records share.

#include "platform/core/CString.h"

// "正相" / "反相" in Chinese, else "Pol+" / "Pol-".
CString PolarityText(int inverted);
// "On" when set, else "OFF".
CString OnOffText(int on);
// The value followed by "%".
CString PercentText(int value);
// "%0.1fdB".
CString DecibelText(double db);
