#pragma once
// Colour and text helpers of the owner-drawn tab strips.

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/WinTypes.h"

class CDC;

// Each channel times the factor, truncated; the factor is held to 0..1.
COLORREF DarkenColor(COLORREF color, float factor);
// Each channel times the factor, truncated and held at 255; the factor is at least 1.
COLORREF LightenColor(COLORREF color, float factor);
// Shortens the text in place with a trailing ellipsis until it fits one line
// of the given width in the context's font; returns the extent of what is left.
CSize FitTabText(CString& text, CDC& dc, int width);
