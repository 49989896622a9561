#pragma once
// Showing a value from the records on a numeric spin.

#include "controls/NumSpin.h"

// A value from a device or a file may lie outside a field's range: the field
// shows the nearest end instead of refusing it with a box. The record keeps
// its value.
void ShowInRange(CNumSpin& spin, int value);
