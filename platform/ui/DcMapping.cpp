// Logical coordinates, device capabilities and clipping of CDC.

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <utility>

#include "platform/core/MulDiv.h"
#include "platform/ui/DeviceContext.h"

namespace {

// Logical units per inch of the fixed mapping modes; 0 for the others.
int UnitsPerInch(int mode)
{
    switch (mode) {
    // An inch is 25.4 mm, so tenths of a millimetre give 254 units and hundredths give 2540.
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
    }
}

// Isotropic mapping keeps one unit the same size on both axes.
void MakeIsotropic(DcState& state)
{
    // Divides by the window extents, which must not be zero. ExchangeExtent refuses zeros for that
    // reason, and SetMapMode writes only nonzero window extents.
    const double sx = std::abs(static_cast<double>(state.viewportExt.width()) / state.windowExt.width());
    const double sy = std::abs(static_cast<double>(state.viewportExt.height()) / state.windowExt.height());
    // The smaller scale wins, so the result fits inside the requested viewport: window 100x100
    // with viewport 200x50 gives scales 2 and 0.5, and the viewport becomes 50x50.
    const double scale = std::min(sx, sy);
    const int width = static_cast<int>(std::lround(std::abs(state.windowExt.width()) * scale));
    const int height = static_cast<int>(std::lround(std::abs(state.windowExt.height()) * scale));
    // The signs are put back because they hold the direction of each axis.
    state.viewportExt = QSize(state.viewportExt.width() < 0 ? -width : width, state.viewportExt.height() < 0 ? -height : height);
}

bool ExtentsAdjustable(int mode)
{
    return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC;
}

QSize ScreenSize()
{
    if (QGuiApplication::primaryScreen())
        return QGuiApplication::primaryScreen()->geometry().size();
    // Keeps GetDeviceCaps answering with a usable size when Qt has no primary screen.
    return QSize(1920, 1080);
}

}  // namespace

int CDC::SetMapMode(int mode)
{
    // The 0 returned here cannot be mistaken for a previous mode, since the modes start at 1.
    if (!m_hDC || mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    DcState& state = m_hDC->state;
    const int previous = std::exchange(state.mapMode, mode);
    const int dotsPerInch = m_hDC->DotsPerInch();
    if (mode == MM_TEXT) {
        state.windowExt = state.viewportExt = QSize(1, 1);
    } else if (const int units = UnitsPerInch(mode)) {
        // One inch of units is set against one inch of pixels: MM_LOMETRIC at 96 dots per inch
        // maps 254 units to 96 pixels.
        state.windowExt = QSize(units, units);
        state.viewportExt = QSize(dotsPerInch, -dotsPerInch);  // y grows upwards
    } else if (mode == MM_ISOTROPIC) {
        // Starts from the extents the previous mode left and evens them out. MM_ANISOTROPIC has no
        // branch, so it takes them over unchanged.
        MakeIsotropic(state);
    }
    return previous;
}

int CDC::GetMapMode() const
{
    return m_hDC ? m_hDC->state.mapMode : 0;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    return ExchangePoint(m_hDC, &DcState::windowOrg, x, y);
}

CPoint CDC::GetWindowOrg() const
{
    return ReadPoint(m_hDC, &DcState::windowOrg);
}

CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    const CPoint previous = GetWindowOrg();
    return SetWindowOrg(previous.x + dx, previous.y + dy);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return ExchangePoint(m_hDC, &DcState::viewportOrg, x, y);
}

CPoint CDC::GetViewportOrg() const
{
    return ReadPoint(m_hDC, &DcState::viewportOrg);
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const CPoint previous = GetViewportOrg();
    return SetViewportOrg(previous.x + dx, previous.y + dy);
}

