#pragma once
// What the price field does with one typed character: digits, one decimal
// point and a leading minus.

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <optional>

// What typing ch puts in at the caret, or nothing. text: the field's text as
// it stands; wholeSelected: the character replaces all of it. A point typed
// into an empty field comes after a "0".
std::optional<CString> PriceTypedPiece(UINT ch, const CString& text, bool wholeSelected);
