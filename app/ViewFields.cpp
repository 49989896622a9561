#include "app/ViewFields.h"

void ShowGain(CNumSpin& spin, CBitmapSlider& fader, int code)
{
    ShowInRange(spin, code);
    fader.SetValue(code);
}
