#pragma once
// A list showing a value from a device or a file.

#include "platform/ui/ComboBox.h"

// The item of that index, or the nearest end when the value names none.
void ShowChoice(CComboBox& list, int value);
