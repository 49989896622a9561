/*
 * Draws lines, Bezier chains and text paths on a device context through QPainter. A Graphics only
 * stores state (smoothing, clip, offset), so a change affects later draws and not earlier ones. A
 * draw call checks its arguments, builds a path and a DrawRecord, and hands both to a short-lived
 * SmoothPainter, which applies the stored state, paints, reports the touched device area and
 * records the operation on the context. PrepareSmoothPath goes through the same pen and colour
 * conversions, so what it prepares is described just as a later draw describes it.
 */
#include <QPainterPath>

#include <cmath>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/GdiplusPath.h"
#include "platform/ui/SmoothPathCache.h"

namespace Gdiplus {

namespace {

QColor ToQColor(const Color& color)
{
    // QColor takes alpha last, while Color's four-value constructor takes it first.
    return QColor(color.GetR(), color.GetG(), color.GetB(), color.GetA());
}

Qt::PenJoinStyle ToJoin(LineJoin join)
{
    switch (join) {
    case LineJoinBevel: return Qt::BevelJoin;
    case LineJoinRound: return Qt::RoundJoin;
    default: return Qt::MiterJoin;
    }
}

QPen ToQPen(const Pen& pen)
{
    Color color;
    pen.GetColor(&color);
    QPen qpen(ToQColor(color));
    qpen.setWidthF(pen.GetWidth());
    // Flat caps end a stroke exactly at its end points; Qt's default square cap would lengthen it
    // by half the pen width at both ends.
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(ToJoin(pen.GetLineJoin()));
    return qpen;
}

// Whole coordinates fall on pixel centres, as the program's curve points expect.
const QTransform kPixelCentres = QTransform::fromTranslate(0.5, 0.5);

CRect OutwardRect(const QRectF& box)
{
    // The right and bottom edges are exclusive, so they come from the width and height: a box from
    // x 1.2 to 3.5 aligns to left 1, width 3, and gives right 4. QRect's own right() would be 3.
    const QRect aligned = box.toAlignedRect();
    return CRect(aligned.left(), aligned.top(), aligned.left() + aligned.width(), aligned.top() + aligned.height());
}

}  // namespace

Status GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput* /*input*/, void* /*output*/)
{
    if (token)
        *token = 1;
    return Ok;
}

void GdiplusShutdown(std::uintptr_t /*token*/) {}

Graphics::Graphics(HDC dc) : m_dc(dc) {}

Graphics::~Graphics() = default;

Status Graphics::SetSmoothingMode(SmoothingMode mode)
{
    m_smoothing = mode;
    return Ok;
}

Status Graphics::SetClip(const Rect& rect, CombineMode mode)
{
    return SetClip(RectF{static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y), static_cast<REAL>(rect.Width),
                         static_cast<REAL>(rect.Height)},
                   mode);
}

// The offset is added when the clip is set, so a later TranslateTransform or ResetTransform leaves
// the clip where it is: with offset 10, X 5 is kept as 15.
Status Graphics::SetClip(const RectF& rect, CombineMode mode)
{
    // The clip is kept in the coordinates of the context, where it was given.
    RectF placed{rect.X + m_offset.X, rect.Y + m_offset.Y, rect.Width, rect.Height};
    // Intersecting with no clip set acts as a replace. Rectangles that don't overlap leave an
    // empty clip that still counts as set, not an unclipped state.
    if (mode == CombineModeIntersect && m_clipped) {
        const QRectF both = QRectF(placed.X, placed.Y, placed.Width, placed.Height)
                                .intersected(QRectF(m_clip.X, m_clip.Y, m_clip.Width, m_clip.Height));
        placed = RectF{static_cast<REAL>(both.x()), static_cast<REAL>(both.y()), static_cast<REAL>(both.width()),
                       static_cast<REAL>(both.height())};
    }
    m_clip = placed;
    m_clipped = true;
    return Ok;
}

Status Graphics::ResetClip()
{
    // The old rectangle stays in m_clip, but it is read only while m_clipped is true.
    m_clipped = false;
    return Ok;
}

Status Graphics::TranslateTransform(REAL dx, REAL dy)
{
    m_offset.X += dx;
    m_offset.Y += dy;
    return Ok;
}

