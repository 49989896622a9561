/*
 * Prints a list control as a framed table spread over pages. OnPreparePrinting reads the column
 * widths, formats and titles, OnBeginPrinting measures the page and sets the page count, and
 * OnPrint draws one page from those results, so the three must run in that order. The band methods
 * serve both measuring and drawing and pass the space they use through the rectangle's edges.
 * m_columnOffsets changes its meaning on the way: first widths, then running edges, then edges
 * scaled to the paper.
 */
#include "presets/ListCtrlPrint.h"

#include <algorithm>

#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageBoxes.h"

namespace {

// Includes the terminator, so a longer column title is cut to 127 characters.
constexpr int kTitleBuffer = 128;
constexpr COLORREF kHeadingFill = RGB(230, 230, 230);

// Selects a font for the lifetime of the object.
class FontScope {
public:
    // The font must outlive the scope, since it stays selected in the device context until the
    // destructor runs.
    FontScope(CDC* dc, CFont* font) : m_dc(dc), m_previous(dc->SelectObject(font)) {}
    // Putting the previous font back leaves the member font unselected, so MeasureFonts can delete
    // it on the next run.
    ~FontScope() { m_dc->SelectObject(m_previous); }
    // A copy would restore the previous font a second time, possibly over a later selection.
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    CDC* m_dc;
    CFont* m_previous;
};

// Width and height of a word-broken text laid out from the rectangle's left and top.
CSize MeasureText(CDC* dc, const CString& text, const CRect& from, UINT alignment)
{
    // The rectangle starts with no height: its width sets where lines break, and DT_CALCRECT
    // extends it to fit the text without drawing.
    CRect extent(from.left, from.top, from.right, from.top);
    const int height = dc->DrawText(text, &extent, DT_CALCRECT | DT_WORDBREAK | alignment);
    return CSize(extent.Width(), height);
}

}  // namespace

BOOL CListCtrlPrint::OnPreparePrinting(CPrintInfo* pInfo, BOOL bPrintPreview)
{
    pInfo->SetMinPage(1);
    // A missing or empty list ends the preparation here, before the base class does its part.
    if (!ReadColumns())
        return FALSE;
    return CPrinterJob::OnPreparePrinting(pInfo, bPrintPreview);
}

bool CListCtrlPrint::ReadColumns()
{
    if (!m_pList || !m_pList->GetSafeHwnd())
        return false;
    CHeaderCtrl* header = m_pList->GetHeaderCtrl();
    m_nRows = m_pList->GetItemCount();
    m_nColumns = header ? header->GetItemCount() : 0;
    if (m_nRows <= 0 || m_nColumns <= 0)
        return false;
    // There is one edge more than there are columns. Entry 0 stays 0 and entry i + 1 takes the
    // width of column i, so three columns of 100 give 0, 100, 100, 100.
    m_columnOffsets.assign(static_cast<size_t>(m_nColumns) + 1, 0);
    m_columnFormats.assign(static_cast<size_t>(m_nColumns), 0);
    m_columnTitles.assign(static_cast<size_t>(m_nColumns), CString());
    for (int i = 0; i < m_nColumns; ++i) {
        char title[kTitleBuffer] = {};
        HDITEM item{};
        // The mask names the fields that GetItem fills in; the title is written into the local
        // buffer and then copied.
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
        item.pszText = title;
        item.cchTextMax = kTitleBuffer;
        header->GetItem(i, &item);
        m_columnOffsets[i + 1] = item.cxy;
        m_columnFormats[i] = item.fmt;
        m_columnTitles[i] = title;
    }
    return true;
}

void CListCtrlPrint::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (static_cast<int>(m_columnOffsets.size()) != m_nColumns + 1 || m_nColumns <= 0) {
        // Not prepared: there are no columns to print.
        pInfo->SetMaxPage(0);
        return;
    }
    MeasureFonts(pDC);
    // Turns widths into right edges in place: 0, 100, 100, 100 becomes 0, 100, 200, 300. The
    // widths are lost by this, so ReadColumns must run again before another measuring.
    for (int i = 1; i <= m_nColumns; ++i)
        m_columnOffsets[i] += m_columnOffsets[i - 1];
    CRect rect = ApplyMargins(pDC, pInfo->m_rectDraw);
    ScaleColumns(rect.Width());

    // This pass only moves the rectangle's edges, and the height left between them is the room for
    // rows. The order of headings and header does not matter here, as their heights simply add up.
    PrintColumnHeadings(pDC, rect, true);
    PrintPageHeader(pDC, rect, 0, 0, true);
    const int extraBottom = rect.bottom;
    // The height is taken from how far rect.bottom moves, so an override has to lift it by the
    // same amount when measuring as when drawing.
    PrintFooterExtra(pDC, rect, true);
    const int extraHeight = extraBottom - rect.bottom;
    const int footerTop = rect.bottom;
    PrintPageFooter(pDC, rect, true);
    m_nFooterHeight = extraHeight + (footerTop - rect.bottom) + 2;

    // A row takes its text height plus one unit for the line, and one row's space is held back.
    // With a height of 1000 and a text height of 24 that gives 1000 / 25 - 1 = 39 rows.
    m_nRowsPerPage = rect.Height() / (m_szList.cy + 1) - 1;
    // This also keeps a zero out of the division below.
    if (m_nRowsPerPage < 1) {
        // Not even one row fits between the bands: refuse the page size.
        m_nPages = 0;
        pInfo->SetMaxPage(0);
        AfxMessageBox("The page is too small to print the list.");
        return;
    }
    m_nPages = m_nRows / m_nRowsPerPage + 1;
    pInfo->SetMaxPage(static_cast<UINT>(m_nPages));
}

