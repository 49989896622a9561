// Lines, shapes and fills of CDC, with the pixel conventions of the program's
// drawing code: a rectangle covers left..right-1 and top..bottom-1 with a thin
// pen inside it, a line leaves out its end point, and with the null pen a
// filled shape is one pixel smaller.

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>

#include "platform/ui/ColorQt.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/RasterOps.h"
#include "platform/ui/SysColors.h"

namespace {

CRect Normalized(int left, int top, int right, int bottom)
{
    // Accepts the corners in any order, so callers may pass right < left or bottom < top.
    CRect rect(left, top, right, bottom);
    rect.NormalizeRect();
    return rect;
}

DrawRecord ShapeRecord(DrawKind kind, const RECT& rect, COLORREF color)
{
    DrawRecord record;
    record.kind = kind;
    record.rect = rect;
    record.color = color;
    return record;
}

std::vector<CPoint> Points(const POINT* points, int count)
{
    return std::vector<CPoint>(points, points + count);
}

// Fills rect with a colour under a composition mode.
void Fill(OpPainter& painter, const QRect& rect, COLORREF color, QPainter::CompositionMode mode)
{
    // Lets callers shrink a rectangle without checking what remains, as Rectangle does when the
    // pen takes up the whole area.
    if (rect.isEmpty())
        return;
    painter->setCompositionMode(mode);
    painter->fillRect(rect, ToQColor(color));
    painter.Touched(rect);
}

// A frame of the given thickness inside rect as four strips that do not
// overlap, so that exclusive-or modes touch every pixel once.
void FrameStrips(QPainter& painter, const QRect& rect, int thickness, const QBrush& brush)
{
    // Half the size caps the thickness, so a wide pen cannot reach outside a small rectangle. An
    // empty rectangle gives zero or less and draws nothing.
    const int t = std::min({thickness, (rect.width() + 1) / 2, (rect.height() + 1) / 2});
    if (t <= 0)
        return;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), t), brush);
    // For a height of one pixel the top strip is already the whole frame; a second pass would undo
    // it in an exclusive-or mode.
    if (rect.height() > t)
        painter.fillRect(QRect(rect.left(), rect.bottom() - t + 1, rect.width(), t), brush);
    // The corners belong to the top and bottom strips, so the side strips take only the rows
    // between: a height of 4 with thickness 1 leaves 2.
    const int middle = rect.height() - 2 * t;
    if (middle > 0) {
        painter.fillRect(QRect(rect.left(), rect.top() + t, t, middle), brush);
        if (rect.width() > t)
            painter.fillRect(QRect(rect.right() - t + 1, rect.top() + t, t, middle), brush);
    }
}

// Pixel i of a line rounds i / steps of the way along the minor axis.
int MinorOffset(int i, int delta, int steps)
{
    // Rounds to nearest in integers, halves away from zero in both directions: i = 1 and steps = 2
    // give 1 for delta 1 and -1 for delta -1.
    const int twice = 2 * i * delta;
    return twice >= 0 ? (twice + steps) / (2 * steps) : -((-twice + steps) / (2 * steps));
}

// The pixels from a towards b, b left out, grouped in runs along the major axis.
std::vector<QRect> LineRuns(QPoint a, QPoint b)
{
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    // The longer axis advances one pixel per step, so the line has no gaps; on a tie it is x.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int steps = std::max(std::abs(dx), std::abs(dy));
    std::vector<QRect> runs;
    // Stopping before steps is what leaves b out. From (0,0) to (5,2) the rows are 0, 0, 1, 1, 2,
    // which makes runs of 2, 2 and 1 pixels, and (5,2) stays untouched.
    for (int i = 0; i < steps; ++i) {
        const QPoint pixel = xMajor ? QPoint(a.x() + (dx > 0 ? i : -i), a.y() + MinorOffset(i, dy, steps))
                                    : QPoint(a.x() + MinorOffset(i, dx, steps), a.y() + (dy > 0 ? i : -i));
        const QRect single(pixel, QSize(1, 1));
        if (!runs.empty() && (xMajor ? runs.back().top() == pixel.y() : runs.back().left() == pixel.x()))
            runs.back() |= single;
        else
            runs.push_back(single);
    }
    return runs;
}

