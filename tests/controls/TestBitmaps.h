#pragma once
// Bitmaps of the tests' own, served by resource id beside the skins while
// the object lives.

#include <functional>

#include "platform/core/WinTypes.h"

class TestBitmap {
public:
    // The colour of each pixel of the picture.
    TestBitmap(UINT id, int width, int height, std::function<COLORREF(int x, int y)> pixel);
    ~TestBitmap();
    TestBitmap(const TestBitmap&) = delete;
    TestBitmap& operator=(const TestBitmap&) = delete;
};
