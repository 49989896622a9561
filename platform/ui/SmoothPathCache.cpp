#include "platform/ui/SmoothPathCache.h"

#include <cmath>
#include <deque>
#include <mutex>

namespace {

constexpr size_t kEntries = 24;

struct CachedPath {
    QPainterPath outline;
    QTransform placement;  // the transform with its whole-pixel translation taken out
    bool stroked;
    QPen pen;
    QColor fill;
    QImage pixels;  // premultiplied coverage in the drawing's colour
    QPoint offset;  // of the image's corner from the whole-pixel translation
};

std::mutex g_mutex;
std::deque<CachedPath> g_cache;

bool Matches(const CachedPath& entry, const QPainterPath& outline, const QTransform& placement, const QPen* pen,
             const QColor& fill)
{
    if (entry.stroked != (pen != nullptr) || entry.placement != placement)
        return false;
    if (pen ? !(entry.pen == *pen) : entry.fill != fill)
        return false;
    return entry.outline == outline;
}

CachedPath Render(const QPainterPath& outline, const QTransform& placement, const QPen* pen, const QColor& fill)
{
    const double margin = (pen ? pen->widthF() : 0) + 2;
    const QRect area = placement.mapRect(outline.boundingRect()).adjusted(-margin, -margin, margin, margin).toAlignedRect();
    CachedPath entry{outline, placement, pen != nullptr, pen ? *pen : QPen(), fill, QImage(), area.topLeft()};
    entry.pixels = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    entry.pixels.fill(Qt::transparent);
    QPainter painter(&entry.pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(placement * QTransform::fromTranslate(-area.left(), -area.top()));
    if (pen)
        painter.strokePath(outline, *pen);
    else
        painter.fillPath(outline, fill);
    return entry;
}

}  // namespace

void PaintCachedPath(QPainter& painter, const QPainterPath& outline, const QTransform& transform, const QPen* pen,
                     const QColor& fill)
{
    const QPoint whole(static_cast<int>(std::floor(transform.dx())), static_cast<int>(std::floor(transform.dy())));
    const QTransform placement = transform * QTransform::fromTranslate(-whole.x(), -whole.y());
    QImage pixels;
    QPoint offset;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto found = g_cache.begin();
        while (found != g_cache.end() && !Matches(*found, outline, placement, pen, fill))
            ++found;
        if (found == g_cache.end()) {
            g_cache.push_front(Render(outline, placement, pen, fill));
            if (g_cache.size() > kEntries)
                g_cache.pop_back();
            found = g_cache.begin();
        }
        pixels = found->pixels;
        offset = found->offset;
    }
    const QTransform saved = painter.transform();
    painter.resetTransform();
    painter.drawImage(whole + offset, pixels);
    painter.setTransform(saved);
}