Status Graphics::ResetTransform()
{
    m_offset = PointF{};
    return Ok;
}

// One antialiased drawing step on the context: the world translated into the
// context's logical coordinates, those mapped to the device, and shifted onto
// pixel centres.
class SmoothPainter {
public:
    // Dereferences the context handle, so callers must have ruled out null first.
    explicit SmoothPainter(const Graphics& graphics)
        : m_dc(*graphics.m_dc), m_painter(m_dc), m_world(QTransform::fromTranslate(graphics.m_offset.X, graphics.m_offset.Y))
    {
        if (!m_painter)
            return;
        const QTransform logicalToDevice = m_dc.Mapping();
        if (graphics.m_clipped) {
            // Mapped to device pixels by hand and set before setTransform, because QPainter reads
            // a clip rectangle through the transform in force; set afterwards, it would be mapped
            // twice.
            const RectF& clip = graphics.m_clip;
            m_painter->setClipRect(logicalToDevice.mapRect(QRectF(clip.X, clip.Y, clip.Width, clip.Height)).toAlignedRect(),
                                   Qt::IntersectClip);
        }
        // QTransform products apply from left to right. With offset 10 and a mapping that doubles,
        // x 3 becomes 13, then 26, then 26.5. The shift comes last so that it is half a device
        // pixel at whatever scale.
        m_painter->setTransform(m_world * logicalToDevice * kPixelCentres);
        const SmoothingMode smoothing = graphics.m_smoothing;
        m_painter->setRenderHint(QPainter::Antialiasing,
                                 smoothing == SmoothingModeAntiAlias || smoothing == SmoothingModeHighQuality);
        m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    // Strokes the outline with the pen or fills it with the colour, and
    // records it with its bounds in the context's logical coordinates. Text
    // outlines come from the cache of rendered paths.
    Status Paint(const QPainterPath& outline, const Pen* pen, const Brush* brush, DrawRecord record)
    {
        if (!m_painter)
            return GenericError;
        // The record's kind also selects the way of painting: DrawPath and FillPath pass
        // SmoothPath, lines and Beziers do not.
        const bool text = record.kind == DrawKind::SmoothPath;
        const bool smooth = m_painter->testRenderHint(QPainter::Antialiasing);
        double width = 0;
        // A pen takes precedence; without one the brush must not be null.
        if (pen) {
            Color color;
            pen->GetColor(&color);
            const QPen qpen = ToQPen(*pen);
            if (text && smooth)
                PaintCachedPath(*m_painter, outline, m_painter->transform(), &qpen, QColor());
            else
                Stroke(outline, *pen, color);
            width = pen->GetWidth();
            record.flags = color.GetValue();
            record.penWidth = pen->GetWidth();
        } else {
            const QColor fill = ToQColor(brush->FillColor());
            if (text && smooth)
                PaintCachedPath(*m_painter, outline, m_painter->transform(), nullptr, fill);
            else
                m_painter->fillPath(outline, fill);
            record.flags = brush->FillColor().GetValue();
        }
        // Grown by the full pen width though a stroke reaches half of it to either side, which
        // leaves slack for mitred corners. A line from x 0 to 10 with a pen of 2 is recorded as -2
        // to 12; a fill is not grown.
        const QRectF logical = m_world.mapRect(outline.boundingRect()).adjusted(-width, -width, width, width);
        // The extra device pixel on each side covers the half-pixel shift, which this mapping
        // leaves out, and the antialiased fringe.
        m_painter.Touched(m_dc.Mapping().mapRect(logical).toAlignedRect().adjusted(-1, -1, 1, 1));
        record.rect = OutwardRect(logical);
        m_dc.Record(std::move(record));
        return Ok;
    }

    // A chain of opaque segments is drawn segment by segment, which Qt does
    // several times faster than one joined wide line; at such small steps the
    // joins do not show. Translucent chains keep their joins, so that no
    // point is blended twice.
    void Stroke(const QPainterPath& outline, const Pen& pen, const Color& color)
    {
        // Curves become short straight segments here, so a Bezier chain can take the fast way too.
        const QList<QPolygonF> chains = outline.toSubpathPolygons();
        if (color.GetA() != 255 || chains.size() != 1) {
            m_painter->strokePath(outline, ToQPen(pen));
            return;
        }
        QList<QLineF> segments;
        for (qsizetype i = 1; i < chains[0].size(); ++i)
            segments << QLineF(chains[0][i - 1], chains[0][i]);
        m_painter->setPen(ToQPen(pen));
        m_painter->drawLines(segments);
    }

    // Serves the record only: points are moved by the offset and rounded, halves away from zero
    // (2.5 to 3), while painting keeps the fractions. For Beziers the control points are included.
    std::vector<CPoint> LogicalPoints(const PointF* points, INT count) const
    {
        std::vector<CPoint> logical;
        for (INT i = 0; i < count; ++i) {
            const QPointF p = m_world.map(QPointF(points[i].X, points[i].Y));
            logical.emplace_back(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
        }
        return logical;
    }

private:
    // Must stay declared before m_painter, which is built from it: members are initialised in
    // declaration order.
    DeviceContext& m_dc;
    OpPainter m_painter;
    QTransform m_world;
};

namespace {

// Reads the first point unconditionally, so the callers' count checks must come first.
QPainterPath Chain(const PointF* points, INT count, bool bezier)
{
    QPainterPath path(QPointF(points[0].X, points[0].Y));
    if (bezier) {
        // Each segment starts where the last one ended: 7 points give two, from i = 1 and i = 4.
        for (INT i = 1; i + 2 < count; i += 3)
            path.cubicTo(QPointF(points[i].X, points[i].Y), QPointF(points[i + 1].X, points[i + 1].Y),
                         QPointF(points[i + 2].X, points[i + 2].Y));
    } else {
        for (INT i = 1; i < count; ++i)
            path.lineTo(points[i].X, points[i].Y);
    }
    return path;
}

DrawRecord Record(DrawKind kind)
{
    DrawRecord record;
    record.kind = kind;
    return record;
}

}  // namespace

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    const PointF ends[2] = {{x1, y1}, {x2, y2}};
    return DrawLines(pen, ends, 2);
}

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count)
{
    if (!m_dc || !pen || !points || count < 2)
        return InvalidParameter;
    SmoothPainter painter(*this);
    DrawRecord record = Record(DrawKind::SmoothLines);
    record.points = painter.LogicalPoints(points, count);
    return painter.Paint(Chain(points, count, false), pen, nullptr, std::move(record));
}

