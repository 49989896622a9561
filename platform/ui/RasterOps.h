#pragma once
// How pens, brushes and block transfers mix with the destination, as Qt's
// raster composition modes (internal to the window layer).

#include <QPainter>

#include "platform/core/WinTypes.h"

struct Mix {
    bool draws = true;  // false: the operation leaves the destination alone
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    COLORREF color = 0;  // the colour to draw with
};

// A pen or brush of the given colour under a drawing mode (R2_...).
Mix MixForDrawMode(int rop2, COLORREF color);

struct BlitMix {
    bool valid = false;
    bool usesSource = true;  // false: a fill of color with mode
    QPainter::CompositionMode mode = QPainter::CompositionMode_Source;
    COLORREF color = 0;
};

// A block transfer's raster operation; brushColor serves the pattern operations.
BlitMix MixForRasterOp(DWORD rop, COLORREF brushColor);
