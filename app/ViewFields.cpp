/*
 * Clamps a value to the spin's own current range, while a fader receives the code exactly as
 * given.
 */
#include "app/ViewFields.h"

#include <algorithm>

void ShowInRange(CNumSpin& spin, int value)
{
    int lower = 0;
    int upper = 0;
    spin.GetRange32(lower, upper);
    spin.SetPos(std::clamp(value, lower, upper));
}

void ShowGain(CNumSpin& spin, CBitmapSlider& fader, int code)
{
    ShowInRange(spin, code);
    fader.SetValue(code);
}
