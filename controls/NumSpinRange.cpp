/*
 * Orders the range ends first, as std::clamp requires; 120 in 0 to 100 shows 100.
 */
#include "controls/NumSpinRange.h"

#include <algorithm>

void ShowInRange(CNumSpin& spin, int value)
{
    int lower = 0;
    int upper = 0;
    spin.GetRange32(lower, upper);
    spin.SetPos(std::clamp(value, std::min(lower, upper), std::max(lower, upper)));
}
