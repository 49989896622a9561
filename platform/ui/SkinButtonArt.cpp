// Button faces: a flat plate with a thin border and a coloured stripe along
// its foot; a lit (checked) face is filled with its accent instead. Hover
// lightens the plate and lights the border, pressed darkens it and shifts the
// caption, as a key would move.

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/ui/ColorQt.h"
#include "platform/ui/SkinArt.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

QColor PlateColour(const SkinBitmap& row)
{
    QColor plate = ToQColor(row.look.face);
    if (row.lit)
        plate = SkinMix(plate, ToQColor(row.look.accent), 0.8);
    if (row.state == SkinState::Hover)
        plate = SkinMix(plate, kWhite, 0.12);
    if (row.state == SkinState::Pressed)
        plate = SkinMix(plate, kBlack, 0.3);
    return plate;
}

void PaintPlate(QPainter& painter, const SkinBitmap& row, const QColor& plate)
{
    const QRect all(0, 0, row.width, row.height);
    QLinearGradient shade(0, 0, 0, row.height);
    shade.setColorAt(0, SkinMix(plate, kWhite, 0.07));
    shade.setColorAt(1, SkinMix(plate, kBlack, 0.12));
    painter.fillRect(all, shade);

    const QColor accent = ToQColor(row.look.accent);
    if (row.lit) {  // a highlight along the top edge of a lit plate
        painter.fillRect(QRect(1, 1, row.width - 2, 1), SkinMix(plate, kWhite, 0.35));
    } else {
        const QColor stripe = row.state == SkinState::Normal ? SkinMix(accent, plate, 0.45) : accent;
        const int stripeHeight = std::max(2, row.height / 12);
        painter.fillRect(QRect(1, row.height - 1 - stripeHeight, row.width - 2, stripeHeight), stripe);
    }

    const QColor border = row.state == SkinState::Hover ? SkinMix(accent, kBlack, 0.15) : SkinMix(plate, kBlack, 0.6);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, row.width - 1, row.height - 1));
}

void PaintGlyph(QPainter& painter, SkinGlyph glyph, bool lit, const QRectF& box, const QColor& ink)
{
    const double size = std::min(box.width(), box.height()) * 0.5;
    const QPointF centre = box.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    switch (glyph) {
    case SkinGlyph::ArrowUp:
    case SkinGlyph::ArrowDown: {
        const double tip = glyph == SkinGlyph::ArrowUp ? -1 : 1;
        const double half = size / 2;
        painter.drawPolygon(QPolygonF({centre + QPointF(0, tip * half * 0.8), centre + QPointF(-half, -tip * half * 0.6),
                                       centre + QPointF(half, -tip * half * 0.6)}));
        break;
    }
    case SkinGlyph::Dot:
        if (lit) {
            painter.drawEllipse(centre, size / 2, size / 2);
        } else {
            painter.setPen(QPen(ink, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, size / 2 - 0.75, size / 2 - 0.75);
        }
        break;
    case SkinGlyph::None:
        break;
    }
    painter.restore();
}

}  // namespace

void PaintButton(QPainter& painter, const SkinArt& art)
{
    const SkinBitmap& row = art.row;
    const QColor plate = PlateColour(row);
    PaintPlate(painter, row, plate);

    const QColor ink = row.lit || row.state != SkinState::Normal ? kWhite : ToQColor(row.look.text);
    const double shift = row.state == SkinState::Pressed ? 1 : 0;
    const QRectF box = QRectF(3, 1, row.width - 6, row.height - 3).translated(shift, shift);
    PaintGlyph(painter, row.glyph, row.lit, box, ink);
    const int pixelSize = std::clamp(static_cast<int>(std::lround(row.height * 0.46)), 9, 14);
    DrawSkinCaption(painter, box, art, ink, pixelSize, true);
}

// A light field with a drop arrow in its last 15 pixels, where the list
// button leaves room for it; the button draws the chosen item itself.
void PaintListButton(QPainter& painter, const SkinArt& art)
{
    const SkinBitmap& row = art.row;
    const QColor face = ToQColor(row.look.face);
    const QColor accent = ToQColor(row.look.accent);
    painter.fillRect(QRect(0, 0, row.width, row.height), face);
    painter.setPen(SkinMix(face, kBlack, 0.35));
    painter.drawRect(QRect(0, 0, row.width - 1, row.height - 1));
    const int arrowLeft = row.width - 16;
    painter.setPen(SkinMix(face, kBlack, 0.15));
    painter.drawLine(arrowLeft, 3, arrowLeft, row.height - 4);

    PaintGlyph(painter, SkinGlyph::ArrowDown, false, QRectF(arrowLeft + 1, 0, 15, row.height), accent);
}
