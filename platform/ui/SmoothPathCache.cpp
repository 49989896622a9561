#include "platform/ui/SmoothPathCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ui/BackgroundWork.h"
#include "platform/ui/DrawnOnce.h"

namespace {

constexpr size_t kEntries = 24;

struct Rendering {
    QImage pixels;  // premultiplied coverage in the drawing's colour
    QPoint offset;  // of the image's corner from the whole-pixel translation
};

// How an outline is drawn: stroked with a pen, or filled.
struct Drawing {
    QTransform placement;  // the transform with its whole-pixel translation taken out
    bool stroked;
    QPen pen;
    QColor fill;
};

// One way of drawing one outline. Its key never changes; its pixels are
// rendered by whoever takes them first, a paint or a worker.
struct CachedPath {
    QPainterPath outline;
    Drawing drawing;
    std::shared_ptr<DrawnOnce<Rendering>> pixels;
    bool asked = false;  // a worker is to draw it (unless a paint comes first)
};

std::mutex g_mutex;  // the cache's table
std::deque<std::shared_ptr<CachedPath>> g_cache;
std::atomic<int> g_paintRenderings{0};
// After the cache: leaving the program waits for the workers before the cache goes.
BackgroundWork g_workers;

// Qt's paths fill caches of their own even when only read, so a path read on
// two threads must share no data with another.
QPainterPath Unshared(const QPainterPath& path)
{
    QPainterPath copy;
    copy.addPath(path);
    copy.setFillRule(path.fillRule());
    return copy;
}

QTransform PlacementOf(const QTransform& transform, QPoint& whole)
{
    whole = QPoint(static_cast<int>(std::floor(transform.dx())), static_cast<int>(std::floor(transform.dy())));
    return transform * QTransform::fromTranslate(-whole.x(), -whole.y());
}

bool Matches(const CachedPath& entry, const QPainterPath& outline, const QTransform& placement, const QPen* pen,
             const QColor& fill)
{
    const Drawing& drawing = entry.drawing;
    if (drawing.stroked != (pen != nullptr) || drawing.placement != placement)
        return false;
    if (pen ? !(drawing.pen == *pen) : drawing.fill != fill)
        return false;
    return entry.outline == outline;
}

Rendering Render(const QPainterPath& outline, const Drawing& key)
{
    const double margin = (key.stroked ? key.pen.widthF() : 0) + 2;
    const QRect area =
        key.placement.mapRect(outline.boundingRect()).adjusted(-margin, -margin, margin, margin).toAlignedRect();
    Rendering rendering{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), area.topLeft()};
    rendering.pixels.fill(Qt::transparent);
    QPainter painter(&rendering.pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(key.placement * QTransform::fromTranslate(-area.left(), -area.top()));
    if (key.stroked)
        painter.strokePath(outline, key.pen);
    else
        painter.fillPath(outline, key.fill);
    return rendering;
}

// Under the lock, the oldest beyond the cache's size; only drawn ones may go:
// one not drawn yet stays, so that a paint finds the layer a worker is drawing
// or was asked to draw instead of drawing it again.
void DropOldestDrawn()
{
    for (auto entry = g_cache.end(); g_cache.size() > kEntries && entry != g_cache.begin();) {
        --entry;
        if ((*entry)->pixels->Drawn())
            entry = g_cache.erase(entry);
    }
}

// Under the lock: the entry drawn so, added as pending when missing.
std::shared_ptr<CachedPath> Entry(const QPainterPath& outline, const QTransform& placement, const QPen* pen,
                                  const QColor& fill)
{
    for (const std::shared_ptr<CachedPath>& entry : g_cache)
        if (Matches(*entry, outline, placement, pen, fill))
            return entry;
    const Drawing drawing{placement, pen != nullptr, pen ? *pen : QPen(), fill};
    // The rendering reads an outline of its own: the key's is read by every thread's search.
    auto pixels = std::make_shared<DrawnOnce<Rendering>>(
        [drawing, drawn = Unshared(outline)] { return Render(drawn, drawing); });
    g_cache.push_front(std::make_shared<CachedPath>(CachedPath{Unshared(outline), drawing, std::move(pixels), false}));
    DropOldestDrawn();
    return g_cache.front();
}

using Layer = std::shared_ptr<DrawnOnce<Rendering>>;

// Under the lock: the layer, unless it is drawn, being drawn or asked for already.
void AddPending(std::vector<Layer>& layers, const QPainterPath& outline, const QTransform& placement,
                const QPen* pen, const QColor& fill)
{
    const std::shared_ptr<CachedPath> entry = Entry(outline, placement, pen, fill);
    if (entry->asked || entry->pixels->Started())
        return;
    entry->asked = true;
    layers.push_back(entry->pixels);
}

}  // namespace

void PaintCachedPath(QPainter& painter, const QPainterPath& outline, const QTransform& transform, const QPen* pen,
                     const QColor& fill)
{
    QPoint whole;
    const QTransform placement = PlacementOf(transform, whole);
    Layer pixels;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        pixels = Entry(outline, placement, pen, fill)->pixels;
    }
    if (pixels->DrawUnlessStarted())
        ++g_paintRenderings;
    const Rendering rendering = pixels->Take();
    const QTransform saved = painter.transform();
    painter.resetTransform();
    painter.drawImage(whole + rendering.offset, rendering.pixels);
    painter.setTransform(saved);
}

void PrepareCachedPaths(const QPainterPath& outline, const QTransform& transform, const std::vector<QPen>& pens,
                        const QColor& fill)
{
    QPoint whole;
    const QTransform placement = PlacementOf(transform, whole);
    std::vector<Layer> layers;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (const QPen& pen : pens)
            AddPending(layers, outline, placement, &pen, QColor());
        AddPending(layers, outline, placement, nullptr, fill);
    }
    if (layers.empty())
        return;
    // Starting a thread can take a good part of a millisecond: the caller
    // starts one, which starts the others.
    g_workers.Start([layers = std::move(layers)] {
        for (const Layer& layer : layers)
            g_workers.Start([layer] { layer->DrawUnlessStarted(); });
    });
}

void FinishPreparedPaths()
{
    g_workers.Finish();
}

int PaintRenderings()
{
    return g_paintRenderings;
}
