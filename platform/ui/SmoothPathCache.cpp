#include "platform/ui/SmoothPathCache.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ui/BackgroundWork.h"

namespace {

constexpr size_t kEntries = 24;

struct Rendering {
    QImage pixels;  // premultiplied coverage in the drawing's colour
    QPoint offset;  // of the image's corner from the whole-pixel translation
};

// One way of drawing one outline. Its key never changes; its pixels are
// rendered outside the lock by whoever takes it first, a paint or a worker.
struct CachedPath {
    enum class State { Pending, Drawing, Drawn };

    QPainterPath outline;
    QTransform placement;  // the transform with its whole-pixel translation taken out
    bool stroked;
    QPen pen;
    QColor fill;
    State state = State::Pending;
    bool asked = false;   // a worker is to draw it (unless a paint comes first)
    Rendering rendering;  // set once drawn
};

std::mutex g_mutex;
std::condition_variable g_drawn;
std::deque<std::shared_ptr<CachedPath>> g_cache;
int g_paintRenderings = 0;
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
    if (entry.stroked != (pen != nullptr) || entry.placement != placement)
        return false;
    if (pen ? !(entry.pen == *pen) : entry.fill != fill)
        return false;
    return entry.outline == outline;
}

Rendering Render(const QPainterPath& outline, const CachedPath& key)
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
// one not drawn yet is owed to whoever waits for it or was asked to draw it.
void DropOldestDrawn()
{
    for (auto entry = g_cache.end(); g_cache.size() > kEntries && entry != g_cache.begin();) {
        --entry;
        if ((*entry)->state == CachedPath::State::Drawn)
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
    g_cache.push_front(std::make_shared<CachedPath>(CachedPath{Unshared(outline), placement, pen != nullptr,
                                                               pen ? *pen : QPen(), fill, CachedPath::State::Pending, false, {}}));
    DropOldestDrawn();
    return g_cache.front();
}

// Renders the entry from outline (equal to its own, but the caller's) when
// nobody has taken it yet; called and left with the lock held. True when it did.
bool DrawIfPending(std::unique_lock<std::mutex>& lock, CachedPath& entry, const QPainterPath& outline)
{
    if (entry.state != CachedPath::State::Pending)
        return false;
    entry.state = CachedPath::State::Drawing;
    lock.unlock();
    Rendering rendering = Render(outline, entry);
    lock.lock();
    entry.rendering = std::move(rendering);
    entry.state = CachedPath::State::Drawn;
    g_drawn.notify_all();
    return true;
}

// A layer to render on a worker, with an outline of its own.
struct PreparedLayer {
    std::shared_ptr<CachedPath> entry;
    QPainterPath outline;
};

// Under the lock: the layer, unless it is drawn, being drawn or asked for already.
void AddPending(std::vector<PreparedLayer>& layers, const QPainterPath& outline, const QTransform& placement,
                const QPen* pen, const QColor& fill)
{
    std::shared_ptr<CachedPath> entry = Entry(outline, placement, pen, fill);
    if (entry->state != CachedPath::State::Pending || entry->asked)
        return;
    entry->asked = true;
    layers.push_back({std::move(entry), Unshared(outline)});
}

void RenderLayer(const PreparedLayer& layer)
{
    std::unique_lock<std::mutex> lock(g_mutex);
    DrawIfPending(lock, *layer.entry, layer.outline);
}

}  // namespace

void PaintCachedPath(QPainter& painter, const QPainterPath& outline, const QTransform& transform, const QPen* pen,
                     const QColor& fill)
{
    QPoint whole;
    const QTransform placement = PlacementOf(transform, whole);
    Rendering rendering;
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        const std::shared_ptr<CachedPath> entry = Entry(outline, placement, pen, fill);
        g_paintRenderings += DrawIfPending(lock, *entry, outline);
        g_drawn.wait(lock, [&entry] { return entry->state == CachedPath::State::Drawn; });
        rendering = entry->rendering;
    }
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
    std::vector<PreparedLayer> layers;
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
        for (const PreparedLayer& layer : layers)
            g_workers.Start([layer] { RenderLayer(layer); });
    });
}

void FinishPreparedPaths()
{
    g_workers.Finish();
}

int PaintRenderings()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_paintRenderings;
}
