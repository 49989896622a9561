#pragma once
// Rendered outlines of text paths, kept for reuse: the graph outlines the same
// banner seven times at every redraw, and stroking glyph outlines with wide
// pens is slow in Qt's rasteriser, while copying the coverage is quick. A
// path drawn again with the same pen (or fill) and the same sub-pixel
// placement is copied from the cache (internal to the window layer). Each
// rendering is done once, by whoever needs it first; the others wait for it.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <vector>

// Strokes (pen) or fills (no pen: fill colour) outline under transform onto
// the painter, whose own transformation is left alone; the result equals
// drawing it directly.
void PaintCachedPath(QPainter& painter, const QPainterPath& outline, const QTransform& transform, const QPen* pen,
                     const QColor& fill);

// Starts rendering outline under transform with each pen, and then filled, each
// on a worker of its own, so that painting them so later copies the pixels.
// Those cached or begun already are left alone.
void PrepareCachedPaths(const QPainterPath& outline, const QTransform& transform, const std::vector<QPen>& pens,
                        const QColor& fill);

// Waits for every rendering begun by a preparation: the program's end calls
// it while everything the workers use is still there.
void FinishPreparedPaths();

// How many renderings paints have done themselves, finding them neither cached
// nor begun (for tests).
int PaintRenderings();
