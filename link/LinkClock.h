#pragma once
// The performance counter as the link's time limits read it.

#include "platform/core/WinTypes.h"

LONGLONG LinkCounter();
// Seconds since a counter value, as a floating value (g_perfFrequency).
double SecondsSince(LONGLONG start);
