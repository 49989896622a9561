#pragma once
// Paints a skin bitmap at the window's top-left corner at the bitmap's own size.

#include "platform/core/WinTypes.h"

class CWnd;

void PaintBitmapAtOrigin(CWnd& window, UINT bitmapId);
