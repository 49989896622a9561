#include "controls/sxlogfont.h"

CSxLogFont::CSxLogFont(LONG tenthsOfPoint, LONG weight, BYTE italic, const char* face) : LOGFONT{}
{
    lfHeight = tenthsOfPoint;
    lfWeight = weight;
    lfItalic = italic;
    // A face longer than the field is cut on a character boundary.
    SetLogFontFace(*this, face);
    lfOutPrecision = OUT_STROKE_PRECIS;
    lfClipPrecision = CLIP_STROKE_PRECIS;
    lfQuality = PROOF_QUALITY;
    lfPitchAndFamily = 0;
}
