#pragma once
// The data behind the drawing-object handles (internal to the window layer).

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRegion>

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/CGdiObject.h"
#include "platform/ui/DrawSurface.h"
#include "platform/ui/LogFont.h"

// Keeps a handle alive while nothing owns it, until DeleteObject.
void KeepDetached(std::shared_ptr<GdiHandle> handle);
// The lasting reference to a detached handle, taken out of the table (null when not detached).
std::shared_ptr<GdiHandle> TakeDetached(GdiHandle* handle);

class PenData : public PenHandle {
public:
    PenData(UINT style, int width, COLORREF color) : style(style), width(width), color(color) {}
    bool IsNull() const;
    bool IsInsideFrame() const;
    // A pen of width 0 or 1 without the geometric flag draws single pixels.
    bool IsThin() const;
    // The Qt pen at the given logical-to-device scale (thin pens stay one pixel).
    QPen ToQPen(COLORREF drawColor, double scale) const;
    const UINT style;
    const int width;
    const COLORREF color;

protected:
    std::unique_ptr<CGdiObject> MakeStandIn() override;
};

class BrushData : public BrushHandle {
public:
    BrushData(UINT style, COLORREF color) : style(style), color(color) {}
    bool IsNull() const;
    const UINT style;
    const COLORREF color;

protected:
    std::unique_ptr<CGdiObject> MakeStandIn() override;
};

class FontData : public FontHandle {
public:
    explicit FontData(const LOGFONT& description) : description(description) {}
    // The Qt font for heights scaled by the logical-to-device factor.
    QFont Font(double scale = 1.0) const;
    int Describe(int size, void* buffer) const override;
    const LOGFONT description;

protected:
    std::unique_ptr<CGdiObject> MakeStandIn() override;

private:
    mutable std::optional<QFont> m_resolved;
};

class BitmapData : public BitmapHandle, public DrawSurface {
public:
    BitmapData(QImage pixels, bool monochrome) : image(std::move(pixels)), monochrome(monochrome), m_size(image.size()) {}
    // A bitmap whose pixels are drawn when something first needs them.
    BitmapData(QSize size, std::function<QImage()> draw) : monochrome(false), m_size(size), m_draw(std::move(draw)) {}
    QImage* Image() override;
    QRect Bounds() const override { return QRect(QPoint(0, 0), m_size); }
    bool IsMonochrome() const override { return monochrome; }
    int Describe(int size, void* buffer) const override;
    QImage image;  // RGB32; a monochrome bitmap holds only black and white (read it through Image())
    const bool monochrome;

protected:
    std::unique_ptr<CGdiObject> MakeStandIn() override;

private:
    QSize m_size;
    std::function<QImage()> m_draw;  // until the pixels are made
};

class RegionData : public RegionHandle {
public:
    explicit RegionData(QRegion area = QRegion()) : region(std::move(area)) {}
    QRegion region;

protected:
    std::unique_ptr<CGdiObject> MakeStandIn() override;
};

// The data of a handle; every handle of a kind is made with that kind's data.
inline PenData* DataOf(HPEN handle) { return static_cast<PenData*>(handle); }
inline BrushData* DataOf(HBRUSH handle) { return static_cast<BrushData*>(handle); }
inline FontData* DataOf(HFONT handle) { return static_cast<FontData*>(handle); }
inline BitmapData* DataOf(HBITMAP handle) { return static_cast<BitmapData*>(handle); }
inline RegionData* DataOf(HRGN handle) { return static_cast<RegionData*>(handle); }

// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionKind(const QRegion& region);

// The handle's shared data as its kind, or null when it is of another kind.
template <typename Handle>
std::shared_ptr<Handle> SharedAs(GdiHandle* handle)
{
    if (!handle)
        return nullptr;
    return std::dynamic_pointer_cast<Handle>(handle->shared_from_this());
}
