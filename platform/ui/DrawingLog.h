#pragma once
// A record of what device contexts drew and where, in the logical coordinates
// of the drawing context, so that tests can check placement without looking
// at rasterised pixels. A log is given to a context (or to a window, whose
// contexts then write to it); memory contexts made compatible with a logged
// context write to the same log.

#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"

enum class DrawKind {
    Text,          // TextOut: rect = the text's cell
    FormattedText, // DrawText: rect = the formatting rectangle, lines = where each line went
    FillRect,      // FillRect, FillSolidRect
    Rectangle,
    RoundRect,
    Ellipse,
    Line,          // MoveTo/LineTo: points = start, end
    Polyline,
    Polygon,
    Rect3d,        // Draw3dRect: color = top-left, backColor = bottom-right
    Edge,          // DrawEdge: flags = edge << 16 | border flags
    FocusRect,
    Gradient,
    Blit,          // BitBlt, StretchBlt: rect = destination, flags = raster operation
    SmoothLines,   // the antialiased painter's polylines and Bezier chains: flags = ARGB colour
    SmoothPath,    // the antialiased painter's text path outlined (pen width > 0) or filled:
                   // text, rect = its bounds, flags = ARGB colour
};

struct DrawnLine {
    CString text;
    CPoint topLeft;
    int width = 0;
    int height = 0;  // the line's cell height in the font drawn with
};

struct DrawRecord {
    DrawKind kind = DrawKind::Text;
    CRect rect;
    std::vector<CPoint> points;
    CString text;
    std::vector<DrawnLine> lines;
    UINT flags = 0;
    COLORREF color = 0;      // text, brush or pen colour
    COLORREF backColor = 0;  // background colour of texts
    int backMode = 0;
    CString fontFace;
    LONG fontHeight = 0;
    float penWidth = 0;  // the antialiased painter's pens
};

class CDrawingLog {
public:
    void Add(DrawRecord record) { m_records.push_back(std::move(record)); }
    const std::vector<DrawRecord>& Records() const { return m_records; }
    void Clear() { m_records.clear(); }
    // The first text or formatted text whose text is the given one, or null.
    const DrawRecord* FindText(const char* text) const;

private:
    std::vector<DrawRecord> m_records;
};
