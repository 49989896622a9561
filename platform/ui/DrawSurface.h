#pragma once
// What a device context paints on: the image of a bitmap or of a window's
// retained surface, or a painter that a print job keeps open. Each drawing
// operation opens its own painter on an image, so that several contexts may
// draw on one window in turn.

#include <QImage>
#include <QRect>
#include <QRegion>

class QPainter;

class DrawSurface {
public:
    virtual ~DrawSurface() = default;
    // The pixels, when the surface is an image.
    virtual QImage* Image() { return nullptr; }
    // A painter held open for the whole job, when the surface is a printer.
    virtual QPainter* OpenPainter() { return nullptr; }
    // The device area.
    virtual QRect Bounds() const = 0;
    // The part a context on it may touch (a paint's update region, say).
    virtual QRegion Visible() const { return QRegion(Bounds()); }
    // Called when a context that drew on it is released, with the device area it touched.
    virtual void Changed(const QRect& /*area*/) {}
    virtual int DotsPerInch() const { return 96; }
    virtual bool IsPrinter() const { return false; }
    // A printer's whole sheet, placed so that the printable area starts at 0, 0; empty otherwise.
    virtual QRect Paper() const { return QRect(); }
    // One bit per pixel: drawing leaves only black and white.
    virtual bool IsMonochrome() const { return false; }
};
