// The print job end to end on the layer's printer (a PDF file here): the
// dialogs it asks, the steps in order, the pages of a range, a page that
// fails, and the list printer's pages in the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/CommonFileDialogs.h"
#include "platform/ui/PrinterChoice.h"
#include "presets/ListCtrlPrint.h"
#include "tests/presets/ListFixture.h"
#include "tests/presets/ModalScript.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

namespace {

// Records its steps; the page range and the page count may be set before the dialog.
class StepJob : public CPrinterJob {
public:
    std::vector<std::string> steps;
    UINT maxPage = 0xFFFF;
    // Zero leaves this end of the range as the base class set it; the same holds for toPage.
    UINT fromPage = 0;
    UINT toPage = 0;
    bool endPageInPrint = false;

    BOOL OnPreparePrinting(CPrintInfo* pInfo, BOOL bPrintPreview) override
    {
        // The page count has to be known before the base call, which asks the print dialog. The
        // range is overridden only afterwards, so that it replaces whatever the base call left in
        // pInfo.
        pInfo->SetMaxPage(maxPage);
        const BOOL ok = CPrinterJob::OnPreparePrinting(pInfo, bPrintPreview);
        if (fromPage)
            pInfo->m_nFromPage = fromPage;
        if (toPage)
            pInfo->m_nToPage = toPage;
        steps.push_back(ok ? "prepare" : "prepare refused");
        return ok;
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo*) override
    {
        // The two texts tell a printing device context from any other, so an expected "begin on
        // the printer" also checks which context the job hands over.
        steps.push_back(pDC->IsPrinting() ? "begin on the printer" : "begin");
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        steps.push_back("page " + std::to_string(pInfo->m_nCurPage));
        pDC->Rectangle(10, 10, 100, 100);
        if (endPageInPrint)
            pDC->EndPage();  // the job's own end of the page then fails
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { steps.push_back("end"); }
};

// A path in the answer to the print dialog names the output file at once, so no separate file
// dialog follows. Any other request is cancelled and would show up in the script's list of kinds.
ModalAnswer PrintInto(const CString& path, const ModalRequest& request)
{
    if (request.kind == ModalKind::Print)
        return ModalAnswer::Paths({path});
    return ModalAnswer::Button(IDCANCEL);
}

TEST(PrinterJob, RunsItsStepsInOrderAndPrintsThePagesOfTheRange)
{
    const struct {
        UINT maxPage, fromPage, toPage;
        std::vector<std::string> pages;
    } cases[] = {
        {0xFFFF, 0, 0, {"page 1"}},  // open end: the first page only
        {3, 0, 0, {"page 1", "page 2", "page 3"}},
        {4, 2, 3, {"page 2", "page 3"}},
        {4, 3, 2, {"page 3", "page 2"}},  // a range given backwards prints backwards
        {2, 1, 9, {"page 1", "page 2"}},  // clamped to the page count
    };
    // Folder, script and job are new for each case, so the recorded steps and the pages counted in
    // the file belong to this case alone.
    for (const auto& c : cases) {
        TempFolder folder;
        const CString path = folder.Path("job.pdf");
        ModalScript script([&](const ModalRequest& r) { return PrintInto(path, r); });
        StepJob job;
        job.maxPage = c.maxPage;
        job.fromPage = c.fromPage;
        job.toPage = c.toPage;
        job.Print();
        // For the case {4, 3, 2} this builds prepare, begin on the printer, page 3, page 2, end,
        // and the file must hold two pages.
        std::vector<std::string> expected{"prepare", "begin on the printer"};
        expected.insert(expected.end(), c.pages.begin(), c.pages.end());
        expected.push_back("end");
        EXPECT_EQ(job.steps, expected) << c.maxPage << " " << c.fromPage << "-" << c.toPage;
        EXPECT_EQ(CountPdfPages(folder.ReadText("job.pdf")), c.pages.size());
        EXPECT_EQ(script.Kinds(), std::vector<ModalKind>{ModalKind::Print});
    }
}

TEST(PrinterJob, CancellingThePrintDialogEndsTheJobQuietly)
{
    ModalScript script([](const ModalRequest&) { return ModalAnswer::Button(IDCANCEL); });
    StepJob job;
    job.Print();
    // A refused preparation ends everything: neither the begin nor the end step runs, so cleanup
    // in OnEndPrinting cannot be relied on after a cancel.
    EXPECT_EQ(job.steps, std::vector<std::string>{"prepare refused"});
    EXPECT_EQ(script.Kinds(), std::vector<ModalKind>{ModalKind::Print});
}

TEST(PrinterJob, APrinterThatWritesAFileAsksForItsName)
{
    {
        // The probe asks for the printer directly, without a dialog. No script is installed yet,
        // so a modal request at this point would be reported as a failure by the test environment.
        CPrintInfo probe;
        probe.m_bDirect = TRUE;
        ASSERT_TRUE(ChoosePrinter(&probe));
        if (!PrinterNeedsOutputFile(probe))
            GTEST_SKIP() << "a printer is installed here; the job would print on it";
    }
    TempFolder folder;
    const CString path = folder.Path("chosen.pdf");
    for (const bool choose : {false, true}) {
        ModalScript script([&](const ModalRequest& r) {
            // Accepting the dialog without giving a path leaves the output file open, which makes
            // the job ask a second time with a SaveFile request.
            if (r.kind == ModalKind::Print)
                return ModalAnswer::Button(IDOK);
            return choose ? ModalAnswer::Paths({path}) : ModalAnswer::Button(IDCANCEL);
        });
        StepJob job;
        job.maxPage = 1;
        job.Print();
        EXPECT_EQ(script.Kinds(), (std::vector<ModalKind>{ModalKind::Print, ModalKind::SaveFile}));
        EXPECT_EQ(script.asked.back().caption, "Print to File");
        EXPECT_EQ(script.asked.back().defaultExtension, "pdf");
        // The mask lets other dialog flags vary while requiring both of these.
        EXPECT_EQ(script.asked.back().type & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
                  OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        // Preparation has already succeeded when the file name is asked, so a cancel there leaves
        // "prepare" as the only step, not "prepare refused".
        if (choose)
            EXPECT_EQ(CountPdfPages(folder.ReadText("chosen.pdf")), 1u);
        else
            EXPECT_EQ(job.steps, std::vector<std::string>{"prepare"}) << "cancelled: nothing begins";
    }
}

TEST(PrinterJob, APageThatCannotBeEndedAbortsTheDocumentAndStillEndsTheJob)
{
    TempFolder folder;
    const CString path = folder.Path("aborted.pdf");
    ModalScript script([&](const ModalRequest& r) { return PrintInto(path, r); });
    StepJob job;
    job.maxPage = 3;
    job.endPageInPrint = true;
    job.Print();
    // OnPrint has already ended page 1, so the job's own end of that page fails. Pages 2 and 3 are
    // then skipped, but OnEndPrinting still runs, so whatever a job sets up in OnBeginPrinting can
    // be released there.
    EXPECT_EQ(job.steps, (std::vector<std::string>{"prepare", "begin on the printer", "page 1", "end"}));
}

class ListPrinting : public ListFixture {};

TEST_F(ListPrinting, TheListPrintsOnTheMeasuredNumberOfPages)
{
    Fill({{"Args", LVCFMT_CENTER, 100}, {"Front.Left", LVCFMT_CENTER, 100}}, 172);
    TempFolder folder;
    const CString path = folder.Path("list.pdf");
    ModalScript script([&](const ModalRequest& r) { return PrintInto(path, r); });
    CListCtrlPrint job;
    job.m_pList = &list;
    job.m_strPageFormat = "Page %d of %d";
    job.Print();
    // With a single page the comparison below would also hold for a job that ignored the length of
    // the list.
    ASSERT_GT(job.PageCount(), 1);
    EXPECT_EQ(CountPdfPages(folder.ReadText("list.pdf")), static_cast<size_t>(job.PageCount()));
}

TEST_F(ListPrinting, APageTooSmallForOneRowIsRefusedAndNothingIsPrinted)
{
    Fill({{"Args", LVCFMT_CENTER, 100}}, 5);
    TempFolder folder;
    const CString path = folder.Path("small.pdf");
    // The refusal is told in a message box, which needs an answer of its own; everything else goes
    // the usual way, with the print dialog already naming the file.
    ModalScript script([&](const ModalRequest& r) {
        return r.kind == ModalKind::MessageBox ? ModalAnswer::Button(IDOK) : PrintInto(path, r);
    });
    CListCtrlPrint job;
    job.m_pList = &list;
    // Together the two margins leave less height than one row needs, whatever the number of rows.
    job.m_nTopMargin = 150;
    job.m_nBottomMargin = 150;
    job.Print();
    EXPECT_EQ(script.BoxTexts(), std::vector<CString>{"The page is too small to print the list."});
    // No file at the path shows that the size is checked before any output is created.
    EXPECT_FALSE(std::filesystem::exists(path.c_str()));
}

}  // namespace
