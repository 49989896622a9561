#include "platform/ui/TextLayout.h"

#include <QStringList>

#include <algorithm>

#include "platform/ui/DcConstants.h"

namespace {

const QString kEllipsis = QStringLiteral("...");

struct Paragraph {
    QString text;
    int mnemonic = -1;
};

// "&x" underlines x, "&&" is a plain "&".
Paragraph StripPrefixes(const QString& text)
{
    Paragraph paragraph;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QLatin1Char('&'))
                paragraph.mnemonic = static_cast<int>(paragraph.text.size());
        }
        paragraph.text += text[i];
    }
    return paragraph;
}

QStringList SplitParagraphs(const QString& text, bool singleLine)
{
    if (singleLine) {
        QString joined = text;
        joined.remove(QLatin1Char('\r'));
        joined.remove(QLatin1Char('\n'));
        return {joined};
    }
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

bool IsWide(QChar ch)
{
    return ch.unicode() >= 0x2E80;
}

// Where a line may break after position i (between i and i + 1).
bool BreaksAfter(const QString& text, int i)
{
    if (i + 1 >= text.size())
        return true;
    return text[i].isSpace() || IsWide(text[i]) || IsWide(text[i + 1]);
}

// Breaks one paragraph into lines no wider than width where it can; a word
// wider than the width keeps a line of its own.
std::vector<Paragraph> BreakWords(const Paragraph& paragraph, int width, const QFontMetrics& metrics)
{
    std::vector<Paragraph> lines;
    const QString& text = paragraph.text;
    int start = 0;
    while (start < text.size()) {
        int end = start;  // one past the last character of the line
        for (int i = start; i < text.size(); ++i) {
            if (!BreaksAfter(text, i))
                continue;
            const QString candidate = text.mid(start, i + 1 - start).trimmed();
            if (end > start && metrics.horizontalAdvance(candidate) > width)
                break;
            end = i + 1;
        }
        if (end == start)
            end = static_cast<int>(text.size());
        Paragraph line{text.mid(start, end - start), -1};
        while (!line.text.isEmpty() && line.text.back().isSpace())
            line.text.chop(1);
        if (paragraph.mnemonic >= start && paragraph.mnemonic < start + line.text.size())
            line.mnemonic = paragraph.mnemonic - start;
        lines.push_back(line);
        start = end;
        while (start < text.size() && text[start].isSpace())
            ++start;
    }
    if (lines.empty())
        lines.push_back(Paragraph{});
    return lines;
}

// The longest start of text that fits width with the ellipsis after it.
QString ElideEnd(const QString& text, int width, const QFontMetrics& metrics)
{
    int keep = static_cast<int>(text.size());
    while (keep > 0 && metrics.horizontalAdvance(text.left(keep) + kEllipsis) > width)
        --keep;
    return text.left(keep) + kEllipsis;
}

QString ElideWord(const QString& text, int width, const QFontMetrics& metrics)
{
    for (int keep = static_cast<int>(text.size()) - 1; keep > 0; --keep) {
        if (!BreaksAfter(text, keep - 1))
            continue;
        const QString candidate = text.left(keep).trimmed() + kEllipsis;
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    return ElideEnd(text, width, metrics);
}

// Keeps the last path element and as much of the start as fits.
QString ElidePath(const QString& text, int width, const QFontMetrics& metrics)
{
    const int separator = static_cast<int>(std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/'))));
    if (separator <= 0)
        return ElideEnd(text, width, metrics);
    const QString tail = text.mid(separator);
    for (int keep = separator - 1; keep >= 0; --keep) {
        const QString candidate = text.left(keep) + kEllipsis + tail;
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    return ElideEnd(kEllipsis + tail, width, metrics);
}

int AlignedX(const QRect& rect, int width, UINT format)
{
    const int left = rect.left();
    const int right = rect.left() + rect.width();
    if (format & DT_CENTER)
        return (left + right - width) / 2;
    if (format & DT_RIGHT)
        return right - width;
    return left;
}

}  // namespace

QString Elide(const QString& text, int width, UINT format, const QFontMetrics& metrics)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    if (format & DT_PATH_ELLIPSIS)
        return ElidePath(text, width, metrics);
    if (format & DT_WORD_ELLIPSIS)
        return ElideWord(text, width, metrics);
    if (format & DT_END_ELLIPSIS)
        return ElideEnd(text, width, metrics);
    return text;
}

TextLayout LayOutText(const QString& text, const QRect& rect, UINT format, const QFontMetrics& metrics)
{
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    const bool prefixes = (format & DT_NOPREFIX) == 0;
    TextLayout layout;
    layout.lineHeight = metrics.height() + ((format & DT_EXTERNALLEADING) ? metrics.leading() : 0);

    std::vector<Paragraph> lines;
    for (const QString& paragraphText : SplitParagraphs(text, singleLine)) {
        const Paragraph paragraph = prefixes ? StripPrefixes(paragraphText) : Paragraph{paragraphText, -1};
        if ((format & DT_WORDBREAK) && !singleLine) {
            const std::vector<Paragraph> broken = BreakWords(paragraph, rect.width(), metrics);
            lines.insert(lines.end(), broken.begin(), broken.end());
        } else {
            lines.push_back(paragraph);
        }
    }

    int top = rect.top();
    const int textHeight = layout.lineHeight * static_cast<int>(lines.size());
    if (singleLine && (format & DT_VCENTER))
        top = (rect.top() + rect.top() + rect.height() - layout.lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        top = rect.top() + rect.height() - layout.lineHeight;

    int widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        LaidLine line;
        line.text = Elide(lines[i].text, rect.width(), format, metrics);
        line.mnemonic = line.text == lines[i].text ? lines[i].mnemonic : -1;
        line.width = metrics.horizontalAdvance(line.text);
        line.topLeft = QPoint(AlignedX(rect, line.width, format), top + layout.lineHeight * static_cast<int>(i));
        widest = std::max(widest, line.width);
        layout.lines.push_back(line);
    }
    layout.measured = QRect(rect.left(), rect.top(), widest, textHeight);
    const bool placed = singleLine && (format & (DT_VCENTER | DT_BOTTOM)) && !(format & DT_CALCRECT);
    layout.height = placed ? top - rect.top() + layout.lineHeight : textHeight;
    return layout;
}
