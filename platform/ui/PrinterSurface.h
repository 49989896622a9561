#pragma once
// A printer as a drawing surface: one painter open from the start of the
// document to its end, a new page at every page start after the first
// (internal to the window layer).

#include <QPainter>
#include <QPrinter>

#include <memory>

#include "platform/ui/DrawSurface.h"
#include "platform/ui/GdiTypes.h"

class PrinterSurface : public DrawSurface {
public:
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    ~PrinterSurface() override;

    QPainter* OpenPainter() override { return m_painter.isActive() ? &m_painter : nullptr; }
    // The printable area in printer pixels, as a page's device coordinates.
    QRect Bounds() const override;
    int DotsPerInch() const override { return m_printer->resolution(); }
    bool IsPrinter() const override { return true; }
    QRect Paper() const override;

    // Document and pages; false when the printer refuses.
    bool StartDocument(const QString& name, const QString& outputFile);
    bool StartPage();
    bool EndPage();
    bool EndDocument();
    bool AbortDocument();
    QPrinter& Printer() { return *m_printer; }

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    int m_pagesStarted = 0;
    bool m_pageOpen = false;
};

// A new device context (owned by nobody yet) that prints on the printer.
HDC CreatePrinterContext(std::unique_ptr<QPrinter> printer);
