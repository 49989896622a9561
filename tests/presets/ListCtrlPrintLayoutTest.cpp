// Where the list printer puts its bands, columns and rows on a page, checked
// on a recording context: page count, column proportions, alignment, empty
// rows after the last one, the page number beside the header text.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/CRecordingDC.h"
#include "presets/ListCtrlPrint.h"
#include "tests/presets/ListFixture.h"

namespace {

constexpr int kPageWidth = 800;

class ListCtrlPrintLayout : public ListFixture {
protected:
    // Prepares (as a preview: no dialog) and measures a page of the given height.
    void Measure(int height)
    {
        job.m_pList = &list;
        ASSERT_TRUE(job.OnPreparePrinting(&info, TRUE));
        info.m_rectDraw.SetRect(0, 0, kPageWidth, height);
        job.OnBeginPrinting(&dc, &info);
    }
    // The page height that gives exactly this many rows per page.
    int HeightFor(int rowsPerPage)
    {
        CListCtrlPrint probe;
        probe.m_pList = &list;
        probe.m_strHeader = job.m_strHeader;
        probe.m_strFooter = job.m_strFooter;
        probe.m_strPageFormat = job.m_strPageFormat;
        CPrintInfo probeInfo;
        probe.OnPreparePrinting(&probeInfo, TRUE);
        probeInfo.m_rectDraw.SetRect(0, 0, kPageWidth, 2000);
        probe.OnBeginPrinting(&dc, &probeInfo);
        return 2000 + (rowsPerPage - probe.m_nRowsPerPage) * (probe.m_szList.cy + 1);
    }
    void PrintPage(UINT page)
    {
        dc.Log().Clear();
        info.m_nCurPage = page;
        job.OnPrint(&dc, &info);
    }
    const DrawRecord* Cell(const char* text) const { return dc.Log().FindText(text); }
    int CountKind(DrawKind kind) const
    {
        const auto& records = dc.Log().Records();
        return static_cast<int>(std::count_if(records.begin(), records.end(),
                                              [kind](const DrawRecord& r) { return r.kind == kind; }));
    }
    CRect Printable() const
    {
        CSize margin(1000, 1000);  // 10 mm
        dc.HIMETRICtoDP(&margin);
        return CRect(margin.cx, margin.cy, kPageWidth - margin.cx, info.m_rectDraw.bottom - margin.cy);
    }

