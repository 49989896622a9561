/*
 * Drives a print job from the printer choice to the end of the document. Print asks for the
 * printer and, where needed, an output file, creates the context and then calls OnBeginPrinting,
 * the page loop and OnEndPrinting. All steps share one CDC and one CPrintInfo, through which a
 * derived job sets its page range. Once OnBeginPrinting has run, each way out of Print also calls
 * OnEndPrinting.
 */
#include "presets/PrinterJob.h"

#include <algorithm>

#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/PrinterChoice.h"
#include "platform/ui/Wnd.h"
#include "presets/PrintToFile.h"

namespace {

constexpr UINT kOpenEnd = 0xFFFF;
constexpr const char* kPageDescription = "Page %u\nPages %u-%u\n";
constexpr const char* kCannotStart = "Printing could not start.";

void EnableMainWindow()
{
    if (CWnd* main = AfxGetMainWnd())
        main->EnableWindow(TRUE);
}

void ResetDrawingRect(CDC& dc, CPrintInfo& info)
{
    // The context reports pixels; DPtoLP turns them into the logical units of its current mapping
    // mode.
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&info.m_rectDraw);
}

UINT ClampPage(UINT page, const CPrintInfo& info)
{
    // With pages 2 to 5, page 9 becomes 5 and page 1 becomes 2.
    return std::max(info.GetMinPage(), std::min(page, info.GetMaxPage()));
}

}  // namespace

BOOL PrintAbortProc(HDC, int)
{
    return PumpWaitingMessages() ? TRUE : FALSE;
}

void CPrinterJob::OnPrint(CDC*, CPrintInfo*) {}

void CPrinterJob::OnEndPrinting(CDC*, CPrintInfo*) {}

void CPrinterJob::OnBeginPrinting(CDC*, CPrintInfo*) {}

BOOL CPrinterJob::OnPreparePrinting(CPrintInfo* pInfo, BOOL bPrintPreview)
{
    return bPrintPreview ? TRUE : DoPreparePrinting(pInfo);
}

BOOL CPrinterJob::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (!ChoosePrinter(pInfo) || !pInfo->m_printer)
        return FALSE;
    pInfo->m_nNumPreviewPages = 1;
    pInfo->m_strPageDesc = kPageDescription;
    return TRUE;
}

void CPrinterJob::UpdateContinue(CDC*, CPrintInfo* pInfo)
{
    // A maximum of 0xFFFF means that the page count is still unknown. Such a job stops before page
    // 2 unless a printing step has set a real maximum by then.
    pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != kOpenEnd || pInfo->m_nCurPage == 1;
}

void CPrinterJob::Print()
{
    if (!PrintDialogAvailable()) {
        AfxMessageBox("Error");
        return;
    }
    CPrintInfo info;
    if (!OnPreparePrinting(&info, FALSE))
        return;
    CString output;
    if (PrinterNeedsOutputFile(info) && !ChoosePrintToFilePath(output))
        return;
    // The structure only borrows the title and path texts, so both strings must outlive StartDoc.
    // A null output sends the job to the printer itself.
    const DOCINFO document{sizeof(DOCINFO), m_strTitle.c_str(), output.IsEmpty() ? nullptr : output.c_str(),
                           nullptr, 0};
    CDC dc;
    if (!dc.Attach(CreatePrinterContext(info)))
        return;
    // OnBeginPrinting may measure the page, so the rectangle has to be ready before it.
    ResetDrawingRect(dc, info);
    OnBeginPrinting(&dc, &info);
    // A measuring step that leaves no page to print (a page too small for
    // the job) has said why; nothing is started.
    if (info.GetMaxPage() < info.GetMinPage()) {
        OnEndPrinting(&dc, &info);
        return;
    }
    if (dc.StartDoc(&document) == SP_ERROR) {
        EndJob(dc, info);
        AfxMessageBox(kCannotStart);
        return;
    }
    if (PrintPages(dc, info))
        dc.EndDoc();
    else
        dc.AbortDoc();
    EndJob(dc, info);
}

bool CPrinterJob::PrintPages(CDC& dc, CPrintInfo& info)
{
    // The end is moved one step past the last page, and a reversed range counts down: from 5 to 3
    // the step is -1, the end becomes 2, and pages 5, 4 and 3 print. An open end stays at 0xFFFF
    // and leaves the stopping to UpdateContinue.
    UINT end = ClampPage(info.GetToPage(), info);
    const UINT start = ClampPage(info.GetFromPage(), info);
    const int step = end < start ? -1 : 1;
    if (end != kOpenEnd)
        end += step;
    for (info.m_nCurPage = start; info.m_nCurPage != end; info.m_nCurPage += step) {
        UpdateContinue(&dc, &info);
        // Running out of pages is a normal end: true makes Print call EndDoc, where false leads to
        // AbortDoc.
        if (!info.m_bContinuePrinting)
            return true;
        ResetDrawingRect(dc, info);
        if (dc.StartPage() == SP_ERROR)
            return false;
        UpdateContinue(&dc, &info);
        // Whatever OnPrint selects or maps is undone after the page, so the next one starts from
        // the same context state.
        const int saved = dc.SaveDC();
        OnPrint(&dc, &info);
        if (dc.EndPage() == SP_ERROR || !PrintAbortProc(dc, 0))
            return false;
        dc.RestoreDC(saved);
    }
    return true;
}

void CPrinterJob::EndJob(CDC& dc, CPrintInfo& info)
{
    EnableMainWindow();
    OnEndPrinting(&dc, &info);
}
