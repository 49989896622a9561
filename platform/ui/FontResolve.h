#pragma once
// Turns the program's font descriptions into Qt fonts. Faces the program names
// are served by the fonts this machine has: "Arial" and "MS Sans Serif" by
// Liberation Sans (Arial's metrics), "Times New Roman" by Liberation Serif,
// Chinese glyphs by WenQuanYi Micro Hei, and "System" (every context's default
// font) by one fixed stand-in.

#include <QFont>
#include <QStringList>

#include "platform/ui/LogFont.h"

// The families that serve a face, best first; the CJK face always comes last
// so that Chinese text finds its glyphs.
QStringList FontFamiliesForFace(const char* face, BYTE pitchAndFamily, BYTE charSet);

// The Qt font for a description whose heights are in device pixels: a positive
// height is the cell height (ascent + descent), a negative one the em height,
// 0 the default height.
QFont ResolveLogFont(const LOGFONT& description);

// The description of the stand-in for the system font.
LOGFONT SystemFontDescription();

// A point size in tenths of a point as the negative (em) height in pixels of a
// device with the given vertical resolution.
LONG PointSizeToHeight(int tenthsOfPoint, int dotsPerInch);