// Pen, brush and drawing mode of one context, resolved once for one drawing call. It holds
// references into the context's state, so it must not outlive the context or a change of its pen
// or brush.
class ShapeDrawing {
public:
    explicit ShapeDrawing(DeviceContext& dc)
        : m_dc(dc),
          m_pen(*dc.state.pen),
          m_brush(*dc.state.brush),
          m_penMix(MixForDrawMode(dc.state.rop2, m_pen.color)),
          m_brushMix(MixForDrawMode(dc.state.rop2, m_brush.color))
    {
    }

    // Asks the pen's mix for the brush as well, since both are mixed under the same rop2.
    bool Draws() const { return m_penMix.draws; }
    bool HasPen() const { return !m_pen.IsNull(); }
    bool HasBrush() const { return !m_brush.IsNull(); }
    bool ThinPen() const { return m_pen.IsThin(); }
    // Solid means none of the four dashed styles; any other style of a thin pen counts as solid
    // and is drawn pixel by pixel.
    bool SolidThinPen() const { return ThinPen() && (m_pen.style & PS_STYLE_MASK) != PS_DASH &&
                                       (m_pen.style & PS_STYLE_MASK) != PS_DOT &&
                                       (m_pen.style & PS_STYLE_MASK) != PS_DASHDOT &&
                                       (m_pen.style & PS_STYLE_MASK) != PS_DASHDOTDOT; }
    QPen Pen() const { return m_pen.ToQPen(m_penMix.color, m_dc.Scale()); }
    // A thin pen counts as one pixel whatever the scale; for others the width is read from the
    // QPen, so it is the one Qt strokes with.
    int PenWidth() const { return ThinPen() ? 1 : Pen().width(); }
    QBrush Brush() const { return HasBrush() ? QBrush(ToQColor(m_brushMix.color)) : QBrush(Qt::NoBrush); }
    // The pen's mode serves brush fills too; only the colours of the two mixes are kept apart.
    QPainter::CompositionMode Mode() const { return m_penMix.mode; }
    COLORREF PenColor() const { return m_penMix.color; }
    COLORREF BrushColor() const { return m_brushMix.color; }

