/*
 * Keeps a flat list of cell colours and applies it while the list is being painted. The setters
 * append records and repaint at once; the custom-draw handler then asks for a notice per cell and
 * looks the cell up in the records. Records hold row numbers and know nothing of a row's contents,
 * so they do not follow a row that moves.
 */
#include "controls/ColorListCtrl.h"

#include "platform/ui/SysColors.h"

BEGIN_MESSAGE_MAP(CColorListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

void CColorListCtrl::SetCellColor(int item, int subitem, COLORREF text, COLORREF background)
{
    m_colors.push_back(CellColor{item, subitem, text, background});
    RepaintNow();
}

int CColorListCtrl::SetRowColor(int item, COLORREF text, COLORREF background)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header)
        return 0;
    const int columns = header->GetItemCount();
    for (int column = 0; column < columns; ++column)
        SetCellColor(item, column, text, background);
    return columns;
}

void CColorListCtrl::ClearColors()
{
    m_colors.clear();
    RepaintNow();
}

void CColorListCtrl::DeleteAllRows()
{
    DeleteAllItems();
    ClearColors();
}

int CColorListCtrl::DeleteRow(int item)
{
    const BOOL deleted = DeleteItem(item);
    if (!deleted)
        return 0;
    std::erase_if(m_colors, [item](const CellColor& color) { return color.item == item; });
    return deleted;
}

void CColorListCtrl::RepaintNow()
{
    Invalidate(TRUE);
    UpdateWindow();
}

// Columns keep their widths: starting to drag a divider is refused.
BOOL CColorListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    // The header notice has an ANSI and a Unicode form, and both are refused.
    if (code == HDN_BEGINTRACKA || code == HDN_BEGINTRACKW) {
        *pResult = 1;
        // TRUE marks the notice as handled; the 1 in the result is what refuses the drag.
        return TRUE;
    }
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

void CColorListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: *pResult = CDRF_NOTIFYITEMDRAW; break;
    // Each stage has to ask for the next: without the answer above no row notices come, and
    // without this one no cell notices.
    case CDDS_ITEMPREPAINT: *pResult = CDRF_NOTIFYSUBITEMDRAW; break;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
        COLORREF background = GetSysColor(COLOR_WINDOW);
        const int item = static_cast<int>(draw->nmcd.dwItemSpec);
        // The scan runs on after a match, so that a later record overrides an earlier one.
        for (const CellColor& color : m_colors) {
            if (color.item == item && color.subitem == draw->iSubItem) {
                text = color.text;
                background = color.background;
            }
        }
        // Written for cells without a record as well; otherwise a cell could take on the colours
        // set for the cell before it.
        draw->clrText = text;
        draw->clrTextBk = background;
        break;
    }
    default: break;
    }
}
