#pragma once
// Prints the rows of a report list as a framed table: a page header with
// the page number, the column headings, the rows and a page footer on every
// page, with the columns scaled to the printable width in the proportions
// they have in the list.

#include <vector>

#include "platform/ui/CFont.h"
#include "presets/PrinterJob.h"

class CListCtrl;

class CListCtrlPrint : public CPrinterJob {
public:
    CListCtrlPrint() = default;

    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo, BOOL bPrintPreview = FALSE) override;

    // Margins in millimetres.
    int m_nLeftMargin = 10;
    int m_nTopMargin = 10;
    int m_nRightMargin = 10;
    int m_nBottomMargin = 10;

    CFont m_fontList;
    CFont m_fontHeader;
    CFont m_fontFooter;
    // Extent of "X" in each font; the list and header heights with 4 added.
    CSize m_szList;
    CSize m_szHeader;
    CSize m_szFooter;

    // Column edges (count + 1, cumulative once measured), formats and titles from the header.
    std::vector<int> m_columnOffsets;
    std::vector<int> m_columnFormats;
    std::vector<CString> m_columnTitles;
    int m_nRowsPerPage = 1;
    int m_nColumns = 0;
    int m_nRows = 0;

    CListCtrl* m_pList = nullptr;
    CString m_strHeader;
    CString m_strFooter;
    // Takes the page number and the page count, in that order.
    CString m_strPageFormat;

    CString m_strHeaderFace = "Arial";
    CString m_strFooterFace = "Times New Roman";
    CString m_strListFace = "Arial";
    int m_nHeaderPoints = 12;
    int m_nFooterPoints = 6;
    int m_nListPoints = 8;

    int m_nFooterHeight = 0;

    // The page count of the last measuring.
    int PageCount() const { return m_nPages; }

protected:
    // The drawing rectangle less the margins (converted to device units).
    CRect ApplyMargins(CDC* pDC, const CRect& draw) const;
    // Each band moves the rectangle's edge by its height; with bMeasureOnly it draws nothing.
    void PrintPageHeader(CDC* pDC, CRect& rect, int page, int count, bool bMeasureOnly);
    void PrintColumnHeadings(CDC* pDC, CRect& rect, bool bMeasureOnly);
    void PrintPageFooter(CDC* pDC, CRect& rect, bool bMeasureOnly);
    virtual void PrintFooterExtra(CDC* pDC, CRect& rect, bool bMeasureOnly);

private:
    bool ReadColumns();
    void MeasureFonts(CDC* pDC);
    void ScaleColumns(int width);
    void PrintRows(CDC* pDC, const CRect& rect, int page);
    void PrintRow(CDC* pDC, int left, int top, int row);
    // A cell's left and top edges (from its bottom-left corner up and across).
    void FrameCell(CDC* pDC, const CRect& cell);
    UINT Alignment(int column) const;
    int m_nPages = 0;
};
