#pragma once
// How the main view shows a value from the records in its fields.

#include "controls/BitmapSlider.h"
#include "controls/NumSpin.h"

// A value from a device or a file may lie outside a field's range: the field
// shows the nearest end instead of refusing it with a box. The record keeps
// its value.
void ShowInRange(CNumSpin& spin, int value);

// A gain code on a field and its fader.
void ShowGain(CNumSpin& spin, CBitmapSlider& fader, int code);
