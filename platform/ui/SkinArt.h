#pragma once
// The skin renderer's painters, one per kind of picture. Each paints the whole
// image from its row's size, colours and caption, so no picture has drawing
// code of its own.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "res/SkinTable.h"

struct SkinArt {
    const SkinBitmap& row;
    QString caption;  // already chosen for the language
    bool chinese = false;
    // Set when the caption is wider than its box even at the smallest size.
    bool* captionCut = nullptr;
};

// `from` moved toward `to` by amount (0 .. 1).
QColor SkinMix(const QColor& from, const QColor& to, double amount);

// Draws the art's caption in the box at the given pixel size, smaller where it
// would not fit; Chinese text takes the CJK face, everything else the Arial metrics.
void DrawSkinCaption(QPainter& painter, const QRectF& box, const SkinArt& art, const QColor& colour,
                     int pixelSize, bool bold, Qt::Alignment align = Qt::AlignCenter);

// The row's labels in the art's language, each at the right end of its box.
void PaintSkinLabels(QPainter& painter, const SkinArt& art);

void PaintBackground(QPainter& painter, const SkinArt& art);
void PaintButton(QPainter& painter, const SkinArt& art);
void PaintListButton(QPainter& painter, const SkinArt& art);
void PaintFaderChannel(QPainter& painter, const SkinArt& art);
void PaintFaderThumb(QPainter& painter, const SkinArt& art);
void PaintPicture(QPainter& painter, const SkinArt& art);
void PaintIcon(QPainter& painter, const SkinArt& art);
