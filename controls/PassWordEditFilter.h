#pragma once
// The lock password field takes ASCII letters, digits and backspace only.

#include "platform/core/WinTypes.h"

constexpr bool PassWordAccepts(UINT ch)
{
    return ch == 8 || (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
