/*
 * Gives the drawing tests a bitmap to draw on and exact pixels to compare. Drawing goes through
 * dc, while At reads through a second context that has the same bitmap selected, so an origin or
 * clip set on dc neither shifts nor hides what is read. Row and Pixels are built on At.
 */
#include "tests/platform/ui/Canvas.h"

#include "tests/platform/ui/TestApplication.h"

Canvas::Canvas(int width, int height, COLORREF fill) : m_width(width)
{
    EnsureTestApplication();
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    m_previous = dc.SelectObject(&bitmap);
    m_reader.CreateCompatibleDC(nullptr);
    m_readerPrevious = m_reader.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, fill);
    dc.SetBkColor(RGB(255, 255, 255));
}

Canvas::~Canvas()
{
    // Members are destroyed in reverse order, the bitmap before dc, so both contexts must let go
    // of it here, while it still exists.
    m_reader.SelectObject(m_readerPrevious);
    dc.SelectObject(m_previous);
}

COLORREF Canvas::At(int x, int y) const
{
    return m_reader.GetPixel(x, y);
}

std::string Canvas::Row(int y, COLORREF color, char mark) const
{
    std::string row;
    for (int x = 0; x < m_width; ++x)
        row += At(x, y) == color ? mark : '.';
    return row;
}

std::vector<COLORREF> Canvas::Pixels() const
{
    BITMAP size{};
    bitmap.GetBitmap(&size);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size.bmHeight; ++y)
        for (int x = 0; x < size.bmWidth; ++x)
            pixels.push_back(At(x, y));
    return pixels;
}
