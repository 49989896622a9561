#pragma once
// Which skin bitmap a view button shows.

#include "platform/core/WinTypes.h"

class CWnd;

// After painting what is invalid: whether the button's face is the bitmap, pixel for pixel.
bool ShowsFace(CWnd& button, UINT bitmapId);
