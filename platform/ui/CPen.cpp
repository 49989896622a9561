/*
 * Turns pen styles into shared PenData and, when drawing, into a QPen. The CPen methods and
 * ExtCreatePen check their input through the same helpers; the first own the result, the last
 * leaves it in the table of detached handles. A refused style, width or brush gives a null pen.
 */
#include "platform/ui/CPen.h"

#include <cmath>

#include "platform/ui/ColorQt.h"
#include "platform/ui/GdiHandles.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

namespace {

UINT LineStyle(UINT style)
{
    return style & PS_STYLE_MASK;
}

bool IsGeometric(UINT style)
{
    return (style & PS_TYPE_MASK) == PS_GEOMETRIC;
}

// QPen counts these lengths in pen widths: PS_DASH at width 1 is 18 pixels on and 6 off. An empty
// list means a solid line, as for PS_INSIDEFRAME.
QList<qreal> DashPattern(UINT lineStyle)
{
    switch (lineStyle) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

Qt::PenCapStyle CapStyle(UINT style)
{
    switch (style & PS_ENDCAP_MASK) {
    case PS_ENDCAP_SQUARE: return Qt::SquareCap;
    case PS_ENDCAP_FLAT: return Qt::FlatCap;
    default: return Qt::RoundCap;
    }
}

Qt::PenJoinStyle JoinStyle(UINT style)
{
    switch (style & PS_JOIN_MASK) {
    case PS_JOIN_BEVEL: return Qt::BevelJoin;
    case PS_JOIN_MITER: return Qt::MiterJoin;
    default: return Qt::RoundJoin;
    }
}

std::shared_ptr<PenData> MakePen(UINT style, int width, COLORREF color)
{
    // The mask lets through 0 to 15, but styles above PS_INSIDEFRAME (6) have no meaning here.
    if (LineStyle(style) > PS_INSIDEFRAME || width < 0)
        return nullptr;
    return std::make_shared<PenData>(style, width, color);
}

std::shared_ptr<PenData> MakeGeometricPen(UINT style, int width, const LOGBRUSH* brush)
{
    if (!brush || brush->lbStyle != BS_SOLID)
        return nullptr;
    // The geometric bit is added here, so callers need not pass it.
    return MakePen(style | PS_GEOMETRIC, width, brush->lbColor);
}

}  // namespace

bool PenData::IsNull() const
{
    return LineStyle(style) == PS_NULL;
}

bool PenData::IsInsideFrame() const
{
    return LineStyle(style) == PS_INSIDEFRAME;
}

bool PenData::IsThin() const
{
    // A geometric pen of width 1 is not thin: it scales and keeps its own caps and joins.
    return !IsGeometric(style) && width <= 1;
}

QPen PenData::ToQPen(COLORREF drawColor, double scale) const
{
    if (IsNull())
        return QPen(Qt::NoPen);
    QPen pen(ToQColor(drawColor));
    if (IsThin()) {
        // One pixel, and the end point of a line left out, as the program expects.
        pen.setWidth(1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        // Scaled and rounded, but at least one pixel: width 3 at scale 2.5 gives 7.5, so 8, while
        // width 1 at scale 0.2 stays 1.
        pen.setWidth(std::max(1, static_cast<int>(std::lround(width * scale))));
        pen.setCapStyle(IsGeometric(style) ? CapStyle(style) : Qt::RoundCap);
        pen.setJoinStyle(IsGeometric(style) ? JoinStyle(style) : Qt::RoundJoin);
    }
    const QList<qreal> dashes = DashPattern(LineStyle(style));
    // Setting a pattern makes the QPen a custom dashed one, so solid lines must skip it.
    if (!dashes.isEmpty())
        pen.setDashPattern(dashes);
    return pen;
}

std::unique_ptr<CGdiObject> PenData::MakeStandIn()
{
    return std::make_unique<CPen>();
}

CPen::CPen(int style, int width, COLORREF color)
{
    CreatePen(style, width, color);
}

CPen::CPen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles)
{
    CreatePen(style, width, brush, styleCount, styles);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    // A refused pen still deletes the one held before and returns FALSE.
    return Own(MakePen(static_cast<UINT>(style), width, color));
}

BOOL CPen::CreatePen(int style, int width, const LOGBRUSH* brush, int /*styleCount*/, const DWORD* /*styles*/)
{
    return Own(MakeGeometricPen(static_cast<UINT>(style), width, brush));
}

CPen::operator HPEN() const
{
    return dynamic_cast<HPEN>(GetSafeHandle());
}

CPen* CPen::FromHandle(HPEN pen)
{
    return dynamic_cast<CPen*>(CGdiObject::FromHandle(pen));
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD /*styleCount*/, const DWORD* /*styles*/)
{
    std::shared_ptr<PenData> pen = MakeGeometricPen(style, static_cast<int>(width), brush);
    // Read before the move below empties the pointer; it stays null for a refused pen.
    HPEN handle = pen.get();
    if (pen)
        KeepDetached(std::move(pen));
    return handle;
}
