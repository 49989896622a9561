#pragma once
// The stock drawing objects and the defaults of a new device context
// (internal to the window layer). They live for the whole run.

#include <memory>

#include "platform/ui/GdiHandles.h"

bool IsStockObject(HGDIOBJ object);
std::shared_ptr<PenData> DefaultPen();
std::shared_ptr<BrushData> DefaultBrush();
std::shared_ptr<FontData> DefaultFont();
// The one-pixel monochrome bitmap a new memory context starts with.
std::shared_ptr<BitmapData> DefaultBitmap();
