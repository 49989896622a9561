#pragma once
// The antialiased drawing of the response graph: a graphics object on a
// device context (drawing through the context's coordinates and clip), with
// smoothing, a clip rectangle and a translation; float pens with width and
// line join; polylines and Bezier chains through float points; paths holding
// strings in a font family and em size, outlined and filled; solid brushes;
// colours with alpha. Texts are UTF-8. Pixel centres lie on whole coordinates.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/GdiTypes.h"

namespace Gdiplus {

using REAL = float;
using INT = int;
using ARGB = DWORD;

enum Status { Ok = 0, GenericError = 1, InvalidParameter = 2 };

struct GdiplusStartupInput {
    std::uint32_t GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};

// Nothing to start here; kept so that start-up and exit read as they always have.
Status GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(std::uintptr_t token);

class Color {
public:
    Color() = default;
    Color(BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(255, r, g, b)) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(a, r, g, b)) {}
    Color(ARGB argb) : m_argb(argb) {}
    static constexpr ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b)
    {
        return (static_cast<ARGB>(a) << 24) | (static_cast<ARGB>(r) << 16) | (static_cast<ARGB>(g) << 8) | b;
    }
    BYTE GetA() const { return static_cast<BYTE>(m_argb >> 24); }
    BYTE GetR() const { return static_cast<BYTE>(m_argb >> 16); }
    BYTE GetG() const { return static_cast<BYTE>(m_argb >> 8); }
    BYTE GetB() const { return static_cast<BYTE>(m_argb); }
    ARGB GetValue() const { return m_argb; }
    void SetValue(ARGB argb) { m_argb = argb; }
    void SetFromCOLORREF(COLORREF color) { m_argb = MakeARGB(255, GetRValue(color), GetGValue(color), GetBValue(color)); }
    COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }

private:
    ARGB m_argb = 0xFF000000;
};

struct PointF {
    REAL X = 0;
    REAL Y = 0;
};

struct Rect {
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
};

struct RectF {
    REAL X = 0;
    REAL Y = 0;
    REAL Width = 0;
    REAL Height = 0;
};

enum SmoothingMode {
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
};

enum LineJoin { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2, LineJoinMiterClipped = 3 };

enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
};

enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };

enum CombineMode { CombineModeReplace = 0, CombineModeIntersect = 1 };

class Pen {
public:
    Pen(const Color& color, REAL width = 1.0f) : m_color(color), m_width(width) {}
    Status SetLineJoin(LineJoin join)
    {
        m_join = join;
        return Ok;
    }
    LineJoin GetLineJoin() const { return m_join; }
    Status SetColor(const Color& color)
    {
        m_color = color;
        return Ok;
    }
    Status GetColor(Color* color) const;
    Status SetWidth(REAL width)
    {
        m_width = width;
        return Ok;
    }
    REAL GetWidth() const { return m_width; }

private:
    Color m_color;
    REAL m_width;
    LineJoin m_join = LineJoinMiter;
};

class Brush {
public:
    virtual ~Brush() = default;
    virtual Color FillColor() const = 0;
};

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : m_color(color) {}
    Color FillColor() const override { return m_color; }
    Status GetColor(Color* color) const;
    Status SetColor(const Color& color)
    {
        m_color = color;
        return Ok;
    }

private:
    Color m_color;
};

class FontFamily {
public:
    explicit FontFamily(const char* name) : m_name(name) {}
    const CString& Name() const { return m_name; }

private:
    CString m_name;
};

class StringFormat {
public:
    Status SetAlignment(StringAlignment alignment)
    {
        m_alignment = alignment;
        return Ok;
    }
    StringAlignment GetAlignment() const { return m_alignment; }
    Status SetLineAlignment(StringAlignment alignment)
    {
        m_lineAlignment = alignment;
        return Ok;
    }
    StringAlignment GetLineAlignment() const { return m_lineAlignment; }

private:
    StringAlignment m_alignment = StringAlignmentNear;
    StringAlignment m_lineAlignment = StringAlignmentNear;
};

class PathShape;
class SmoothPainter;

class GraphicsPath {
public:
    GraphicsPath();
    ~GraphicsPath();
    GraphicsPath(const GraphicsPath&) = delete;
    GraphicsPath& operator=(const GraphicsPath&) = delete;

    // The outline of one line of text, its first line's top at the origin's y
    // and placed on the origin's x by the format's alignment (near: left
    // edge, centre: middle, far: right edge). A length of -1 takes the whole text.
    Status AddString(const char* text, INT length, const FontFamily* family, INT style, REAL emSize,
                     const PointF& origin, const StringFormat* format);
    // Aligned within the layout rectangle; one of no size stands for its corner.
    Status AddString(const char* text, INT length, const FontFamily* family, INT style, REAL emSize,
                     const RectF& layout, const StringFormat* format);
    Status GetBounds(RectF* bounds) const;
    const PathShape& Shape() const { return *m_shape; }

private:
    std::unique_ptr<PathShape> m_shape;
};

class Graphics {
public:
    // Draws on the context in its logical coordinates, within its clip.
    explicit Graphics(HDC dc);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return m_smoothing; }
    Status SetClip(const Rect& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
    Status ResetClip();
    Status TranslateTransform(REAL dx, REAL dy);
    Status ResetTransform();

    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLines(const Pen* pen, const PointF* points, INT count);
    // Cubic segments: the first point, then three points per segment.
    Status DrawBeziers(const Pen* pen, const PointF* points, INT count);
    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status FillPath(const Brush* brush, const GraphicsPath* path);

private:
    friend class SmoothPainter;
    HDC m_dc;
    SmoothingMode m_smoothing = SmoothingModeDefault;
    bool m_clipped = false;
    RectF m_clip;
    PointF m_offset;
};

// Our layer's own: starts rendering the path's antialiased outline with each
// pen, and then its fill, in the background, placed as a Graphics without a
// transformation places them on an unscaled context, so that drawing them so
// later copies the pixels instead of rendering them.
void PrepareSmoothPath(const GraphicsPath& path, const std::vector<Pen>& pens, const Brush& fill);

}  // namespace Gdiplus
