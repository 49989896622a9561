/*
 * Builds the caption and art for a table row, paints it by the row's kind into a new image, and
 * lays the labels on top. Both public functions take this same path, so the fit test measures
 * exactly what the renderer draws.
 */
#include "platform/ui/SkinRenderer.h"

#include "platform/ui/SkinArt.h"

namespace {

void Paint(QPainter& painter, const SkinArt& art)
{
    switch (art.row.kind) {
    case SkinKind::PageBackground: PaintBackground(painter, art); break;
    case SkinKind::Button: PaintButton(painter, art); break;
    case SkinKind::ListButton: PaintListButton(painter, art); break;
    case SkinKind::FaderChannel: PaintFaderChannel(painter, art); break;
    case SkinKind::FaderThumb: PaintFaderThumb(painter, art); break;
    case SkinKind::Picture: PaintPicture(painter, art); break;
    case SkinKind::Icon: PaintIcon(painter, art); break;
    }
}

QImage Render(const SkinArt& art)
{
    const bool icon = art.row.kind == SkinKind::Icon;
    QImage image(art.row.width, art.row.height, icon ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before any painter that may leave parts
    // uncovered.
    image.fill(icon ? Qt::transparent : Qt::black);
    QPainter painter(&image);
    Paint(painter, art);
    PaintSkinLabels(painter, art);
    painter.end();
    return image;
}

SkinArt ArtOf(const SkinBitmap& row, UINT id, bool chinese, bool* captionCut = nullptr)
{
    return SkinArt{row, QString::fromStdString(SkinCaptionText(row, id, chinese)), chinese, captionCut};
}

}  // namespace

QImage RenderSkin(const SkinBitmap& row, UINT id, bool chinese) { return Render(ArtOf(row, id, chinese)); }

// Draws the whole picture and throws it away; the answer is the flag that the text drawing sets
// through the art's pointer.
bool SkinCaptionFits(const SkinBitmap& row, UINT id, bool chinese)
{
    bool cut = false;
    Render(ArtOf(row, id, chinese, &cut));
    return !cut;
}
