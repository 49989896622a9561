// Faders: a narrow recessed slot with a tick scale in the column left of it,
// and a flat knob with a coloured index line. The slot lines up with the
// thumb, which the slider places right of the scale column.

#include <QLinearGradient>

#include "platform/ui/ColorQt.h"
#include "platform/ui/SkinArt.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

constexpr int kSlotWidth = 6;
constexpr int kSlotEnds = 4;   // slot distance from the top and bottom edges
constexpr int kTickEnds = 10;  // where the thumb's centre stops: top margin + half the thumb
constexpr int kTicks = 13;     // every 5 dB of a 60 dB fader
constexpr int kRightMargin = 1;

void PaintScale(QPainter& painter, const SkinBitmap& row)
{
    const QColor minor = SkinMix(ToQColor(row.look.face), ToQColor(row.look.text), 0.45);
    const QColor major = ToQColor(row.look.text);
    const int right = row.inset - 3;
    const double step = static_cast<double>(row.height - 1 - 2 * kTickEnds) / (kTicks - 1);
    for (int i = 0; i < kTicks; ++i) {
        const int y = kTickEnds + static_cast<int>(i * step + 0.5);
        const bool every20dB = i % 4 == 0;
        const int length = every20dB ? row.inset / 2 : row.inset / 4;
        painter.fillRect(QRect(right - length, y, length, 1), every20dB ? major : minor);
    }
}

void PaintSlot(QPainter& painter, const SkinBitmap& row)
{
    const int left = row.inset + (row.width - row.inset - kRightMargin - kSlotWidth) / 2;
    const QRect slot(left, kSlotEnds, kSlotWidth, row.height - 2 * kSlotEnds);
    const QColor face = ToQColor(row.look.face);
    painter.fillRect(slot, SkinMix(face, kBlack, 0.6));
    const QRect inside = slot.adjusted(1, 1, -1, -1);
    if (row.lit) {
        const QColor accent = ToQColor(row.look.accent);
        QLinearGradient glow(0, inside.top(), 0, inside.bottom());
        glow.setColorAt(0, SkinMix(accent, kWhite, 0.2));
        glow.setColorAt(1, SkinMix(accent, kBlack, 0.25));
        painter.fillRect(inside, glow);
    } else {
        painter.fillRect(inside, SkinMix(face, kBlack, 0.35));
    }
    painter.fillRect(QRect(slot.left(), slot.bottom(), slot.width(), 1), SkinMix(face, kWhite, 0.12));
}

}  // namespace

void PaintFaderChannel(QPainter& painter, const SkinArt& art)
{
    const SkinBitmap& row = art.row;
    painter.fillRect(QRect(0, 0, row.width, row.height), ToQColor(row.look.face));
    PaintScale(painter, row);
    PaintSlot(painter, row);
}

// Drawn without antialiasing at its outline: every pixel is either the key
// colour or the knob, so the mask leaves no tinted fringe.
void PaintFaderThumb(QPainter& painter, const SkinArt& art)
{
    const SkinBitmap& row = art.row;
    const int w = row.width;
    const int h = row.height;
    painter.fillRect(QRect(0, 0, w, h), ToQColor(kSkinThumbKey));

    QColor body = ToQColor(row.look.face);
    const QColor accent = ToQColor(row.look.accent);
    if (row.lit)
        body = SkinMix(body, accent, 0.3);
    const QColor rim = SkinMix(body, kBlack, 0.6);
    // A plate with its four corner pixels cut off.
    painter.fillRect(QRect(1, 0, w - 2, h), rim);
    painter.fillRect(QRect(0, 1, w, h - 2), rim);
    QLinearGradient shade(0, 1, 0, h - 1);
    shade.setColorAt(0, SkinMix(body, kWhite, 0.25));
    shade.setColorAt(0.5, body);
    shade.setColorAt(1, SkinMix(body, kBlack, 0.25));
    painter.fillRect(QRect(1, 1, w - 2, h - 2), shade);

    const QColor groove = SkinMix(body, kBlack, 0.3);
    painter.fillRect(QRect(3, h / 2 - 5, w - 6, 1), groove);
    painter.fillRect(QRect(3, h / 2 + 4, w - 6, 1), groove);
    painter.fillRect(QRect(2, h / 2 - 1, w - 4, 2), row.lit ? SkinMix(accent, kWhite, 0.3) : accent);
}
