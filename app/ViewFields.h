#pragma once
// How the main view shows a value from the records in its fields.

#include "controls/BitmapSlider.h"
#include "controls/NumSpinRange.h"

// A gain code on a field and its fader.
void ShowGain(CNumSpin& spin, CBitmapSlider& fader, int code);
