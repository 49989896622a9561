#pragma once
// The data arrays of the preset files: one JSON number per byte of an image.

#include <cJSON.h>

#include <cstddef>

#include "platform/core/WinTypes.h"

// An array of the bytes as numbers 0..255; null when it cannot be made.
cJSON* CreateByteArray(const BYTE* bytes, size_t count);
// An array of count zeros.
cJSON* CreateZeroArray(size_t count);
// Copies the numbers of array into target, the first number to target[0].
// False when it is no array, holds more than capacity items, or an item that
// is not the whole number of a byte: 0..255, or -128..-1 as a writer of signed
// bytes gives it (kept as its low eight bits). Target bytes beyond a shorter
// array stay as they were.
bool ReadByteArray(const cJSON* array, BYTE* target, size_t capacity);