void CListCtrlPrint::MeasureFonts(CDC* pDC)
{
    struct Font {
        CFont& font;
        const CString& face;
        int points;
        CSize& extent;
        int extra;
    };
    // Each entry refers to the members themselves, so the loop creates the member fonts and writes
    // their extents directly.
    const Font fonts[] = {{m_fontList, m_strListFace, m_nListPoints, m_szList, 4},
                          {m_fontHeader, m_strHeaderFace, m_nHeaderPoints, m_szHeader, 4},
                          {m_fontFooter, m_strFooterFace, m_nFooterPoints, m_szFooter, 0}};
    for (const Font& font : fonts) {
        // A CFont must give up its old handle before it can take a new one, which matters when the
        // same job is measured again.
        font.font.DeleteObject();
        // CreatePointFont takes tenths of a point, so 8 points are passed as 80. Sizing against
        // pDC makes the extents fit the printer's resolution.
        font.font.CreatePointFont(font.points * 10, font.face, pDC);
        FontScope scope(pDC, &font.font);
        font.extent = pDC->GetTextExtent(CString("X"));
        font.extent.cy += font.extra;
    }
}

CRect CListCtrlPrint::ApplyMargins(CDC* pDC, const CRect& draw) const
{
    // HIMETRIC units are hundredths of a millimetre, so 10 mm becomes 1000, or about 118 device
    // units at 300 dpi. Width and height are converted separately because the two resolutions may
    // differ.
    CSize topLeft(m_nLeftMargin * 100, m_nTopMargin * 100);
    CSize bottomRight(m_nRightMargin * 100, m_nBottomMargin * 100);
    pDC->HIMETRICtoDP(&topLeft);
    pDC->HIMETRICtoDP(&bottomRight);
    return CRect(draw.left + topLeft.cx, draw.top + topLeft.cy, draw.right - bottomRight.cx,
                 draw.bottom - bottomRight.cy);
}

void CListCtrlPrint::ScaleColumns(int width)
{
    const int total = m_columnOffsets[m_nColumns];
    // Columns that all have zero width stay as they are, which avoids dividing by zero.
    if (total <= 0)
        return;
    const double scale = static_cast<double>(width) / total;
    // Scaling edges and not widths keeps neighbouring columns on a shared edge and stops rounding
    // losses from adding up. With a total of 600 on a width of 2400, the edge at 100 moves to 400.
    for (int& offset : m_columnOffsets)
        offset = static_cast<int>(offset * scale);
}

void CListCtrlPrint::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rect = ApplyMargins(pDC, pInfo->m_rectDraw);
    // Text must not paint its own background over the heading fill.
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const int page = static_cast<int>(pInfo->m_nCurPage);
    // Header and headings each push rect.top down, so the rows start right below them.
    PrintPageHeader(pDC, rect, page, m_nPages, false);
    PrintColumnHeadings(pDC, rect, false);
    PrintRows(pDC, rect, page);

    // The footer band is cut from a fresh rectangle, measured up from the bottom margin, so its
    // place does not depend on the rows.
    CRect footer = ApplyMargins(pDC, pInfo->m_rectDraw);
    footer.top = footer.bottom - m_nFooterHeight;
    PrintFooterExtra(pDC, footer, false);
    PrintPageFooter(pDC, footer, false);
    pDC->SetBkMode(oldMode);
}

void CListCtrlPrint::PrintRows(CDC* pDC, const CRect& rect, int page)
{
    FontScope scope(pDC, &m_fontList);
    int y = rect.top;
    // Pages count from 1: with 39 rows per page, page 2 covers rows 39 to 77. The loop may run
    // past the last row, and PrintRow then draws empty cells, so the table has the same height on
    // every page.
    for (int row = (page - 1) * m_nRowsPerPage; row < page * m_nRowsPerPage; ++row) {
        PrintRow(pDC, rect.left, y, row);
        y += m_szList.cy + 1;
    }
    // Cells draw no bottom edge, so the last row needs this closing line.
    pDC->MoveTo(rect.left, y);
    pDC->LineTo(rect.right, y);
}

