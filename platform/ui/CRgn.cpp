/*
 * Implements regions as QRegion values inside shared RegionData. The free functions create
 * detached handles, which live in the table until deleted or attached, while the CRgn methods
 * create handles the object owns. Combining, moving and testing work in the free functions, and
 * the CRgn methods pass their own handle on to them. Those calls change the region in place, so
 * whoever shares the handle sees the new area.
 */
#include "platform/ui/CRgn.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

#include "platform/ui/GdiHandles.h"

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// The pixels left..right-1 by top..bottom-1, corners in either order.
QRect Box(int left, int top, int right, int bottom)
{
    // Corners (20, 5) and (10, 15) give x 10 to 19 and y 5 to 14, ten pixels each way.
    return QRect(std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top));
}

QRegion RoundRectArea(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    QPainterPath path;
    // The ellipse sizes are full diameters, while Qt takes radii: an ellipse width of 20 rounds
    // with radius 10.
    path.addRoundedRect(QRectF(left, top, right - left, bottom - top), ellipseWidth / 2.0, ellipseHeight / 2.0);
    // QRegion takes integer points, so the curve is flattened to a polygon and rounded.
    return QRegion(path.toFillPolygon().toPolygon());
}

QRegion PolygonArea(const POINT* points, int count, int fillMode)
{
    QPolygon polygon;
    for (int i = 0; points && i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    return QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
}

HRGN Detached(QRegion area)
{
    auto region = std::make_shared<RegionData>(std::move(area));
    // The plain pointer is read before the move; the table's share is what keeps it valid for the
    // caller.
    HRGN handle = region.get();
    KeepDetached(std::move(region));
    return handle;
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return Detached(QRegion(Box(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    return Detached(RoundRectArea(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Detached(QRegion(Box(left, top, right, bottom), QRegion::Ellipse));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    return points && count > 0 ? Detached(PolygonArea(points, count, fillMode)) : nullptr;
}

int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode)
{
    // The destination must already hold a region, since its data is replaced, not created.
    // RGN_COPY alone does without a second source.
    if (!destination || !first || (mode != RGN_COPY && !second))
        return ERROR;
    // Each operation builds a new QRegion before assigning it, so the destination may also be one
    // of the sources.
    switch (mode) {
    case RGN_AND: DataOf(destination)->region = DataOf(first)->region.intersected(DataOf(second)->region); break;
    case RGN_OR: DataOf(destination)->region = DataOf(first)->region.united(DataOf(second)->region); break;
    case RGN_XOR: DataOf(destination)->region = DataOf(first)->region.xored(DataOf(second)->region); break;
    case RGN_DIFF: DataOf(destination)->region = DataOf(first)->region.subtracted(DataOf(second)->region); break;
    case RGN_COPY: DataOf(destination)->region = DataOf(first)->region; break;
    default: return ERROR;
    }
    return RegionKind(DataOf(destination)->region);
}

int GetRgnBox(HRGN region, RECT* box)
{
    if (!region || !box)
        return ERROR;
    // QRect's right and bottom are the last pixels inside, while a RECT ends one past them: pixels
    // 10 to 19 give right() 19 and a RECT right of 20. An empty region gives all zeros.
    const QRect bounds = DataOf(region)->region.boundingRect();
    *box = bounds.isEmpty() ? RECT{0, 0, 0, 0} : RECT{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1};
    return RegionKind(DataOf(region)->region);
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    if (!region)
        return ERROR;
    DataOf(region)->region.translate(dx, dy);
    return RegionKind(DataOf(region)->region);
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    return region && DataOf(region)->region.contains(QPoint(x, y));
}

BOOL EqualRgn(HRGN first, HRGN second)
{
    return first && second && DataOf(first)->region == DataOf(second)->region;
}

int RegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    // QRegion stores an area as rectangles: two boxes apart count 2 and are complex, while two
    // that join into one box are simple.
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::unique_ptr<CGdiObject> RegionData::MakeStandIn()
{
    return std::make_unique<CRgn>();
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    // Own deletes the region held before, so the object can be created again at will.
    return Own(std::make_shared<RegionData>(QRegion(Box(left, top, right, bottom))));
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* rect)
{
    return rect && CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    return Own(std::make_shared<RegionData>(RoundRectArea(left, top, right, bottom, ellipseWidth, ellipseHeight)));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Own(std::make_shared<RegionData>(QRegion(Box(left, top, right, bottom), QRegion::Ellipse)));
}

BOOL CRgn::CreateEllipticRgnIndirect(const RECT* rect)
{
    return rect && CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    // Bad arguments stop before Own, so the region held before stays.
    return points && count > 0 && Own(std::make_shared<RegionData>(PolygonArea(points, count, fillMode)));
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    // An object without a region converts to a null handle, which the free function answers with
    // ERROR. The pointers are tested first because the conversion dereferences them.
    return ::CombineRgn(*this, first ? HRGN(*first) : nullptr, second ? HRGN(*second) : nullptr, mode);
}

int CRgn::CopyRgn(const CRgn* source)
{
    return CombineRgn(source, nullptr, RGN_COPY);
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    // Replaces the area but keeps the handle; without a handle nothing happens.
    if (HRGN region = *this)
        DataOf(region)->region = QRegion(Box(left, top, right, bottom));
}

int CRgn::OffsetRgn(int dx, int dy)
{
    return ::OffsetRgn(*this, dx, dy);
}

int CRgn::GetRgnBox(RECT* box) const
{
    return ::GetRgnBox(*this, box);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(*this, x, y);
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    return other && ::EqualRgn(*this, *other);
}

CRgn::operator HRGN() const
{
    // Null when the object holds no handle, which the free functions called above check for.
    return dynamic_cast<HRGN>(GetSafeHandle());
}

CRgn* CRgn::FromHandle(HRGN region)
{
    return dynamic_cast<CRgn*>(CGdiObject::FromHandle(region));
}