    // A thin line from a to b without b, as runs of pixels along its major axis.
    void ThinLine(OpPainter& painter, QPoint a, QPoint b) const
    {
        if (a == b)
            return;
        // Dashes are left to Qt's line drawing, because LineRuns knows nothing of a dash pattern.
        if (!SolidThinPen()) {
            DashGaps(painter, [&](QPainter& p) { p.drawLine(a, b); });
            painter->setPen(Pen());
            painter->drawLine(a, b);
            // Grown by a pixel on each side so that the reported area surely holds what Qt's
            // stroke covers.
            painter.Touched(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
            return;
        }
        // The runs do not overlap, so an exclusive-or mode touches each pixel once, and drawing
        // the same line again restores the background.
        for (const QRect& run : LineRuns(a, b))
            Fill(painter, run, PenColor(), Mode());
    }

    // A styled thin pen fills its gaps with the background colour in opaque mode.
    template <typename Stroke>
    void DashGaps(OpPainter& painter, Stroke stroke) const
    {
        // Set ahead of the early return, because ThinLine draws its dashes right after this call
        // without setting the mode itself.
        painter->setCompositionMode(Mode());
        if (SolidThinPen() || m_dc.state.bkMode != OPAQUE || !HasPen())
            return;
        // The gaps are a solid stroke in the background colour along the same path. The caller has
        // to draw the dashes afterwards, or this stroke would cover them.
        QPen gaps = Pen();
        gaps.setStyle(Qt::SolidLine);
        gaps.setColor(ToQColor(m_dc.state.bkColor));
        painter->setPen(gaps);
        stroke(*painter);
    }

    // Pen and brush over a path (shapes other than rectangles, and wide pens).
    template <typename Shape>
    void Stroke(OpPainter& painter, const QRect& bounds, Shape shape) const
    {
        painter->setCompositionMode(Mode());
        painter->setBrush(Brush());
        // Without a pen Qt::NoPen has to be set explicitly, or the painter would outline the shape
        // with whatever pen it holds.
        painter->setPen(HasPen() ? Pen() : QPen(Qt::NoPen));
        shape(*painter);
        // A stroke spreads to both sides of its path, so the touched area is wider than the
        // shape's bounds.
        painter.Touched(bounds.adjusted(-PenWidth(), -PenWidth(), PenWidth(), PenWidth()));
    }

private:
    DeviceContext& m_dc;
    // Pen and brush must stay declared before the two mixes: members are initialised in
    // declaration order, and the mixes read their colours.
    const PenData& m_pen;
    const BrushData& m_brush;
    const Mix m_penMix;
    const Mix m_brushMix;
};

// The rectangle a shape's outline runs along: for thin pens its first and last
// pixels, for wide ones their centres; inside-frame pens keep wholly inside.
QRectF OutlineRect(const QRect& device, const ShapeDrawing& drawing, bool insideFrame)
{
    // Qt draws a rectangle's far edges at left + width and top + height, so one pixel is taken
    // off: a device rectangle of 10x10 gets an outline from 0 to 9.
    if (drawing.ThinPen() || !drawing.HasPen())
        return QRectF(device.adjusted(0, 0, -1, -1));
    // With a pen 4 wide, an inset of 2 keeps the stroke's outer edge on the rectangle's edge; with
    // 0.5 part of the stroke falls outside.
    const double inset = insideFrame ? drawing.PenWidth() / 2.0 : 0.5;
    return QRectF(device).adjusted(inset, inset, -inset, -inset);
}

}  // namespace

CPoint CDC::MoveTo(int x, int y)
{
    // The position stays in logical units and is mapped only when LineTo draws, so a mapping
    // change in between also moves the start of the line.
    return ExchangePoint(m_hDC, &DcState::position, x, y);
}

CPoint CDC::GetCurrentPosition() const
{
    return ReadPoint(m_hDC, &DcState::position);
}

namespace {

BOOL DrawPolyline(DeviceContext& dc, const POINT* points, int count)
{
    ShapeDrawing drawing(dc);
    // Leaving the destination alone is a success, not a failure, so callers get TRUE.
    if (!drawing.Draws() || !drawing.HasPen())
        return TRUE;
    OpPainter painter(dc);
    if (!painter)
        return FALSE;
    QPolygon device;
    for (int i = 0; i < count; ++i)
        device << dc.ToDevice(points[i]);
    if (drawing.ThinPen()) {
        // Each segment omits its end and the next one starts there, so an inner corner is drawn
        // once and the last point of the whole line is not drawn.
        for (int i = 0; i + 1 < count; ++i)
            drawing.ThinLine(painter, device[i], device[i + 1]);
        return TRUE;
    }
    drawing.Stroke(painter, device.boundingRect(), [&](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(device);
    });
    return TRUE;
}

}  // namespace

