#pragma once
// Where formatted text goes: lines, word breaks, ellipses, mnemonic prefixes,
// alignment in a rectangle (internal to the window layer; device pixels).

#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <vector>

#include "platform/core/WinTypes.h"

struct LaidLine {
    QString text;
    QPoint topLeft;
    int width = 0;
    int mnemonic = -1;  // index in text of the character to underline, -1 for none
};

struct TextLayout {
    std::vector<LaidLine> lines;
    int lineHeight = 0;
    // The measured rectangle (for DT_CALCRECT): the rectangle's left and top,
    // the widest line's width and all lines' height.
    QRect measured;
    // What the drawing call returns: the text height, or with vertical
    // placement the offset from the rectangle's top to the text's bottom.
    int height = 0;
};

// Lays text out in rect by the DT_ flags.
TextLayout LayOutText(const QString& text, const QRect& rect, UINT format, const QFontMetrics& metrics);

// The text shortened with "..." to fit width, as the ellipsis flags ask
// (DT_END_ELLIPSIS, DT_WORD_ELLIPSIS, DT_PATH_ELLIPSIS); unchanged when it fits.
QString Elide(const QString& text, int width, UINT format, const QFontMetrics& metrics);
