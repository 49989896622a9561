/*
 * Gathers text outlines in a painter path and hands out pen and brush colours. Both AddString
 * forms end in the one that takes a point: it builds the glyphs at the design size, scales and
 * moves them into place, and appends them and the string to the shape the path owns. GetBounds
 * measures whatever has been gathered up to then. A missing required pointer gives
 * InvalidParameter before anything is changed.
 */
#include "platform/ui/GdiplusPath.h"

#include <QFontMetricsF>

#include "platform/ui/FontResolve.h"

namespace Gdiplus {

namespace {

// Outlines are built at this em size and scaled, so that any em size is exact.
constexpr int kDesignSize = 256;

// The size is set in pixels, not points, so the metrics and the outline come out in the same units
// and one factor scales both.
QFont DesignFont(const FontFamily& family, INT style)
{
    QFont font;
    font.setFamilies(FontFamiliesForFace(family.Name().c_str(), 0, 0));
    font.setPixelSize(kDesignSize);
    font.setBold((style & FontStyleBold) != 0);
    font.setItalic((style & FontStyleItalic) != 0);
    return font;
}

// The shift from the anchor to the starting edge of the text. For an extent of 80, centre gives
// -40, far gives -80, and any other alignment gives 0.
double AlignedOffset(StringAlignment alignment, double extent)
{
    if (alignment == StringAlignmentCenter)
        return -extent / 2;
    if (alignment == StringAlignmentFar)
        return -extent;
    return 0;
}

}  // namespace

Status Pen::GetColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = m_color;
    return Ok;
}

Status SolidBrush::GetColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = m_color;
    return Ok;
}

GraphicsPath::GraphicsPath() : m_shape(std::make_unique<PathShape>()) {}

GraphicsPath::~GraphicsPath() = default;

Status GraphicsPath::AddString(const char* text, INT length, const FontFamily* family, INT style, REAL emSize,
                               const PointF& origin, const StringFormat* format)
{
    if (!text || !family || emSize <= 0)
        return InvalidParameter;
    // A negative length means the text ends at its zero byte. Otherwise the length counts UTF-8
    // bytes, not characters.
    const QString content = length < 0 ? QString::fromUtf8(text) : QString::fromUtf8(text, length);
    const QFont font = DesignFont(*family, style);
    const QFontMetricsF metrics(font);
    // An em size of 32 gives 32 / 256 = 0.125, so an advance of 400 design units becomes 50.
    const double scale = emSize / kDesignSize;
    const StringFormat plain;
    const StringFormat& layout = format ? *format : plain;
    const double x = origin.X + AlignedOffset(layout.GetAlignment(), metrics.horizontalAdvance(content) * scale);
    const double top = origin.Y + AlignedOffset(layout.GetLineAlignment(), metrics.height() * scale);

    QPainterPath glyphs;
    // addText puts the baseline at the given point. Moving it down by the ascent brings the top of
    // the line to y = 0, which the transform then places at top.
    glyphs.addText(QPointF(0, metrics.ascent()), font, content);
    // The glyphs are scaled first and moved afterwards, so x and top are not scaled themselves.
    m_shape->outline.addPath(QTransform(scale, 0, 0, scale, x, top).map(glyphs));
    m_shape->text += CString(content.toUtf8().toStdString());
    return Ok;
}

// Picks the anchor on the rectangle, and the point form then shifts the text by its own extent.
// Centred in X 10, Width 100, the anchor is 60, and a text 40 wide starts at 40. The text is
// neither wrapped nor clipped to the rectangle.
Status GraphicsPath::AddString(const char* text, INT length, const FontFamily* family, INT style, REAL emSize,
                               const RectF& layout, const StringFormat* format)
{
    const StringFormat plain;
    const StringFormat& alignment = format ? *format : plain;
    const auto along = [](StringAlignment how, REAL start, REAL extent) {
        return how == StringAlignmentCenter ? start + extent / 2 : how == StringAlignmentFar ? start + extent : start;
    };
    const PointF origin{along(alignment.GetAlignment(), layout.X, layout.Width),
                        along(alignment.GetLineAlignment(), layout.Y, layout.Height)};
    return AddString(text, length, family, style, emSize, origin, format);
}

Status GraphicsPath::GetBounds(RectF* bounds) const
{
    if (!bounds)
        return InvalidParameter;
    const QRectF box = m_shape->outline.boundingRect();
    *bounds = RectF{static_cast<REAL>(box.x()), static_cast<REAL>(box.y()), static_cast<REAL>(box.width()),
                    static_cast<REAL>(box.height())};
    return Ok;
}

}  // namespace Gdiplus