BOOL CDC::LineTo(int x, int y)
{
    if (!m_hDC)
        return FALSE;
    // The start must be copied before the next line overwrites the position. The position moves on
    // even if the painting then fails.
    const POINT ends[2] = {{m_hDC->state.position.x(), m_hDC->state.position.y()}, {x, y}};
    m_hDC->state.position = QPoint(x, y);
    DrawRecord record = ShapeRecord(DrawKind::Line, CRect(), m_hDC->state.pen->color);
    record.points = Points(ends, 2);
    m_hDC->Record(std::move(record));
    return DrawPolyline(*m_hDC, ends, 2);
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!m_hDC || !points || count < 2)
        return FALSE;
    DrawRecord record = ShapeRecord(DrawKind::Polyline, CRect(), m_hDC->state.pen->color);
    record.points = Points(points, count);
    // Recorded before painting, so the call leaves a record even when the pen draws nothing or no
    // painter can be had.
    m_hDC->Record(std::move(record));
    return DrawPolyline(*m_hDC, points, count);
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (!m_hDC || !points || count < 2)
        return FALSE;
    DrawRecord record = ShapeRecord(DrawKind::Polygon, CRect(), m_hDC->state.brush->color);
    record.points = Points(points, count);
    m_hDC->Record(std::move(record));
    ShapeDrawing drawing(*m_hDC);
    if (!drawing.Draws())
        return TRUE;
    OpPainter painter(*m_hDC);
    if (!painter)
        return FALSE;
    QPolygon device;
    for (int i = 0; i < count; ++i)
        device << m_hDC->ToDevice(points[i]);
    // Matters where the outline crosses itself: the middle of a five-pointed star is filled under
    // WINDING and stays open under any other value.
    const Qt::FillRule rule = m_hDC->state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    if (drawing.HasBrush()) {
        painter->setCompositionMode(drawing.Mode());
        // The fill goes first and without an outline, so that a thin pen can follow as exact pixel
        // runs on top.
        painter->setPen(Qt::NoPen);
        painter->setBrush(drawing.Brush());
        painter->drawPolygon(device, rule);
        painter.Touched(device.boundingRect());
    }
    if (!drawing.HasPen())
        return TRUE;
    if (drawing.ThinPen()) {
        // The modulo closes the shape: three points give 0-1, 1-2 and 2-0. Every segment leaves
        // out its end, so each corner is drawn by the segment that starts there.
        for (int i = 0; i < count; ++i)
            drawing.ThinLine(painter, device[i], device[(i + 1) % count]);
    } else {
        drawing.Stroke(painter, device.boundingRect(), [&](QPainter& p) {
            // Stroke has just set the brush; it is cleared because the inside is already filled,
            // and a second fill would cancel the first in an exclusive-or mode.
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(device, rule);
        });
    }
    return TRUE;
}

