/*
 * Keeps the picture and its pending regions in step when the size changes or areas are
 * invalidated.
 */
#include "platform/ui/RetainedSurface.h"

#include <QPainter>

void RetainedSurface::Resize(const QSize& size)
{
    if (image.size() == size)
        return;
    QImage resized(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    resized.fill(Qt::white);
    const QRect kept = QRect(QPoint(0, 0), image.size()).intersected(QRect(QPoint(0, 0), size));
    if (!image.isNull() && !kept.isEmpty()) {
        QPainter painter(&resized);
        painter.drawImage(kept.topLeft(), image, kept);
    }
    const QRegion all(QRect(QPoint(0, 0), size));
    fromParent += all - QRegion(kept);
    image = resized;
    // Runs after the new image is in place, because Invalidate clips to the image's bounds; with
    // the old image a grown strip would be lost.
    Invalidate(all, true);
}

void RetainedSurface::Invalidate(const QRegion& region, bool eraseFirst)
{
    needsPaint += region.intersected(QRect(QPoint(0, 0), image.size()));
    erase = erase || eraseFirst;
}
