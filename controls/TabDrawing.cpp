#include "controls/TabDrawing.h"

#include <algorithm>

#include "platform/ui/CDC.h"

namespace {

int Scale(int channel, float factor)
{
    return std::min(255, static_cast<int>(static_cast<float>(channel) * factor));
}

COLORREF ScaleColor(COLORREF color, float factor)
{
    return RGB(Scale(GetRValue(color), factor), Scale(GetGValue(color), factor), Scale(GetBValue(color), factor));
}

// The text without its last character (UTF-8: never half a character).
CString WithoutLastCharacter(const CString& text)
{
    const char* bytes = text;
    int length = text.GetLength();
    do
        --length;
    while (length > 0 && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80);
    return text.Left(length);
}

}  // namespace

COLORREF DarkenColor(COLORREF color, float factor)
{
    return ScaleColor(color, std::clamp(factor, 0.0f, 1.0f));
}

COLORREF LightenColor(COLORREF color, float factor)
{
    return ScaleColor(color, std::max(factor, 1.0f));
}

CSize FitTabText(CString& text, CDC& dc, int width)
{
    if (dc.GetTextExtent(text).cx > width) {
        CString kept = text;
        do
            kept = WithoutLastCharacter(kept);
        while (!kept.IsEmpty() && dc.GetTextExtent(kept + "...").cx > width);
        text = kept + "...";
    }
    return dc.GetTextExtent(text);
}
