#pragma once
// The lock password field takes ASCII letters, digits and backspace only.

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <optional>

// What typing ch puts in at the caret: the character itself, or nothing.
std::optional<CString> PassWordTypedPiece(UINT ch);
