#pragma once
// A complete print job outside the document/view architecture: the print
// dialog, a printer context, the page loop and the abort check between
// pages. A derived job fills in the printing steps; the base ones print nothing.

#include "platform/core/CString.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPrintInfo.h"

class CPrinterJob {
public:
    CPrinterJob() = default;
    CPrinterJob(const CPrinterJob&) = delete;
    CPrinterJob& operator=(const CPrinterJob&) = delete;

    // Runs the whole job; cancelling any of its dialogs ends it quietly.
    virtual void Print();
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // True at once for a preview, else the print dialog's answer.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo, BOOL bPrintPreview = FALSE);
    virtual ~CPrinterJob() = default;

    // The document name of the print job.
    CString m_strTitle = "senza nome";

protected:
    // The print dialog over the info's page range; FALSE when cancelled or
    // when no printer comes of it.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // Go on while the page count is known, or for the first page of an open-ended job.
    void UpdateContinue(CDC* pDC, CPrintInfo* pInfo);

private:
    // Prints the pages of the info's range; false when a page failed or the job was stopped.
    bool PrintPages(CDC& dc, CPrintInfo& info);
    void EndJob(CDC& dc, CPrintInfo& info);
};

// Between pages: handles the waiting events; FALSE stops the job (the
// application is shutting down).
BOOL PrintAbortProc(HDC hDC, int nCode);
