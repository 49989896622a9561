// The framework's print path of a view: the print dialog, a printer context,
// and the view's printing steps for each page.

#include <QPrinter>

#include "platform/core/MessageBoxHook.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CPrintInfo.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/PrinterChoice.h"
#include "platform/ui/PrinterSurface.h"

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    return ChoosePrinter(pInfo);
}

namespace {

CString DocumentName(const CView& view)
{
    const CDocument* document = view.GetDocument();
    if (document && !document->GetTitle().IsEmpty())
        return document->GetTitle();
    return AfxGetAppName();
}

}  // namespace

// Both print commands end up here, differing only in m_bDirect. Once OnBeginPrinting has run, each
// way out calls OnEndPrinting, so a view can allocate in the first and free in the second.
void CView::RunPrintJob(BOOL direct)
{
    CPrintInfo info;
    info.m_bDirect = direct;
    if (!OnPreparePrinting(&info) || !info.m_printer)
        return;
    CDC dc;
    // The printer moves into the context here, so the steps below reach it through dc and not
    // through info.
    dc.Attach(CreatePrinterContext(std::move(info.m_printer)));
    OnBeginPrinting(&dc, &info);
    const CString name = DocumentName(*this);
    if (dc.StartDoc(name.c_str()) <= 0) {
        OnEndPrinting(&dc, &info);
        CoreMessageBox("Printing could not start.", MB_OK | MB_ICONEXCLAMATION, AfxGetAppName());
        return;
    }
    // The chosen range is cut to the page count: from 2 to 9 with a maximum of 5 prints pages 2 to
    // 5. A start beyond the end prints no page.
    const UINT last = std::min(info.GetToPage(), info.GetMaxPage());
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last; ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        // OnPrepareDC can end the job by clearing this flag, before the page is started.
        if (!info.m_bContinuePrinting)
            break;
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        // The page size is in device pixels. The conversion must follow OnPrepareDC, which may
        // change the mapping that DPtoLP uses.
        dc.DPtoLP(&info.m_rectDraw);
        if (dc.StartPage() <= 0)
            break;
        OnPrint(&dc, &info);
        if (dc.EndPage() <= 0)
            break;
    }
    dc.EndDoc();
    OnEndPrinting(&dc, &info);
}

void CView::OnFilePrint()
{
    RunPrintJob(FALSE);
}

void CView::OnFilePrintDirect()
{
    RunPrintJob(TRUE);
}
