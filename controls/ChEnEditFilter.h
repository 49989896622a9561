#pragma once
// What the name field does with one typed character. Names travel to the
// device in two-byte GBK characters, so a double-byte character must start on
// an even byte of the line: an odd line first gets a blank.

#include "platform/core/WinTypes.h"

enum class ChEnCharAction { Refuse, Accept, AcceptAfterBlank };

// ch: the character's code (anything from 0x80 is double-byte in GBK);
// lineBytes: the length of the caret's line in GBK bytes.
ChEnCharAction ChEnActionFor(UINT ch, BOOL allowDoubleByte, int lineBytes);
