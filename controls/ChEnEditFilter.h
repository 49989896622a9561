#pragma once
// What the name field does with one typed character. Names travel to the
// device in two-byte GBK characters, so a double-byte character must start on
// an even byte of the line: on an odd line a blank goes in first.

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <optional>

// What typing ch puts in at the caret: the character, a blank and the
// character, or nothing. Anything from 0x80 is double-byte in GBK;
// lineBytes is the length of the caret's line in GBK bytes.
std::optional<CString> ChEnTypedPiece(UINT ch, BOOL allowDoubleByte, int lineBytes);
