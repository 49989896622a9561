// Text of CDC: placed by its top-left corner, in the selected font and text
// colour, over a background box in opaque mode. Layout works in device pixels.

#include <QFontMetrics>

#include <cmath>

#include "platform/ui/ColorQt.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/TextLayout.h"

namespace {

QString FromUtf8(const char* text, int length)
{
    if (!text)
        return QString();
    return length < 0 ? QString::fromUtf8(text) : QString::fromUtf8(text, length);
}

void RecordFont(const DeviceContext& dc, DrawRecord& record)
{
    record.color = dc.state.textColor;
    record.backColor = dc.state.bkColor;
    record.backMode = dc.state.bkMode;
    record.fontFace = dc.state.font->description.lfFaceName;
    record.fontHeight = dc.state.font->description.lfHeight;
}

CPoint Logical(const DeviceContext& dc, QPoint device)
{
    const QPoint logical = dc.ToLogical(device);
    return CPoint(logical.x(), logical.y());
}

CRect LogicalRect(const DeviceContext& dc, const QRect& device)
{
    const CPoint a = Logical(dc, device.topLeft());
    const CPoint b = Logical(dc, device.topLeft() + QPoint(device.width(), device.height()));
    CRect rect(a.x, a.y, b.x, b.y);
    rect.NormalizeRect();
    return rect;
}

// One line at a device position, over its background box in opaque mode.
void PaintLine(OpPainter& painter, const DeviceContext& dc, const QFont& font, const LaidLine& line, int lineHeight)
{
    const QRect box(line.topLeft, QSize(line.width, lineHeight));
    if (dc.state.bkMode == OPAQUE)
        painter->fillRect(box, ToQColor(dc.state.bkColor));
    const QFontMetrics metrics(font);
    painter->setPen(ToQColor(dc.state.textColor));
    painter->drawText(line.topLeft + QPoint(0, metrics.ascent()), line.text);
    if (line.mnemonic >= 0 && line.mnemonic < line.text.size()) {
        const int x = line.topLeft.x() + metrics.horizontalAdvance(line.text.left(line.mnemonic));
        const int width = metrics.horizontalAdvance(line.text.mid(line.mnemonic, 1));
        painter->fillRect(QRect(x, line.topLeft.y() + metrics.ascent() + 1, width, 1), ToQColor(dc.state.textColor));
    }
    painter.Touched(box);
}

QSize DeviceExtent(const DeviceContext& dc, const QString& text)
{
    const QFontMetrics metrics(dc.Font());
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

int ToLogicalLength(const DeviceContext& dc, int device)
{
    return static_cast<int>(std::lround(device / dc.Scale()));
}

}  // namespace

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return TextOut(x, y, text.c_str(), text.GetLength());
}

BOOL CDC::TextOut(int x, int y, const char* text, int length)
{
    if (!m_hDC)
        return FALSE;
    const QString content = FromUtf8(text, length);
    const QFont font = m_hDC->Font();
    LaidLine line;
    line.text = content;
    line.topLeft = m_hDC->ToDevice(QPoint(x, y));
    line.width = QFontMetrics(font).horizontalAdvance(content);
    const int lineHeight = QFontMetrics(font).height();

    DrawRecord record;
    record.kind = DrawKind::Text;
    record.text = content.toUtf8().toStdString();
    record.rect = LogicalRect(*m_hDC, QRect(line.topLeft, QSize(line.width, lineHeight)));
    RecordFont(*m_hDC, record);
    m_hDC->Record(std::move(record));

    OpPainter painter(*m_hDC);
    if (!painter)
        return FALSE;
    painter->setFont(font);
    PaintLine(painter, *m_hDC, font, line, lineHeight);
    return TRUE;
}

int CDC::DrawText(const CString& text, RECT* rect, UINT format)
{
    return DrawText(text.c_str(), text.GetLength(), rect, format);
}

int CDC::DrawText(const char* text, int length, RECT* rect, UINT format)
{
    if (!m_hDC || !rect)
        return 0;
    const QFont font = m_hDC->Font();
    const QRect area = m_hDC->ToDevice(*rect);
    const TextLayout layout = LayOutText(FromUtf8(text, length), area, format, QFontMetrics(font));
    const int height = ToLogicalLength(*m_hDC, layout.height);
    if (format & DT_CALCRECT) {
        const CRect measured = LogicalRect(*m_hDC, layout.measured);
        rect->right = rect->left + measured.Width();
        rect->bottom = rect->top + measured.Height();
        return height;
    }

    DrawRecord record;
    record.kind = DrawKind::FormattedText;
    record.text = FromUtf8(text, length).toUtf8().toStdString();
    record.rect = *rect;
    record.flags = format;
    for (const LaidLine& line : layout.lines)
        record.lines.push_back(DrawnLine{line.text.toUtf8().toStdString(), Logical(*m_hDC, line.topLeft),
                                         ToLogicalLength(*m_hDC, line.width),
                                         ToLogicalLength(*m_hDC, layout.lineHeight)});
    RecordFont(*m_hDC, record);
    m_hDC->Record(std::move(record));

    OpPainter painter(*m_hDC);
    if (!painter)
        return 0;
    if (!(format & DT_NOCLIP))
        painter->setClipRect(area, Qt::IntersectClip);
    painter->setFont(font);
    for (const LaidLine& line : layout.lines)
        PaintLine(painter, *m_hDC, font, line, layout.lineHeight);
    return height;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text.c_str(), text.GetLength());
}

CSize CDC::GetTextExtent(const char* text, int length) const
{
    if (!m_hDC)
        return CSize();
    const QSize extent = DeviceExtent(*m_hDC, FromUtf8(text, length));
    return CSize(ToLogicalLength(*m_hDC, extent.width()), ToLogicalLength(*m_hDC, extent.height()));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (!m_hDC || !metrics)
        return FALSE;
    const QFont font = m_hDC->Font();
    const QFontMetrics measured(font);
    const LOGFONT& description = m_hDC->state.font->description;
    const auto logical = [&](int device) { return static_cast<LONG>(ToLogicalLength(*m_hDC, device)); };
    *metrics = TEXTMETRIC{};
    metrics->tmHeight = logical(measured.height());
    metrics->tmAscent = logical(measured.ascent());
    metrics->tmDescent = logical(measured.descent());
    metrics->tmInternalLeading = logical(std::max(0, measured.height() - font.pixelSize()));
    metrics->tmExternalLeading = logical(measured.leading());
    metrics->tmAveCharWidth = logical(measured.averageCharWidth());
    metrics->tmMaxCharWidth = logical(measured.maxWidth());
    metrics->tmWeight = font.weight();
    metrics->tmItalic = font.italic() ? 1 : 0;
    metrics->tmUnderlined = font.underline() ? 1 : 0;
    metrics->tmStruckOut = font.strikeOut() ? 1 : 0;
    metrics->tmPitchAndFamily = description.lfPitchAndFamily;
    metrics->tmCharSet = description.lfCharSet;
    return TRUE;
}
