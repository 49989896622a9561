/*
 * Prints through one QPainter, whose active state marks an open document. After StartDocument,
 * StartPage and EndPage alternate until EndDocument or AbortDocument; a call out of turn returns
 * false.
 */
#include "platform/ui/PrinterSurface.h"

#include "platform/ui/DeviceContext.h"

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

// A document still open here is aborted, not completed.
PrinterSurface::~PrinterSurface()
{
    if (m_painter.isActive())
        AbortDocument();
}

QRect PrinterSurface::Bounds() const
{
    return QRect(QPoint(0, 0), m_printer->pageLayout().paintRectPixels(m_printer->resolution()).size());
}

QRect PrinterSurface::Paper() const
{
    const QPageLayout layout = m_printer->pageLayout();
    const int resolution = m_printer->resolution();
    // Coordinates start at the printable area, so the paper's corner is negative: margins of 100
    // pixels put it at (-100, -100).
    return QRect(-layout.paintRectPixels(resolution).topLeft(), layout.fullRectPixels(resolution).size());
}

bool PrinterSurface::StartDocument(const QString& name, const QString& outputFile)
{
    if (m_painter.isActive())
        return false;
    // Name and file are set before begin(), which starts the job with them.
    m_printer->setDocName(name);
    if (!outputFile.isEmpty())
        m_printer->setOutputFileName(outputFile);
    m_pagesStarted = 0;
    m_pageOpen = false;
    return m_painter.begin(m_printer.get());
}

bool PrinterSurface::StartPage()
{
    if (!m_painter.isActive() || m_pageOpen)
        return false;
    // begin() already supplies the first page; calling newPage() for it too would leave a blank
    // sheet in front.
    if (m_pagesStarted > 0 && !m_printer->newPage())
        return false;
    ++m_pagesStarted;
    m_pageOpen = true;
    return true;
}

bool PrinterSurface::EndPage()
{
    if (!m_pageOpen)
        return false;
    m_pageOpen = false;
    return true;
}

bool PrinterSurface::EndDocument()
{
    if (!m_painter.isActive())
        return false;
    m_pageOpen = false;
    return m_painter.end();
}

bool PrinterSurface::AbortDocument()
{
    if (!m_painter.isActive())
        return false;
    // Aborted while the painter is still active, since end() would otherwise complete the job.
    m_printer->abort();
    m_pageOpen = false;
    m_painter.end();
    return true;
}

HDC CreatePrinterContext(std::unique_ptr<QPrinter> printer)
{
    return new DeviceContext(std::make_shared<PrinterSurface>(std::move(printer)));
}
