#pragma once
// Dialog units: a template's sizes and positions in quarters of the average
// letter width and eighths of the cell height of its font, turned into
// pixels as the system does: x * baseX / 4 and y * baseY / 8, rounded. The
// average width is that of the 52 letters A..Z a..z, halved and rounded
// ((width / 26 + 1) / 2); the cell height counts the ascent and descent each
// rounded up. "System" is the bitmap system font, whose base units are fixed
// at 8 by 16 at 96 dots per inch.

#include "platform/ui/LogFont.h"
#include "platform/ui/UiTypes.h"

struct DialogBaseUnits {
    int x;
    int y;
};

// The description of a template font (point size at 96 dots per inch).
LOGFONT TemplateFont(const char* face, int pointSize);
DialogBaseUnits BaseUnitsOf(const char* face, int pointSize);
// Each edge converted on its own, so a width is the difference of two rounded edges.
RECT DialogUnitsToPixels(const RECT& units, DialogBaseUnits base);

// The dialog's own conversion (its template font).
BOOL MapDialogRect(HWND hDlg, LPRECT lpRect);
