/*
 * Draws skin texts and blends skin colours. DrawSkinCaption picks a font by the text's characters,
 * shrinks it while the line is too wide and reports a caption that still does not fit.
 * PaintSkinLabels sends each label of the row through the same function, so labels shrink and
 * report alike.
 */
#include <algorithm>

#include <QFont>
#include <QFontMetricsF>

#include "platform/ui/ColorQt.h"
#include "platform/ui/FontResolve.h"
#include "platform/ui/SkinArt.h"

namespace {

constexpr int kSmallestPixelSize = 8;
constexpr int kLabelPixelSize = 13;

bool HasCjk(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

QFont CaptionFont(const QString& text, int pixelSize, bool bold)
{
    // Chinese captions take the CJK face first, so their digits match the glyphs.
    QFont font;
    font.setFamilies(HasCjk(text) ? FontFamiliesForFace("", FF_SWISS, GB2312_CHARSET)
                                  : FontFamiliesForFace("Arial", FF_SWISS, ANSI_CHARSET));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

QColor SkinMix(const QColor& from, const QColor& to, double amount)
{
    // Adding 0.5 before the cast rounds to the nearest value: 100 toward 200 by 0.126 is 112.6,
    // which gives 113 where plain truncation would give 112.
    const auto blend = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
    return QColor(blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue()));
}

void DrawSkinCaption(QPainter& painter, const QRectF& box, const SkinArt& art, const QColor& colour,
                     int pixelSize, bool bold, Qt::Alignment align)
{
    const QString& text = art.caption;
    if (text.isEmpty())
        return;
    QFont font = CaptionFont(text, pixelSize, bold);
    // Goes down one pixel at a time: text that starts at 13 is measured at 13 down to 9 and then
    // settles for 8. A starting size of 8 or less is kept.
    while (font.pixelSize() > kSmallestPixelSize && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    // The flag is only ever set to true, so one flag can gather the outcome of several captions;
    // the caller must clear it beforehand.
    if (art.captionCut && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        *art.captionCut = true;
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, align | Qt::TextSingleLine, text);
    painter.restore();
}

void PaintSkinLabels(QPainter& painter, const SkinArt& art)
{
    for (const SkinLabel& label : art.row.labels) {
        const SkinArt text{art.row, QString::fromStdString(SkinLabelText(label, art.chinese)), art.chinese,
                           art.captionCut};
        DrawSkinCaption(painter, QRectF(label.x, label.y, label.width, label.height), text,
                        ToQColor(art.row.look.text), kLabelPixelSize, false, Qt::AlignRight | Qt::AlignVCenter);
    }
}
