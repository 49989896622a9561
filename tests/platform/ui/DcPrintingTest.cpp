/*
 * Prints two pages into a PDF through a printer context and checks the context's figures, the
 * order of calls and the file. A page needs a started document, and the file is read after EndDoc
 * has completed it.
 */
#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/ui/CDC.h"
#include "platform/ui/PrinterSurface.h"
#include "tests/platform/ui/TestApplication.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"

TEST(DcPrinting, APrinterContextPrintsItsPagesIntoAFile)
{
    EnsureTestApplication();
    TempFolder folder;
    auto printer = std::make_unique<QPrinter>(QPrinter::PrinterResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(300);
    printer->setPageSize(QPageSize(QPageSize::A4));
    CDC dc;
    // The context takes over the printer, so its format, resolution and page size are set before
    // this and the local pointer is empty afterwards.
    ASSERT_TRUE(dc.Attach(CreatePrinterContext(std::move(printer))));
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH), 2480, 2);  // 210 mm at 300 dpi
    EXPECT_LT(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(PHYSICALWIDTH));

    CFont font;
    // The size is in tenths of a point and the context supplies the resolution: 12 * 300 / 72 =
    // 50. The negative sign marks a character height.
    ASSERT_TRUE(font.CreatePointFont(120, "Arial", &dc));
    LOGFONT description{};
    font.GetLogFont(&description);
    EXPECT_EQ(description.lfHeight, -50);  // 12 pt at 300 dpi
    CDC memory;
    // A compatible context takes over the printer's resolution, so layouts measured in it agree
    // with the page, but it does not itself print.
    memory.CreateCompatibleDC(&dc);
    EXPECT_EQ(memory.GetDeviceCaps(LOGPIXELSX), 300);
    EXPECT_FALSE(memory.IsPrinting());

    EXPECT_EQ(dc.StartPage(), SP_ERROR) << "no document yet";
    const CString path = folder.Path("report.pdf");
    const DOCINFO info{sizeof(DOCINFO), "senza nome", path.c_str(), nullptr, 0};
    ASSERT_GT(dc.StartDoc(&info), 0);
    CFont* previous = dc.SelectObject(&font);
    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(100, 100, CString("Page 1 of 2"));
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.Rectangle(100, 100, 1000, 400);
    ASSERT_GT(dc.EndPage(), 0);
    // The font is destroyed before the context, so it is deselected while both exist.
    dc.SelectObject(previous);
    ASSERT_GT(dc.EndDoc(), 0);

    const std::string pdf = folder.ReadText("report.pdf");
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    EXPECT_EQ(CountPdfPages(pdf), 2u);
}