namespace {

// Extents change only in the two modes that let the program choose them.
CSize ExchangeExtent(HDC dc, QSize DcState::*member, int cx, int cy)
{
    if (!dc)
        return CSize();
    DcState& state = dc->state;
    // Read before the change and returned even when the change is refused, so the result does not
    // tell a caller whether the new extent was taken.
    const CSize previous((state.*member).width(), (state.*member).height());
    if (ExtentsAdjustable(state.mapMode) && cx != 0 && cy != 0) {
        state.*member = QSize(cx, cy);
        // Only the viewport extent is adjusted, whichever extent was set. A later window extent
        // therefore reshapes a viewport set earlier, and the viewport read back may differ from
        // the one passed in.
        if (state.mapMode == MM_ISOTROPIC)
            MakeIsotropic(state);
    }
    return previous;
}

CSize ReadExtent(HDC dc, QSize DcState::*member)
{
    return dc ? CSize((dc->state.*member).width(), (dc->state.*member).height()) : CSize();
}

}  // namespace

CSize CDC::SetWindowExt(int cx, int cy)
{
    return ExchangeExtent(m_hDC, &DcState::windowExt, cx, cy);
}

CSize CDC::GetWindowExt() const
{
    return ReadExtent(m_hDC, &DcState::windowExt);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    return ExchangeExtent(m_hDC, &DcState::viewportExt, cx, cy);
}

CSize CDC::GetViewportExt() const
{
    return ReadExtent(m_hDC, &DcState::viewportExt);
}

void CDC::LPtoDP(POINT* points, int count) const
{
    // The null checks sit in the loop condition, so without a context or an array the points stay
    // as they are.
    for (int i = 0; m_hDC && points && i < count; ++i) {
        const QPoint device = m_hDC->ToDevice(points[i]);
        points[i] = POINT{device.x(), device.y()};
    }
}

void CDC::LPtoDP(RECT* rect) const
{
    // A RECT is laid out as two points, left/top and right/bottom. The corners are not reordered,
    // so where y grows upwards the top may end up larger than the bottom.
    LPtoDP(reinterpret_cast<POINT*>(rect), 2);
}

void CDC::LPtoDP(SIZE* size) const
{
    // A size is mapped as the distance between two corners, so the origins cancel out. The
    // absolute values drop the minus sign that an upward y axis brings in.
    POINT corners[2] = {{0, 0}, {size->cx, size->cy}};
    LPtoDP(corners, 2);
    *size = SIZE{std::abs(corners[1].x - corners[0].x), std::abs(corners[1].y - corners[0].y)};
}

void CDC::DPtoLP(POINT* points, int count) const
{
    for (int i = 0; m_hDC && points && i < count; ++i) {
        const QPoint logical = m_hDC->ToLogical(QPoint(points[i].x, points[i].y));
        points[i] = POINT{logical.x(), logical.y()};
    }
}

void CDC::DPtoLP(RECT* rect) const
{
    DPtoLP(reinterpret_cast<POINT*>(rect), 2);
}

void CDC::DPtoLP(SIZE* size) const
{
    POINT corners[2] = {{0, 0}, {size->cx, size->cy}};
    DPtoLP(corners, 2);
    *size = SIZE{std::abs(corners[1].x - corners[0].x), std::abs(corners[1].y - corners[0].y)};
}

int CDC::GetDeviceCaps(int index) const
{
    if (!m_hDC)
        return 0;
    DrawSurface* surface = m_hDC->Surface();
    const bool printer = surface && surface->IsPrinter();
    // A printer answers with its own bounds; other contexts, memory bitmaps included, answer with
    // the whole screen.
    const QSize size = printer ? surface->Bounds().size() : ScreenSize();
    const int dotsPerInch = m_hDC->DotsPerInch();
    switch (index) {
    case TECHNOLOGY: return printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZRES: return size.width();
    case VERTRES: return size.height();
    case PHYSICALWIDTH: return surface ? surface->Paper().width() : 0;
    case PHYSICALHEIGHT: return surface ? surface->Paper().height() : 0;
    // The sign is turned because the paper's edge lies before the device origin: a left edge at
    // -50 is reported as an offset of 50.
    case PHYSICALOFFSETX: return surface ? -surface->Paper().left() : 0;
    case PHYSICALOFFSETY: return surface ? -surface->Paper().top() : 0;
    // Pixels times 25.4 over dots per inch, with both sides scaled by ten to stay in integers:
    // 1920 pixels at 96 give 487680 / 960 = 508 mm.
    case HORZSIZE: return size.width() * 254 / (dotsPerInch * 10);
    case VERTSIZE: return size.height() * 254 / (dotsPerInch * 10);
    case BITSPIXEL: return surface && surface->IsMonochrome() ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return dotsPerInch;
    default: return 0;
    }
}

