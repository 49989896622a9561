#pragma once
// Choosing a printer for a print job without the view's print path, for
// jobs that run outside the document/view architecture: whether a print
// dialog can be shown, the dialog itself, a context on the chosen printer,
// and the event pump a job calls between pages.

#include "platform/core/WinTypes.h"
#include "platform/ui/CPrintInfo.h"
#include "platform/ui/GdiTypes.h"

// False while there is no window system to show a print dialog on.
bool PrintDialogAvailable();
// Presets the dialog's page range to the info's minimum and maximum pages
// (a maximum below the minimum becomes the minimum), runs the print dialog
// (not for a direct print) and keeps the chosen printer in the info.
// FALSE when the user cancels.
BOOL ChoosePrinter(CPrintInfo* info);
// True when the chosen printer writes into a file that has no name yet (no
// printer is installed and printing goes to a PDF file), so the job must ask for one.
bool PrinterNeedsOutputFile(const CPrintInfo& info);
// A new context (owned by nobody yet) on the info's chosen printer, which
// the info gives up; null when no printer was chosen.
HDC CreatePrinterContext(CPrintInfo& info);
// Handles the events waiting on the user-interface thread; false once the
// application is shutting down, so that a print job stops.
bool PumpWaitingMessages();