Status Graphics::DrawBeziers(const Pen* pen, const PointF* points, INT count)
{
    // Valid counts are 4, 7, 10 and so on; 5 is refused, since 4 % 3 is 1.
    if (!m_dc || !pen || !points || count < 4 || (count - 1) % 3 != 0)
        return InvalidParameter;
    SmoothPainter painter(*this);
    DrawRecord record = Record(DrawKind::SmoothLines);
    record.points = painter.LogicalPoints(points, count);
    return painter.Paint(Chain(points, count, true), pen, nullptr, std::move(record));
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path)
{
    if (!m_dc || !pen || !path)
        return InvalidParameter;
    DrawRecord record = Record(DrawKind::SmoothPath);
    record.text = path->Shape().text;
    return SmoothPainter(*this).Paint(path->Shape().outline, pen, nullptr, std::move(record));
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path)
{
    if (!m_dc || !brush || !path)
        return InvalidParameter;
    DrawRecord record = Record(DrawKind::SmoothPath);
    record.text = path->Shape().text;
    return SmoothPainter(*this).Paint(path->Shape().outline, nullptr, brush, std::move(record));
}

void PrepareSmoothPath(const GraphicsPath& path, const std::vector<Pen>& pens, const Brush& fill)
{
    std::vector<QPen> qpens;
    for (const Pen& pen : pens)
        qpens.push_back(ToQPen(pen));
    // The pixel-centre shift alone equals SmoothPainter's transform only when the offset is zero
    // and the context's mapping is the identity.
    PrepareCachedPaths(path.Shape().outline, kPixelCentres, qpens, ToQColor(fill.FillColor()));
}

}  // namespace Gdiplus
