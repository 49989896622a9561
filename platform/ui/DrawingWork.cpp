#include "platform/ui/DrawingWork.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <cstdlib>

#include "platform/ui/FontResolve.h"
#include "platform/ui/SkinPainters.h"
#include "platform/ui/SmoothPathCache.h"

namespace {

// Qt makes its font, text and painting state on first use and lets it go at
// exit in the reverse order: made before the wait is registered, it goes only
// after the wait, so no worker draws with state already gone.
void MakeQtDrawingState()
{
    const QFont font = ResolveLogFont(SystemFontDescription());
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.drawText(QPointF(0, QFontMetrics(font).ascent()), QStringLiteral("A"));
    QPainterPath path;
    path.addText(QPointF(0, 12), font, QStringLiteral("A"));
    painter.strokePath(path, QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QThreadPool::globalInstance();
}

}  // namespace

void FinishDrawingWork()
{
    WaitForSkinPainters();
    FinishPreparedPaths();
}

void FinishDrawingWorkAtExit()
{
    MakeQtDrawingState();
    // Makes the workers' owners too, which go at exit in the same order.
    FinishDrawingWork();
    std::atexit(FinishDrawingWork);
}