namespace {

// The steps every pen-and-brush shape shares: record it, then paint it over
// its device rectangle unless the drawing mode leaves the destination alone.
template <typename Paint>
BOOL DrawShape(DeviceContext* dc, DrawKind kind, int left, int top, int right, int bottom, Paint paint)
{
    if (!dc)
        return FALSE;
    // Normalised once here, so the record and the paint callbacks can count on ordered corners.
    const CRect rect = Normalized(left, top, right, bottom);
    dc->Record(ShapeRecord(kind, rect, dc->state.brush->color));
    ShapeDrawing drawing(*dc);
    if (!drawing.Draws())
        return TRUE;
    OpPainter painter(*dc);
    if (!painter)
        return FALSE;
    // The callback gets device pixels and does only the shape's own part; success is reported
    // whatever it draws.
    paint(painter, drawing, dc->ToDevice(rect), dc->state.pen->IsInsideFrame());
    return TRUE;
}

}  // namespace

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    return DrawShape(m_hDC, DrawKind::Rectangle, left, top, right, bottom,
                     [](OpPainter& painter, const ShapeDrawing& drawing, const QRect& device, bool insideFrame) {
        if (!drawing.HasPen()) {
            // Without a pen the last column and row are left out, so a 10x10 rectangle fills 9x9
            // pixels.
            Fill(painter, device.adjusted(0, 0, -1, -1), drawing.BrushColor(), drawing.Mode());
        } else if (drawing.SolidThinPen() || (insideFrame && !drawing.ThinPen())) {
            // One-pixel solid pens and wide inside-frame pens lie wholly within the rectangle, so
            // they are painted as exact strips rather than by Qt's stroker.
            const int width = drawing.PenWidth();
            // The fill stops where the frame begins, so no pixel is mixed with the destination by
            // both: 10x10 with a thin pen fills 8x8.
            if (drawing.HasBrush())
                Fill(painter, device.adjusted(width, width, -width, -width), drawing.BrushColor(), drawing.Mode());
            painter->setCompositionMode(drawing.Mode());
            FrameStrips(*painter, device, width, ToQColor(drawing.PenColor()));
            painter.Touched(device);
        } else {
            const QRectF outline = OutlineRect(device, drawing, insideFrame);
            // The gaps come before the styled stroke, which paints its dashes over them.
            drawing.DashGaps(painter, [&](QPainter& p) { p.drawRect(outline); });
            drawing.Stroke(painter, device, [&](QPainter& p) { p.drawRect(outline); });
        }
    });
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    // Worked out before DrawShape has checked the context, hence the null test here. The arguments
    // are full widths and heights of the corner ellipse, so 10 at scale 1 gives a radius of 5.
    const double rx = m_hDC ? std::abs(ellipseWidth * m_hDC->Scale()) / 2.0 : 0;
    const double ry = m_hDC ? std::abs(ellipseHeight * m_hDC->Scale()) / 2.0 : 0;
    return DrawShape(m_hDC, DrawKind::RoundRect, left, top, right, bottom,
                     [&](OpPainter& painter, const ShapeDrawing& drawing, const QRect& device, bool insideFrame) {
        const QRectF outline = OutlineRect(device, drawing, insideFrame);
        drawing.Stroke(painter, device, [&](QPainter& p) { p.drawRoundedRect(outline, rx, ry); });
    });
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    return DrawShape(m_hDC, DrawKind::Ellipse, left, top, right, bottom,
                     [](OpPainter& painter, const ShapeDrawing& drawing, const QRect& device, bool insideFrame) {
        const QRectF outline = OutlineRect(device, drawing, insideFrame);
        drawing.Stroke(painter, device, [&](QPainter& p) { p.drawEllipse(outline); });
    });
}

void CDC::FillRect(const RECT* rect, CBrush* brush)
{
    // A missing brush and a brush object without a handle are treated alike: nothing is recorded
    // or drawn.
    HBRUSH handle = brush ? HBRUSH(*brush) : nullptr;
    if (!m_hDC || !rect || !handle)
        return;
    const BrushData& data = *DataOf(handle);
    m_hDC->Record(ShapeRecord(DrawKind::FillRect, *rect, data.color));
    // A null brush is recorded but paints nothing.
    if (data.IsNull())
        return;
    OpPainter painter(*m_hDC);
    // Fills replace the pixels directly and ignore the drawing mode rop2.
    if (painter)
        Fill(painter, m_hDC->ToDevice(*rect), data.color, QPainter::CompositionMode_Source);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    if (!m_hDC || !rect)
        return;
    // Filling with a solid colour sets the background colour, as the program's drawing code expects.
    m_hDC->state.bkColor = color;
    m_hDC->Record(ShapeRecord(DrawKind::FillRect, *rect, color));
    OpPainter painter(*m_hDC);
    if (painter)
        Fill(painter, m_hDC->ToDevice(*rect), color, QPainter::CompositionMode_Source);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    const RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, color);
}

