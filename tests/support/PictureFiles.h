#pragma once
// Small picture files made in memory for the picture tests. A GIF has a
// canvas with a four-colour table and frames that each fill a rectangle with
// one colour of the table, with their delay, disposal and transparent
// colour; a BMP is one colour all over.

#include <cstdint>
#include <vector>

#include "platform/core/WinTypes.h"

struct GifRgb {
    std::uint8_t red, green, blue;
};

struct GifFrameSpec {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int colorIndex = 1;  // 0..3
    int delay = 0;       // hundredths of a second; negative: no graphic control extension
    int disposal = 0;    // 0..7
    int transparentIndex = -1;  // the colour index left transparent, or none
};

std::vector<std::uint8_t> MakeGif(int width, int height, const GifRgb (&colors)[4],
                                  const std::vector<GifFrameSpec>& frames);

// A 24-bit uncompressed bitmap file.
std::vector<std::uint8_t> MakeBmp(int width, int height, COLORREF color);
