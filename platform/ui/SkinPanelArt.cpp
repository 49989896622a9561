// Backdrops, pictures and icons. Backdrops stay flat inside, because opaque
// controls (fader tracks, buttons) sit on them in the backdrop's own colour;
// only their edges and an optional title band carry decoration.

#include <QLinearGradient>
#include <QPainterPath>

#include "platform/ui/ColorQt.h"
#include "platform/ui/SkinArt.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The band's dark closing line lies at this row, below the band's own rows 2 to 29, so a titled
// backdrop is decorated down to row 30 and flat below it.
constexpr int kTitleBand = 30;
constexpr int kAccentLine = 2;

// Fills start at column 1 and are two pixels narrower than the row, which leaves the side borders
// drawn by PaintBackground visible. The band begins under the accent line, so the caption is
// centred in the 28 rows that can be seen.
void PaintTitleBand(QPainter& painter, const SkinArt& art)
{
    const SkinBitmap& row = art.row;
    const QColor face = ToQColor(row.look.face);
    painter.fillRect(QRect(1, kAccentLine, row.width - 2, kTitleBand - kAccentLine), SkinMix(face, kWhite, 0.05));
    painter.fillRect(QRect(1, kTitleBand, row.width - 2, 1), SkinMix(face, kBlack, 0.4));
    DrawSkinCaption(painter, QRectF(14, kAccentLine, row.width - 28, kTitleBand - kAccentLine), art,
                    ToQColor(row.look.text), 15, true, Qt::AlignLeft | Qt::AlignVCenter);
}

// A response curve over a faint grid: the picture of what the program does.
void PaintCurve(QPainter& painter, const QRectF& area, const QColor& grid, const QColor& ink)
{
    painter.setPen(grid);
    // Both loops include their last index, so the grid closes on the area's far edges: four rows
    // need five lines, six columns need seven.
    for (int i = 0; i <= 4; ++i) {
        const double y = area.top() + area.height() * i / 4;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    for (int i = 0; i <= 6; ++i) {
        const double x = area.left() + area.width() * i / 6;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    QPainterPath curve;
    // Offsets from the middle are in y, which grows downwards. In an area 100 high, from 0, mid is
    // 50 and lift is 30: the curve starts low at 80, is pulled up towards 20, passes the centre at
    // 50, is pulled up towards 14 and ends at 68.
    const double mid = area.center().y();
    const double lift = area.height() * 0.3;
    curve.moveTo(area.left(), mid + lift);
    curve.cubicTo(area.left() + area.width() * 0.2, mid - lift, area.left() + area.width() * 0.35, mid,
                  area.center().x(), mid);
    // The control points on both sides of the centre have the height mid, so the two pieces meet
    // there with a level tangent and no kink.
    curve.cubicTo(area.left() + area.width() * 0.7, mid, area.left() + area.width() * 0.8, mid - lift * 1.2,
                  area.right(), mid + lift * 0.6);
    // Only the curve is smoothed; the grid above keeps hard one-pixel lines. The restore keeps the
    // hint and the wide pen from the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve);
    painter.restore();
}

}  // namespace

// The order matters: the fill comes first because it covers the whole picture, and the accent line
// last because it replaces the border's top row.
void PaintBackground(QPainter& painter, const SkinArt& art)
{
    const SkinBitmap& row = art.row;
    const QColor face = ToQColor(row.look.face);
    painter.fillRect(QRect(0, 0, row.width, row.height), face);
    painter.setPen(SkinMix(face, kWhite, 0.1));
    // A one-pixel outline reaches one pixel beyond its rectangle's width and height, hence the
    // minus one: for a width of 200 the right edge falls on column 199, the last one.
    painter.drawRect(QRect(0, 0, row.width - 1, row.height - 1));
    if (!art.caption.isEmpty())
        PaintTitleBand(painter, art);
    QLinearGradient line(0, 0, row.width, 0);
    const QColor accent = ToQColor(row.look.accent);
    line.setColorAt(0, accent);
    line.setColorAt(1, SkinMix(accent, face, 0.85));
    painter.fillRect(QRect(0, 0, row.width, kAccentLine), line);
}

// The caption box and the plot both scale with the height but the caption starts at a fixed 4: at
// a height of 100 it spans 4 to 38 and the plot 38 to 93. Change the two fractions together.
void PaintPicture(QPainter& painter, const SkinArt& art)
{
    const SkinBitmap& row = art.row;
    const QColor face = ToQColor(row.look.face);
    painter.fillRect(QRect(0, 0, row.width, row.height), face);
    const QRectF plot(10, row.height * 0.38, row.width - 20, row.height * 0.55);
    PaintCurve(painter, plot, SkinMix(face, kWhite, 0.08), ToQColor(row.look.accent));
    DrawSkinCaption(painter, QRectF(8, 4, row.width - 16, row.height * 0.34), art, ToQColor(row.look.text),
                    16, true);
    painter.setPen(SkinMix(face, kWhite, 0.12));
    painter.drawRect(QRect(0, 0, row.width - 1, row.height - 1));
}

// A rounded tile in the accent colour with three level bars; transparent
// around the tile.
void PaintIcon(QPainter& painter, const SkinArt& art)
{
    const SkinBitmap& row = art.row;
    const QRectF tile(0.5, 0.5, row.width - 1, row.height - 1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(row.look.accent));
    painter.drawRoundedRect(tile, row.width / 5.0, row.height / 5.0);
    painter.setBrush(kWhite);
    const double bar = row.width / 6.0;
    const double heights[] = {0.45, 0.7, 0.3};
    for (int i = 0; i < 3; ++i) {
        // Each bar is a sixth of the width and each step 0.22 of it, so a gap stays between them.
        // In a 48-pixel icon the bars are 8 wide and start at 10.56, 21.12 and 31.68.
        const double x = row.width * (0.22 + 0.22 * i);
        // All bars stand on one base line at 0.82 of the height, and their lengths are scaled by
        // 0.8: at 48 pixels the first is 0.36 * 48 = 17.28 tall, from 22.08 down to 39.36.
        const double top = row.height * (0.82 - heights[i] * 0.8);
        painter.drawRect(QRectF(x, top, bar, row.height * 0.82 - top));
    }
    painter.restore();
}
