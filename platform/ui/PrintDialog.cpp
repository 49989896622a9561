#include "platform/ui/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include <mutex>

#include "platform/ui/CPrintInfo.h"

namespace {

std::mutex g_mutex;
PrintDialogAnswerer g_answerer;

bool ShowDialog(QPrinter& printer, CPrintInfo& info)
{
    QPrintDialog dialog(&printer);
    dialog.setMinMax(static_cast<int>(info.GetMinPage()), static_cast<int>(info.GetMaxPage()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.printRange() == QPrinter::PageRange) {
        info.m_nFromPage = static_cast<UINT>(printer.fromPage());
        info.m_nToPage = static_cast<UINT>(printer.toPage());
    }
    return true;
}

}  // namespace

PrintDialogAnswerer SetPrintDialogAnswerer(PrintDialogAnswerer answerer)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::swap(g_answerer, answerer);
    return answerer;
}

bool RunPrintDialog(QPrinter& printer, CPrintInfo& info)
{
    PrintDialogAnswerer answerer;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        answerer = g_answerer;
    }
    return answerer ? answerer(printer, info) : ShowDialog(printer, info);
}
