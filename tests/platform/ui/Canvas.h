#pragma once
// A memory device context with a colour bitmap of its own, for drawing tests.

#include <string>
#include <vector>

#include "platform/ui/CDC.h"

class Canvas {
public:
    Canvas(int width, int height, COLORREF fill);
    ~Canvas();
    CDC dc;
    CBitmap bitmap;
    // The pixel at device coordinates, whatever the context's mapping and clip.
    COLORREF At(int x, int y) const;
    // One character per pixel of a row: the given mark where the pixel has the
    // given colour, '.' elsewhere.
    std::string Row(int y, COLORREF color, char mark = '#') const;
    std::vector<COLORREF> Pixels() const;

private:
    CBitmap* m_previous = nullptr;
    CDC m_reader;  // a second context on the bitmap, without mapping or clip
    CBitmap* m_readerPrevious = nullptr;
    int m_width;
};
