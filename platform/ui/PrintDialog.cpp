/*
 * Asks for print settings as a modal request and writes the outcome into the caller's printer and
 * page info. An installed answerer decides, or else the Qt dialog in ShowDialog; on a refusal
 * RunPrintDialog returns false.
 */
#include "platform/ui/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/ui/CPrintInfo.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalRun.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/Wnd.h"

namespace {

bool ShowDialog(QPrinter& printer, CPrintInfo& info, HWND owner)
{
    QPrintDialog dialog(&printer, ModalOwnerWidget(owner));
    ApplyQtDialogFrame(dialog);
    dialog.setMinMax(static_cast<int>(info.GetMinPage()), static_cast<int>(info.GetMaxPage()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The pages are overwritten only for an explicit range; with another choice, such as all
    // pages, the caller's values stand.
    if (printer.printRange() == QPrinter::PageRange) {
        info.m_nFromPage = static_cast<UINT>(printer.fromPage());
        info.m_nToPage = static_cast<UINT>(printer.toPage());
    }
    return true;
}

}  // namespace

bool RunPrintDialog(QPrinter& printer, CPrintInfo& info)
{
    ModalRequest request;
    request.kind = ModalKind::Print;
    request.owner = ModalOwner(nullptr);
    const ModalAnswer answer = RunModal(
        request, [&] { return ModalAnswer::Button(ShowDialog(printer, info, request.owner) ? IDOK : IDCANCEL); });
    if (answer.result != IDOK)
        return false;
    // ShowDialog's answer carries no path, so this branch serves an answerer that names a file.
    if (!answer.paths.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromUtf8(answer.paths.front().c_str()));
    }
    return true;
}
