#pragma once
// The state behind a device-context handle, and the painter that one drawing
// operation opens on it (internal to the window layer).

#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/ui/CDC.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/GdiHandles.h"

// What SaveDC keeps and RestoreDC brings back.
struct DcState {
    std::shared_ptr<PenData> pen;
    std::shared_ptr<BrushData> brush;
    std::shared_ptr<FontData> font;
    std::shared_ptr<BitmapData> bitmap;  // memory contexts only
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    int polyFillMode = ALTERNATE;
    int mapMode = MM_TEXT;
    QPoint windowOrg;
    QPoint viewportOrg;
    QSize windowExt{1, 1};
    QSize viewportExt{1, 1};
    std::optional<QRegion> clip;  // device units; none: all the surface shows
    QPoint position;              // the current position, logical
};

class DeviceContext {
public:
    // A memory context (no surface given: it draws on its selected bitmap) or
    // a context on a window surface or printer.
    explicit DeviceContext(std::shared_ptr<DrawSurface> surface = nullptr);
    ~DeviceContext();

    DrawSurface* Surface() const;
    bool IsMemory() const { return !m_surface; }
    int DotsPerInch() const;

    // Logical to device coordinates.
    QTransform Mapping() const;
    QPoint ToDevice(QPoint logical) const;
    QPoint ToDevice(const POINT& logical) const { return ToDevice(QPoint(logical.x, logical.y)); }
    // A logical rectangle (left..right-1) as the device pixels it covers.
    QRect ToDevice(const RECT& logical) const;
    QPoint ToLogical(QPoint device) const;
    // Device units per logical unit, vertically (for pen widths and font heights).
    double Scale() const;

    // The device region drawing may touch: the surface's visible part and the clip.
    QRegion Clip() const;
    QFont Font() const;

    // Adds the record to the drawing log, when there is one.
    void Record(DrawRecord record) const;
    // Notes a device area drawn by an operation.
    void Touched(const QRect& area);
    // Tells the surface what was drawn since the last call.
    void Flush();

    DcState state;
    std::vector<DcState> saved;
    CDrawingLog* log = nullptr;
    int memoryDotsPerInch = 96;  // a memory context takes the resolution of the one it is compatible with
    CDC* owner = nullptr;
    // The object FromHandle gives when no CDC owns the context.
    CDC* StandIn();

    // Keeps a handle alive that the context let go of while nothing else held it,
    // so that the pointer SelectObject returned stays valid for the context's life.
    void KeepOrphan(std::shared_ptr<GdiHandle> handle);

private:
    std::shared_ptr<DrawSurface> m_surface;
    QRect m_touched;
    std::unique_ptr<CDC> m_standIn;
    std::vector<std::shared_ptr<GdiHandle>> m_orphans;
};

// The painter of one drawing operation: open on the surface with the
// context's clip and no transformation (operations work in device pixels).
// False when the context has nothing to draw on.
class OpPainter {
public:
    explicit OpPainter(DeviceContext& dc);
    ~OpPainter();
    OpPainter(const OpPainter&) = delete;
    OpPainter& operator=(const OpPainter&) = delete;

    explicit operator bool() const { return m_painter != nullptr; }
    QPainter* operator->() { return m_painter; }
    QPainter& operator*() { return *m_painter; }
    // Notes the device area the operation drew (for windows and monochrome bitmaps).
    void Touched(const QRect& area) { m_touched |= area; }

private:
    DeviceContext& m_dc;
    QPainter m_own;
    QPainter* m_painter = nullptr;
    bool m_shared = false;
    QRect m_touched;
};

// A point of the context's state replaced (the one before returned) or read;
// the origin when there is no context.
CPoint ExchangePoint(HDC dc, QPoint DcState::*member, int x, int y);
CPoint ReadPoint(HDC dc, QPoint DcState::*member);
