#pragma once
// A number as text in a radix, for hexadecimal read-outs.

#include "platform/core/CString.h"

// The value in the radix (2..36) as the C library's integer-to-text conversion
// writes it (a minus sign only in radix 10), upper-case; radix 16 is padded
// with zeros to four digits.
CString FormatNumberText(int value, int radix);
