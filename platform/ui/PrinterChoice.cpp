/*
 * Passes a QPrinter from the choice to the drawing context by way of CPrintInfo. ChoosePrinter
 * stores it there, PrinterNeedsOutputFile looks at it, and CreatePrinterContext moves it out, so
 * that check has to come before the context is made.
 */
#include "platform/ui/PrinterChoice.h"

#include <QApplication>
#include <QPrinter>

#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrinterSurface.h"

bool PrintDialogAvailable()
{
    // The cast also fails for a missing application or one without widget support.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

BOOL ChoosePrinter(CPrintInfo* info)
{
    if (!info)
        return FALSE;
    if (info->GetMinPage() > info->GetMaxPage())
        info->SetMaxPage(info->GetMinPage());
    info->m_nFromPage = info->GetMinPage();
    info->m_nToPage = info->GetMaxPage();
    // Held locally until the dialog is accepted, so cancelling leaves a printer already in the
    // info in place.
    auto printer = std::make_unique<QPrinter>(QPrinter::PrinterResolution);
    if (!info->m_bDirect && !RunPrintDialog(*printer, *info))
        return FALSE;
    info->m_printer = std::move(printer);
    return TRUE;
}

bool PrinterNeedsOutputFile(const CPrintInfo& info)
{
    return info.m_printer && info.m_printer->outputFormat() == QPrinter::PdfFormat &&
           info.m_printer->outputFileName().isEmpty();
}

HDC CreatePrinterContext(CPrintInfo& info)
{
    if (!info.m_printer)
        return nullptr;
    return CreatePrinterContext(std::move(info.m_printer));
}

bool PumpWaitingMessages()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QCoreApplication::closingDown())
        return false;
    QCoreApplication::processEvents();
    return !QCoreApplication::closingDown();
}