namespace {

// Left and top in one colour, right and bottom in the other; the top-right
// and bottom-left corners belong to the right and bottom sides.
void Bevel(OpPainter& painter, const QRect& r, COLORREF topLeft, COLORREF bottomRight, UINT sides)
{
    const auto fill = [&](const QRect& strip, COLORREF color) {
        Fill(painter, strip, color, QPainter::CompositionMode_Source);
    };
    // Top and left stop one pixel short: on a 10 pixel width the top covers columns 0 to 8, and
    // column 9 belongs to the right side.
    if (sides & BF_TOP)
        fill(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    if (sides & BF_LEFT)
        fill(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    // Right and bottom both run through the bottom-right corner, which does no harm as they share
    // a colour and replace pixels instead of mixing them.
    if (sides & BF_RIGHT)
        fill(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    if (sides & BF_BOTTOM)
        fill(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}

struct BorderColors {
    COLORREF topLeft;
    COLORREF bottomRight;
};

BorderColors OuterColors(UINT edge)
{
    // The raised bit wins if both outer bits are set, and anything else counts as sunken; DrawEdge
    // calls this only when at least one of them is present.
    if (edge & BDR_RAISEDOUTER)
        return {GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW)};
    return {GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT)};
}

BorderColors InnerColors(UINT edge)
{
    if (edge & BDR_RAISEDINNER)
        return {GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW)};
    return {GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT)};
}

// The rectangle inside one border on the given sides.
QRect Inside(const QRect& r, UINT sides)
{
    // Shrinks only on the sides that were drawn, so an omitted side leaves no unpainted line
    // between the border and the middle.
    return r.adjusted((sides & BF_LEFT) ? 1 : 0, (sides & BF_TOP) ? 1 : 0, (sides & BF_RIGHT) ? -1 : 0,
                      (sides & BF_BOTTOM) ? -1 : 0);
}

}  // namespace

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!rect)
        return;
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    if (!m_hDC)
        return;
    const CRect rect(x, y, x + cx, y + cy);
    DrawRecord record = ShapeRecord(DrawKind::Rect3d, rect, topLeft);
    record.backColor = bottomRight;
    m_hDC->Record(std::move(record));
    m_hDC->state.bkColor = bottomRight;  // drawn with solid fills, which set it
    OpPainter painter(*m_hDC);
    // An empty or negative size is still recorded and still sets the background colour, but draws
    // nothing.
    if (painter && cx > 0 && cy > 0)
        Bevel(painter, m_hDC->ToDevice(rect), topLeft, bottomRight, BF_RECT);
}

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags)
{
    if (!m_hDC || !rect)
        return FALSE;
    DrawRecord record = ShapeRecord(DrawKind::Edge, *rect, 0);
    // Both values share one field, the edge in the upper half: EDGE_RAISED with BF_RECT is
    // recorded as 0x0005000F.
    record.flags = (edge << 16) | (flags & 0xFFFF);
    m_hDC->Record(std::move(record));
    OpPainter painter(*m_hDC);
    if (!painter)
        return FALSE;
    const UINT sides = flags & BF_RECT;
    QRect area = m_hDC->ToDevice(*rect);
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
        const BorderColors outer = OuterColors(edge);
        Bevel(painter, area, outer.topLeft, outer.bottomRight, sides);
        // The inner border and the middle are laid out in what is left. With both borders on all
        // sides, a 10x10 area ends up as 6x6.
        area = Inside(area, sides);
    }
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
        const BorderColors inner = InnerColors(edge);
        Bevel(painter, area, inner.topLeft, inner.bottomRight, sides);
        area = Inside(area, sides);
    }
    if (flags & BF_MIDDLE)
        Fill(painter, area, GetSysColor(COLOR_BTNFACE), QPainter::CompositionMode_Source);
    if (flags & BF_ADJUST) {
        // Gives the caller the space inside the borders, in logical units. The added point turns
        // Qt's last pixel into the exclusive edge of a RECT. When no painter could be had, the
        // rectangle is returned unchanged.
        const QPoint topLeft = m_hDC->ToLogical(area.topLeft());
        const QPoint bottomRight = m_hDC->ToLogical(area.bottomRight() + QPoint(1, 1));
        *rect = RECT{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
    }
    return TRUE;
}

