#pragma once
// What the price field does with one typed character: digits, one decimal
// point and a leading minus.

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

enum class PriceCharAction { Refuse, Accept, AcceptAfterZero };

// text: the field's text as it stands; wholeSelected: the selection runs from
// the start to the end of the text, so the character replaces it all.
// A point typed into an empty field comes after a "0".
PriceCharAction PriceActionFor(UINT ch, const CString& text, bool wholeSelected);
