#pragma once
// The print dialog of the framework's print path. Tests (and a machine
// without a screen) answer it instead of a person: the answerer sets the
// printer up (a PDF file, say) and says whether to print.

#include <functional>

class QPrinter;
struct CPrintInfo;

using PrintDialogAnswerer = std::function<bool(QPrinter& printer, CPrintInfo& info)>;

// Installs the answerer (an empty function restores the real dialog); returns the one before.
PrintDialogAnswerer SetPrintDialogAnswerer(PrintDialogAnswerer answerer);
// Shows the dialog for the printer; false when the user cancels.
bool RunPrintDialog(QPrinter& printer, CPrintInfo& info);