void CDC::DrawFocusRect(const RECT* rect)
{
    if (!m_hDC || !rect)
        return;
    m_hDC->Record(ShapeRecord(DrawKind::FocusRect, *rect, 0));
    OpPainter painter(*m_hDC);
    if (!painter)
        return;
    // Every other pixel inverted; black in the pattern leaves the pixel alone.
    static const QImage dots = [] {
        // A tile of 2x2 pixels is enough, as a brush repeats it over the whole area. It is built
        // on first use and shared by later calls.
        QImage pattern(2, 2, QImage::Format_RGB32);
        pattern.setPixel(0, 0, qRgb(255, 255, 255));
        pattern.setPixel(1, 1, qRgb(255, 255, 255));
        pattern.setPixel(1, 0, qRgb(0, 0, 0));
        pattern.setPixel(0, 1, qRgb(0, 0, 0));
        return pattern;
    }();
    const QRect device = m_hDC->ToDevice(*rect);
    // Exclusive-or makes the frame its own eraser: drawing the same rectangle a second time brings
    // the old pixels back.
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    FrameStrips(*painter, device, 1, QBrush(dots));
    painter.Touched(device);
}

BOOL CDC::GradientFill(const TRIVERTEX* vertices, std::uint32_t vertexCount, const GRADIENT_RECT* rects,
                       std::uint32_t rectCount, std::uint32_t mode)
{
    if (!m_hDC || !vertices || !rects || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V))
        return FALSE;
    // All indexes are checked before anything is painted or recorded, so one bad rectangle rejects
    // the whole call and leaves the destination unchanged.
    for (std::uint32_t i = 0; i < rectCount; ++i)
        if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount)
            return FALSE;
    OpPainter painter(*m_hDC);
    if (!painter)
        return FALSE;
    for (std::uint32_t i = 0; i < rectCount; ++i) {
        const TRIVERTEX& a = vertices[rects[i].UpperLeft];
        const TRIVERTEX& b = vertices[rects[i].LowerRight];
        const CRect rect = Normalized(a.x, a.y, b.x, b.y);
        m_hDC->Record(ShapeRecord(DrawKind::Gradient, rect, RGB(a.Red >> 8, a.Green >> 8, a.Blue >> 8)));
        const QRect device = m_hDC->ToDevice(rect);
        const bool horizontal = mode == GRADIENT_FILL_RECT_H;
        // The gradient is painted in bands one device pixel thick, so the number of colour steps
        // follows the size on the device and not the logical one.
        const int steps = horizontal ? device.width() : device.height();
        for (int step = 0; step < steps; ++step) {
            const auto channel = [&](WORD from, WORD to) {
                // Interpolates in 16 bits and cuts to 8 at the end. From 0 to 0xFF00 over 256
                // steps, step 128 gives 32640 >> 8 = 127. The difference is signed, so falling
                // channels work too, and the last band stops just short of the second colour.
                return (from + (static_cast<int>(to) - from) * step / std::max(1, steps)) >> 8;
            };
            const COLORREF color = RGB(channel(a.Red, b.Red), channel(a.Green, b.Green), channel(a.Blue, b.Blue));
            const QRect band = horizontal ? QRect(device.left() + step, device.top(), 1, device.height())
                                          : QRect(device.left(), device.top() + step, device.width(), 1);
            Fill(painter, band, color, QPainter::CompositionMode_Source);
        }
    }
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (!m_hDC)
        return CLR_INVALID;
    const QPoint device = m_hDC->ToDevice(QPoint(x, y));
    // A point outside the clip is reported as a failure instead of being dropped silently.
    if (!m_hDC->Clip().contains(device))
        return CLR_INVALID;
    OpPainter painter(*m_hDC);
    if (!painter)
        return CLR_INVALID;
    Fill(painter, QRect(device, QSize(1, 1)), color, QPainter::CompositionMode_Source);
    // This is the colour asked for, not one read back from the surface.
    return color;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!m_hDC || !m_hDC->Surface() || !m_hDC->Surface()->Image())
        return CLR_INVALID;
    const QPoint device = m_hDC->ToDevice(QPoint(x, y));
    const QImage& image = *m_hDC->Surface()->Image();
    // The image bounds are checked as well as the clip, since QImage::pixel needs a position
    // inside the image.
    if (!image.rect().contains(device) || !m_hDC->Clip().contains(device))
        return CLR_INVALID;
    return FromQRgb(image.pixel(device));
}