void CListCtrlPrint::PrintRow(CDC* pDC, int left, int top, int row)
{
    CRect cell;
    for (int column = 0; column < m_nColumns; ++column) {
        cell.SetRect(left + m_columnOffsets[column], top, left + m_columnOffsets[column + 1], top + m_szList.cy);
        if (row < m_nRows)
            pDC->DrawText(m_pList->GetItemText(row, column), &cell, Alignment(column) | DT_VCENTER);
        FrameCell(pDC, cell);
    }
    // FrameCell leaves the pen at the top right corner of the last cell, so this one line closes
    // the right side of the row.
    pDC->LineTo(cell.right, cell.bottom);
}

// The order of the strokes matters: PrintRow continues from the top right corner where the last
// one ends.
void CListCtrlPrint::FrameCell(CDC* pDC, const CRect& cell)
{
    pDC->MoveTo(cell.left, cell.bottom);
    pDC->LineTo(cell.left, cell.top);
    pDC->LineTo(cell.right, cell.top);
}

UINT CListCtrlPrint::Alignment(int column) const
{
    const int format = m_columnFormats[column];
    if (format & HDF_CENTER)
        return DT_CENTER;
    if (format & HDF_RIGHT)
        return DT_RIGHT;
    // HDF_LEFT is zero and cannot be tested as a bit, so left is what remains.
    return DT_LEFT;
}

void CListCtrlPrint::PrintPageHeader(CDC* pDC, CRect& rect, int page, int count, bool bMeasureOnly)
{
    FontScope scope(pDC, &m_fontHeader);
    CSize number(0, 0);
    if (!m_strPageFormat.IsEmpty()) {
        // The format receives exactly two ints, so it must not ask for more values or for other
        // types.
        const CString text = CString::Formatted(m_strPageFormat.c_str(), page, count);
        number = MeasureText(pDC, text, rect, DT_RIGHT);
        CRect place(rect.right - number.cx, rect.top, rect.right, rect.top + number.cy);
        if (!bMeasureOnly)
            pDC->DrawText(text, &place, DT_WORDBREAK | DT_RIGHT);
    }
    CSize header(0, 0);
    if (!m_strHeader.IsEmpty()) {
        // The header text may use only the width the page number leaves: with 2000 units and a
        // number 300 wide, its lines break at 1700.
        CRect place(rect.left, rect.top, rect.right - number.cx, rect.top);
        header = MeasureText(pDC, m_strHeader, place, DT_LEFT);
        place.bottom = place.top + header.cy;
        if (!bMeasureOnly)
            pDC->DrawText(m_strHeader, &place, DT_WORDBREAK | DT_LEFT);
    }
    // Both texts start at the same height, so the band is as tall as the taller one. The edge
    // moves when measuring too, which keeps both passes in step.
    rect.top += std::max(number.cy, header.cy);
}

void CListCtrlPrint::PrintColumnHeadings(CDC* pDC, CRect& rect, bool bMeasureOnly)
{
    FontScope scope(pDC, &m_fontList);
    if (!bMeasureOnly) {
        // With the null brush, Rectangle draws the outline and leaves the inside unpainted.
        CGdiObject* previousBrush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(rect.left, rect.top, rect.right, rect.top + m_szList.cy);
        pDC->SelectObject(previousBrush);
        CRect cell;
        for (int column = 0; column < m_nColumns; ++column) {
            cell.SetRect(rect.left + m_columnOffsets[column], rect.top, rect.left + m_columnOffsets[column + 1],
                         rect.top + m_szList.cy);
            // The fill comes first, as it would otherwise cover the title and the cell's lines.
            pDC->FillSolidRect(&cell, kHeadingFill);
            pDC->DrawText(m_columnTitles[column], &cell, Alignment(column) | DT_VCENTER);
            FrameCell(pDC, cell);
        }
    }
    rect.top += m_szList.cy;
}

void CListCtrlPrint::PrintPageFooter(CDC* pDC, CRect& rect, bool bMeasureOnly)
{
    if (m_strFooter.IsEmpty())
        return;
    FontScope scope(pDC, &m_fontFooter);
    const int height = MeasureText(pDC, m_strFooter, rect, DT_LEFT).cy;
    // The text starts at the rectangle's top while only the bottom edge moves, so for drawing the
    // caller passes a band already cut to the footer's height.
    CRect place(rect.left, rect.top, rect.right, rect.top + height);
    if (!bMeasureOnly)
        pDC->DrawText(m_strFooter, &place, DT_WORDBREAK | DT_LEFT);
    rect.bottom -= height;
}

// A derived class can add its own band here; this one takes no space, so it adds nothing to the
// footer height.
void CListCtrlPrint::PrintFooterExtra(CDC*, CRect&, bool) {}

void CListCtrlPrint::OnEndPrinting(CDC*, CPrintInfo*) {}
