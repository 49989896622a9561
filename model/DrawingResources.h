#pragma once
// The shared brush and fonts, described here; the window layer creates its
// drawing objects from these descriptions at start-up. And the colours of the
// response curves.

#include <cstdint>

#include "platform/core/WinTypes.h"

struct BrushDescription {
    COLORREF color;  // solid
};

struct FontDescription {
    const char* face;
    int height;
    int weight;
};

constexpr int kFontWeightNormal = 400;  // the weight a font creator calls normal

// Every dialog and page returns it as its background.
inline constexpr BrushDescription g_dialogBrush{RGB(227, 228, 238)};
inline constexpr FontDescription g_fontArial14{"Arial", 14, kFontWeightNormal};
inline constexpr FontDescription g_fontArial12{"Arial", 12, kFontWeightNormal};
inline constexpr FontDescription g_fontArial16{"Arial", 16, kFontWeightNormal};
inline constexpr FontDescription g_fontArial18{"Arial", 18, kFontWeightNormal};

// A colour with alpha: 0xAARRGGBB.
using ARGB = std::uint32_t;
constexpr ARGB MakeARGB(int a, int r, int g, int b)
{
    return (static_cast<ARGB>(a & 0xFF) << 24) | (static_cast<ARGB>(r & 0xFF) << 16) |
           (static_cast<ARGB>(g & 0xFF) << 8) | static_cast<ARGB>(b & 0xFF);
}

inline constexpr ARGB g_colorEffect = MakeARGB(220, 255, 0, 0);
inline constexpr ARGB g_colorMic1 = MakeARGB(255, 255, 128, 51);
inline constexpr ARGB g_colorMusic1 = MakeARGB(255, 54, 121, 237);
inline constexpr ARGB g_colorFL = MakeARGB(255, 128, 64, 0);
inline constexpr ARGB g_colorFR = MakeARGB(255, 255, 0, 0);
inline constexpr ARGB g_colorSL = MakeARGB(255, 255, 127, 39);
inline constexpr ARGB g_colorSR = MakeARGB(255, 255, 180, 0);
inline constexpr ARGB g_colorCenter = MakeARGB(255, 0, 255, 0);
inline constexpr ARGB g_colorULF = MakeARGB(255, 0, 0, 255);