    CRecordingDC dc{kPageWidth, 1200};
    CPrintInfo info;
    CListCtrlPrint job;
};

TEST_F(ListCtrlPrintLayout, RowsFillWholePagesAndAFullLastPageIsFollowedByOneOfEmptyRows)
{
    Fill({{"Args", LVCFMT_LEFT, 100}, {"Front.Left", LVCFMT_CENTER, 100}}, 172);
    job.m_strHeader = "This is the report of the file\r\nMultiline!\r\n";
    job.m_strFooter = "Just a huar for the footers\r\neventually multiline too ..";
    job.m_strPageFormat = "Page %d of %d";
    Measure(HeightFor(43));
    EXPECT_EQ(job.m_nRowsPerPage, 43);
    EXPECT_EQ(job.PageCount(), 5);
    EXPECT_EQ(info.GetMaxPage(), 5u);

    PrintPage(4);
    EXPECT_NE(Cell("r171c1"), nullptr);
    EXPECT_NE(Cell("Page 4 of 5"), nullptr);
    EXPECT_EQ(Cell("r128c0"), nullptr);

    PrintPage(5);
    EXPECT_EQ(Cell("r171c1"), nullptr);
    EXPECT_NE(Cell("Front.Left"), nullptr) << "the headings are on every page";
    // Headings: two edges per cell; each of the 43 empty rows: two per cell
    // and the closing edge; the rule under the table.
    EXPECT_EQ(CountKind(DrawKind::Line), 2 * 2 + 43 * (2 * 2 + 1) + 1);
}

TEST_F(ListCtrlPrintLayout, ColumnsKeepTheirProportionsAcrossThePrintableWidth)
{
    Fill({{"A", LVCFMT_LEFT, 100}, {"B", LVCFMT_LEFT, 50}, {"C", LVCFMT_LEFT, 50}}, 3);
    Measure(1000);
    PrintPage(1);
    const CRect page = Printable();
    const struct {
        const char* cell;
        double from, to;
    } cases[] = {{"r0c0", 0.0, 0.5}, {"r0c1", 0.5, 0.75}, {"r2c2", 0.75, 1.0}};
    for (const auto& c : cases) {
        const DrawRecord* cell = Cell(c.cell);
        ASSERT_NE(cell, nullptr) << c.cell;
        EXPECT_NEAR(cell->rect.left, page.left + c.from * page.Width(), 1) << c.cell;
        EXPECT_NEAR(cell->rect.right, page.left + c.to * page.Width(), 1) << c.cell;
    }
}

TEST_F(ListCtrlPrintLayout, CellsAndHeadingsTakeTheAlignmentOfTheirColumn)
{
    Fill({{"Left", LVCFMT_LEFT, 80}, {"Centre", LVCFMT_CENTER, 80}, {"Right", LVCFMT_RIGHT, 80}}, 1);
    Measure(1000);
    PrintPage(1);
    const struct {
        const char* text;
        UINT alignment;
    } cases[] = {{"r0c0", DT_LEFT}, {"Left", DT_LEFT},       {"r0c1", DT_CENTER},
                 {"Centre", DT_CENTER}, {"r0c2", DT_RIGHT}, {"Right", DT_RIGHT}};
    for (const auto& c : cases) {
        const DrawRecord* text = Cell(c.text);
        ASSERT_NE(text, nullptr) << c.text;
        EXPECT_EQ(text->flags & (DT_CENTER | DT_RIGHT), c.alignment) << c.text;
        EXPECT_TRUE(text->flags & DT_VCENTER) << c.text;
    }
}

TEST_F(ListCtrlPrintLayout, ThePageNumberSitsAtTheRightAndTheHeaderTextTakesTheRest)
{
    Fill({{"A", LVCFMT_LEFT, 100}}, 2);
    job.m_strHeader = "Report";
    job.m_strPageFormat = "Page %d of %d";
    Measure(1000);
    PrintPage(1);
    const CRect page = Printable();
    const DrawRecord* number = Cell("Page 1 of 1");
    const DrawRecord* header = Cell("Report");
    ASSERT_NE(number, nullptr);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(number->rect.right, page.right);
    EXPECT_EQ(header->rect.left, page.left);
    EXPECT_EQ(header->rect.right, page.right - number->rect.Width());

    // Without a page-number format no number is printed and the header has the whole width.
    job.m_strPageFormat = "";
    PrintPage(1);
    EXPECT_EQ(Cell("Page 1 of 1"), nullptr);
    ASSERT_NE(Cell("Report"), nullptr);
    EXPECT_EQ(Cell("Report")->rect.right, page.right);
}

TEST_F(ListCtrlPrintLayout, TheFooterSitsAtTheBottomOfThePrintableArea)
{
    Fill({{"A", LVCFMT_LEFT, 100}}, 2);
    job.m_strFooter = "Footer";
    Measure(1000);
    PrintPage(1);
    const DrawRecord* footer = Cell("Footer");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->rect.top, Printable().bottom - job.m_nFooterHeight);
    EXPECT_GT(job.m_nFooterHeight, 2);
}

TEST_F(ListCtrlPrintLayout, NothingToPrintWithoutAListRowsOrColumns)
{
    CPrintInfo noList;
    EXPECT_FALSE(job.OnPreparePrinting(&noList, TRUE));
    job.m_pList = &list;
    EXPECT_FALSE(job.OnPreparePrinting(&noList, TRUE)) << "no columns";
    list.InsertColumn(0, "A", LVCFMT_LEFT, 50);
    EXPECT_FALSE(job.OnPreparePrinting(&noList, TRUE)) << "no rows";
    list.InsertItem(0, "x");
    EXPECT_TRUE(job.OnPreparePrinting(&noList, TRUE));
    EXPECT_EQ(job.m_columnTitles, std::vector<CString>{"A"});
}

}  // namespace
