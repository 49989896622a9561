#pragma once
// Turns one row of the skin table into pixels.

#include <QImage>

#include "res/SkinTable.h"

// The picture of id (which the row holds) with its caption in the chosen
// language. Bitmaps come as Format_RGB32, the format the drawing layer's
// raster operations need; icons as premultiplied ARGB, transparent around
// their tile. Needs the application's GUI object (fonts).
QImage RenderSkin(const SkinBitmap& row, UINT id, bool chinese);

// Whether that caption and the row's labels fit their boxes (the renderer
// draws them smaller, down to a smallest size, before it would cut them).
bool SkinCaptionFits(const SkinBitmap& row, UINT id, bool chinese);