void CDC::HIMETRICtoDP(SIZE* size) const
{
    if (!size)
        return;
    // Uses the resolution alone and ignores the mapping mode: 2540 units are one inch, so they
    // become 96 pixels at 96 dots per inch.
    size->cx = MulDiv(size->cx, GetDeviceCaps(LOGPIXELSX), 2540);
    size->cy = MulDiv(size->cy, GetDeviceCaps(LOGPIXELSY), 2540);
}

void CDC::DPtoHIMETRIC(SIZE* size) const
{
    if (!size)
        return;
    size->cx = MulDiv(size->cx, 2540, GetDeviceCaps(LOGPIXELSX));
    size->cy = MulDiv(size->cy, 2540, GetDeviceCaps(LOGPIXELSY));
}

int CDC::GetClipBox(RECT* rect) const
{
    if (!m_hDC || !rect)
        return ERROR;
    const QRegion clip = m_hDC->Clip();
    const QRect box = clip.boundingRect();
    if (box.isEmpty()) {
        *rect = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    const QPoint a = m_hDC->ToLogical(box.topLeft());
    // QRect's bottomRight is the last pixel inside, while a RECT's right and bottom lie one past
    // it, hence the added point. The minimum and maximum below put the corners in order again when
    // an axis is reversed.
    const QPoint b = m_hDC->ToLogical(box.bottomRight() + QPoint(1, 1));
    *rect = RECT{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
    return RegionKind(clip);
}

int CDC::SelectClipRgn(CRgn* region)
{
    return SelectClipRgn(region, RGN_COPY);
}

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    if (!m_hDC)
        return ERROR;
    DcState& state = m_hDC->state;
    HRGN handle = region ? HRGN(*region) : nullptr;
    if (!handle) {
        // Having no region means dropping the program's clip, which makes sense only for RGN_COPY;
        // combining with nothing is an error.
        if (mode != RGN_COPY)
            return ERROR;
        state.clip.reset();
        return RegionKind(m_hDC->Clip());
    }
    // With no clip selected yet, the combining modes start from all that can be drawn on. The
    // region is used as it is, in device coordinates, unlike the logical rectangles of
    // IntersectClipRect and ExcludeClipRect.
    const QRegion current = state.clip ? *state.clip : m_hDC->Clip();
    switch (mode) {
    case RGN_COPY: state.clip = DataOf(handle)->region; break;
    case RGN_AND: state.clip = current.intersected(DataOf(handle)->region); break;
    case RGN_OR: state.clip = current.united(DataOf(handle)->region); break;
    case RGN_XOR: state.clip = current.xored(DataOf(handle)->region); break;
    case RGN_DIFF: state.clip = current.subtracted(DataOf(handle)->region); break;
    default: return ERROR;
    }
    return RegionKind(m_hDC->Clip());
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    if (!m_hDC)
        return ERROR;
    const QRect area = m_hDC->ToDevice(RECT{left, top, right, bottom});
    // Starts from the effective clip, so repeated calls can only narrow the area.
    m_hDC->state.clip = m_hDC->Clip().intersected(area);
    return RegionKind(m_hDC->Clip());
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    if (!m_hDC)
        return ERROR;
    const QRect area = m_hDC->ToDevice(RECT{left, top, right, bottom});
    m_hDC->state.clip = m_hDC->Clip().subtracted(area);
    return RegionKind(m_hDC->Clip());
}

BOOL CDC::PtVisible(int x, int y) const
{
    return m_hDC && m_hDC->Clip().contains(m_hDC->ToDevice(QPoint(x, y)));
}

BOOL CDC::RectVisible(const RECT* rect) const
{
    // Any overlap counts; the rectangle need not lie wholly inside the clip.
    return m_hDC && rect && m_hDC->Clip().intersects(m_hDC->ToDevice(*rect));
}
