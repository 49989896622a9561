#include "platform/ui/DeviceContext.h"

#include <cmath>
#include <utility>

#include "platform/ui/StockObjects.h"

namespace {

// Turns what was drawn on a one-bit bitmap into black and white.
void KeepMonochrome(QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            row[x] = qGray(row[x]) >= 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
}

}  // namespace

DeviceContext::DeviceContext(std::shared_ptr<DrawSurface> surface) : m_surface(std::move(surface))
{
    state.pen = DefaultPen();
    state.brush = DefaultBrush();
    state.font = DefaultFont();
    if (!m_surface)
        state.bitmap = DefaultBitmap();
}

DeviceContext::~DeviceContext()
{
    Flush();
    if (m_standIn)
        m_standIn->m_hDC = m_standIn->m_hAttribDC = nullptr;
}

DrawSurface* DeviceContext::Surface() const
{
    return m_surface ? m_surface.get() : state.bitmap.get();
}

int DeviceContext::DotsPerInch() const
{
    return m_surface ? m_surface->DotsPerInch() : memoryDotsPerInch;
}

QTransform DeviceContext::Mapping() const
{
    const double sx = static_cast<double>(state.viewportExt.width()) / state.windowExt.width();
    const double sy = static_cast<double>(state.viewportExt.height()) / state.windowExt.height();
    return QTransform::fromTranslate(-state.windowOrg.x(), -state.windowOrg.y()) * QTransform::fromScale(sx, sy) *
           QTransform::fromTranslate(state.viewportOrg.x(), state.viewportOrg.y());
}

QPoint DeviceContext::ToDevice(QPoint logical) const
{
    if (state.mapMode == MM_TEXT)
        return logical - state.windowOrg + state.viewportOrg;
    return Mapping().map(QPointF(logical)).toPoint();
}

QRect DeviceContext::ToDevice(const RECT& logical) const
{
    const QPoint a = ToDevice(QPoint(logical.left, logical.top));
    const QPoint b = ToDevice(QPoint(logical.right, logical.bottom));
    return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

QPoint DeviceContext::ToLogical(QPoint device) const
{
    if (state.mapMode == MM_TEXT)
        return device - state.viewportOrg + state.windowOrg;
    return Mapping().inverted().map(QPointF(device)).toPoint();
}

double DeviceContext::Scale() const
{
    if (state.mapMode == MM_TEXT)
        return 1.0;
    return std::abs(static_cast<double>(state.viewportExt.height()) / state.windowExt.height());
}

QRegion DeviceContext::Clip() const
{
    DrawSurface* surface = Surface();
    const QRegion visible = surface ? surface->Visible() : QRegion();
    return state.clip ? visible.intersected(*state.clip) : visible;
}

QFont DeviceContext::Font() const
{
    return state.font->Font(Scale());
}

void DeviceContext::Record(DrawRecord record) const
{
    if (log)
        log->Add(std::move(record));
}

void DeviceContext::Touched(const QRect& area)
{
    m_touched |= area;
}

void DeviceContext::Flush()
{
    if (!m_touched.isEmpty() && Surface())
        Surface()->Changed(m_touched);
    m_touched = QRect();
}

CDC* DeviceContext::StandIn()
{
    if (!m_standIn) {
        m_standIn = std::make_unique<CDC>();
        m_standIn->m_hDC = m_standIn->m_hAttribDC = this;
    }
    return m_standIn.get();
}

void DeviceContext::KeepOrphan(std::shared_ptr<GdiHandle> handle)
{
    for (const auto& kept : m_orphans)
        if (kept == handle)
            return;
    m_orphans.push_back(std::move(handle));
}

CPoint ExchangePoint(HDC dc, QPoint DcState::*member, int x, int y)
{
    if (!dc)
        return CPoint();
    const QPoint previous = std::exchange(dc->state.*member, QPoint(x, y));
    return CPoint(previous.x(), previous.y());
}

CPoint ReadPoint(HDC dc, QPoint DcState::*member)
{
    return dc ? CPoint((dc->state.*member).x(), (dc->state.*member).y()) : CPoint();
}

OpPainter::OpPainter(DeviceContext& dc) : m_dc(dc)
{
    DrawSurface* surface = dc.Surface();
    if (!surface)
        return;
    if (QPainter* open = surface->OpenPainter()) {
        m_painter = open;
        m_shared = true;
        open->save();
        open->resetTransform();
    } else if (QImage* image = surface->Image()) {
        if (!m_own.begin(image))
            return;
        m_painter = &m_own;
    } else {
        return;
    }
    m_painter->setClipRegion(dc.Clip());
    m_painter->setRenderHint(QPainter::Antialiasing, false);
}

OpPainter::~OpPainter()
{
    if (!m_painter)
        return;
    if (m_shared)
        m_painter->restore();
    else
        m_own.end();
    const QRect area = m_touched & m_dc.Clip().boundingRect();
    DrawSurface* surface = m_dc.Surface();
    if (surface->IsMonochrome() && surface->Image())
        KeepMonochrome(*surface->Image(), area);
    m_dc.Touched(area);
}
