// Block transfers of CDC: a source rectangle copied, stretched or mixed into
// the destination by a raster operation (Qt's raster composition modes).

#include <QImage>

#include "platform/ui/ColorQt.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/RasterOps.h"

namespace {

// Colour to one bit as a monochrome destination takes it: the source's
// background colour becomes white, every other colour black.
QImage ToMonochrome(const QImage& source, COLORREF background)
{
    QImage converted = source;
    const QRgb key = ToQRgb(background) & 0xFFFFFF;
    for (int y = 0; y < converted.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(converted.scanLine(y));
        for (int x = 0; x < converted.width(); ++x)
            row[x] = (row[x] & 0xFFFFFF) == key ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return converted;
}

// The source pixels as they land on the destination: cut out, converted for
// a monochrome destination, mirrored for extents of opposite signs, scaled.
QImage SourcePixels(const DeviceContext& destination, const DeviceContext& source, const QRect& from, const QSize& to,
                    bool mirrorX, bool mirrorY)
{
    DrawSurface* sourceSurface = source.Surface();
    QImage pixels = sourceSurface->Image()->copy(from);
    if (destination.Surface()->IsMonochrome() && !sourceSurface->IsMonochrome())
        pixels = ToMonochrome(pixels, source.state.bkColor);
    if (mirrorX || mirrorY)
        pixels = pixels.mirrored(mirrorX, mirrorY);
    if (pixels.size() != to) {
        const Qt::TransformationMode mode =
            destination.state.stretchMode == HALFTONE ? Qt::SmoothTransformation : Qt::FastTransformation;
        pixels = pixels.scaled(to, Qt::IgnoreAspectRatio, mode);
    }
    return pixels;
}

BOOL Transfer(DeviceContext& destination, const RECT& to, CDC* source, const RECT& from, DWORD rop)
{
    const BlitMix mix = MixForRasterOp(rop, destination.state.brush->color);
    if (!mix.valid)
        return FALSE;
    CRect record(to);
    record.NormalizeRect();
    DrawRecord drawn;
    drawn.kind = DrawKind::Blit;
    drawn.rect = record;
    drawn.flags = rop;
    destination.Record(std::move(drawn));

    const QRect target = destination.ToDevice(to);
    const bool patterned = rop == PATCOPY || rop == PATINVERT;
    if (!mix.usesSource && patterned && destination.state.brush->IsNull())
        return TRUE;
    DeviceContext* sourceContext = source ? source->m_hDC : nullptr;
    if (mix.usesSource && (!sourceContext || !sourceContext->Surface()))
        return FALSE;

    // The destination first: a bitmap whose pixels are not made yet is not
    // drawn for a window that is not on screen.
    OpPainter painter(destination);
    if (mix.usesSource && !sourceContext->Surface()->Image())
        return FALSE;
    if (!painter)
        return FALSE;
    painter->setCompositionMode(mix.mode);
    if (!mix.usesSource) {
        painter->fillRect(target, ToQColor(mix.color));
    } else {
        const QRect origin = sourceContext->ToDevice(from);
        const bool mirrorX = (to.right < to.left) != (from.right < from.left);
        const bool mirrorY = (to.bottom < to.top) != (from.bottom < from.top);
        const QImage& pixels = *sourceContext->Surface()->Image();
        // Pixels that land as they are drawn straight from the source, without
        // a copy (a copy is needed where the source is the destination itself).
        const bool asTheyAre = !mirrorX && !mirrorY && origin.size() == target.size() &&
                               pixels.rect().contains(origin) && destination.Surface()->Image() != &pixels &&
                               (!destination.Surface()->IsMonochrome() || sourceContext->Surface()->IsMonochrome());
        if (asTheyAre)
            painter->drawImage(target.topLeft(), pixels, origin);
        else
            painter->drawImage(target.topLeft(),
                               SourcePixels(destination, *sourceContext, origin, target.size(), mirrorX, mirrorY));
    }
    painter.Touched(target);
    return TRUE;
}

}  // namespace

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    return StretchBlt(x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop)
{
    if (!m_hDC)
        return FALSE;
    return Transfer(*m_hDC, RECT{x, y, x + width, y + height}, source,
                    RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight}, rop);
}
