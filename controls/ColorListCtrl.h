#pragma once
// A report list in which single cells or whole rows get their own text and
// background colours, and whose column widths the user cannot drag.

#include <vector>

#include "platform/ui/ListCtrl.h"

struct CellColor {
    int item = -1;
    int subitem = -1;
    COLORREF text;
    COLORREF background;
};

class CColorListCtrl : public CListCtrl {
public:
    CColorListCtrl() = default;

    // Several records may name one cell: the one added last wins.
    void SetCellColor(int item, int subitem, COLORREF text, COLORREF background);
    // Every column of the row; returns the number of columns, 0 without a header.
    int SetRowColor(int item, COLORREF text, COLORREF background);
    void ClearColors();
    void DeleteAllRows();
    // Drops the row's colours too; later rows keep the colours of their old
    // row numbers. 0 when the row could not be deleted.
    int DeleteRow(int item);

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void RepaintNow();

    std::vector<CellColor> m_colors;
};
