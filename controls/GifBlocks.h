#pragma once
// The block structure of GIF data as the picture control walks it: header,
// logical screen, global colour table, then extensions, images and the
// trailer. Every length is checked against the data, so a block that would
// run past the end marks the data as truncated instead of being read.

#include <cstddef>

#include "platform/core/WinTypes.h"

struct GifLayout {
    bool isGif = false;      // the data begins with "GIF" (the version letters are not examined)
    int width = 0;           // logical screen
    int height = 0;
    int colorTableSize = 0;  // bytes of the global colour table
    int frames = 0;          // images and plain texts, each with its graphic control
    bool truncated = false;  // a header or block runs past the end of the data
};

GifLayout ReadGifLayout(const BYTE* data, size_t size);
