#pragma once
// The print dialog of the framework's print path, through the one modal
// entry point: an answerer (a test, say) answers IDOK or IDCANCEL, and with
// a path has the job printed into that file as PDF.

class QPrinter;
struct CPrintInfo;

// Shows the dialog for the printer; false when the user cancels.
bool RunPrintDialog(QPrinter& printer, CPrintInfo& info);
