#pragma once
// Fonts from the program's descriptions; heights in logical units of the
// context the font is drawn on, point sizes in tenths of a point.

#include "platform/ui/CGdiObject.h"
#include "platform/ui/LogFont.h"

class CDC;

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    CFont() = default;
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const char* face);
    BOOL CreateFontIndirect(const LOGFONT* description);
    // The height is in tenths of a point, converted with the context's vertical
    // resolution (the screen's without one).
    BOOL CreatePointFont(int tenthsOfPoint, const char* face, CDC* dc = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONT* description, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* description) const;
    operator HFONT() const;
    static CFont* FromHandle(HFONT font);
};
