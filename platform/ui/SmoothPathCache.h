#pragma once
// Rendered outlines of text paths, kept for reuse: the graph outlines the same
// banner seven times at every redraw, and stroking glyph outlines with wide
// pens is slow in Qt's rasteriser, while copying the coverage is quick. A
// path drawn again with the same pen (or fill) and the same sub-pixel
// placement is copied from the cache (internal to the window layer).

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

// Strokes (pen) or fills (no pen: fill colour) outline under transform onto
// the painter, whose own transformation is left alone; the result equals
// drawing it directly.
void PaintCachedPath(QPainter& painter, const QPainterPath& outline, const QTransform& transform, const QPen* pen,
                     const QColor& fill);
