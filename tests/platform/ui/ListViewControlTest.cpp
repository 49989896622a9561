// Report lists: columns and cells, selection queries, the parent hearing of
// keys before the selection moves and of clicks after it, cell colours from
// custom drawing, and a list that keeps its column widths.

#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "platform/ui/ColorQt.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

constexpr UINT kListId = 1400;

// Hears the list's notifications and what was selected when each came.
class ListParent : public CWnd {
public:
    // Must be set before a key or click arrives, since both handlers ask this list for its
    // selection.
    CListCtrl* list = nullptr;
    // GetNextItem answers -1 when nothing is selected, so -2 marks that no notification has come
    // at all.
    int selectedAtKey = -2;
    WORD key = 0;
    int clickedItem = -2;
    int selectedAtClick = -2;

protected:
    afx_msg void OnListKeyDown(NMHDR* header, LRESULT* result)
    {
        // The notification's header is the first member of the larger structure, so the cast is
        // valid only for the code that this handler is mapped to.
        key = reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey;
        // Asked while the notification is being handled; afterwards the selection may have moved
        // and the order could no longer be seen.
        selectedAtKey = list->GetNextItem(-1, LVNI_SELECTED);
        *result = 0;
    }
    afx_msg void OnListClick(NMHDR* header, LRESULT* result)
    {
        clickedItem = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
        selectedAtClick = list->GetNextItem(-1, LVNI_SELECTED);
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Entries match on code and control id, so a list created with kListId + 1 does not reach these
// handlers.
BEGIN_MESSAGE_MAP(ListParent, CWnd)
    ON_NOTIFY(LVN_KEYDOWN, kListId, OnListKeyDown)
    ON_NOTIFY(NM_CLICK, kListId, OnListClick)
END_MESSAGE_MAP()

// Paints row 1, column 1 in its own colours and keeps its columns' widths.
class PaintedList : public CListCtrl {
protected:
    // Custom drawing goes in steps, and each answer asks for the next: the list's first stage asks
    // for items, an item's stage asks for its cells, and only the cell stage sets colours.
    // CDRF_NOTIFYITEMDRAW has the same value as CDRF_NOTIFYSUBITEMDRAW, so one answer serves both
    // requests.
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result)
    {
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
        *result = CDRF_DODEFAULT;
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT || draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
            *result = CDRF_NOTIFYITEMDRAW;
        } else if (draw->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
            const bool marked = draw->nmcd.dwItemSpec == 1 && draw->iSubItem == 1;
            // Both colours are set for unmarked cells too, so the colours of the marked cell
            // cannot carry over to those drawn after it.
            draw->clrText = marked ? RGB(255, 255, 255) : GetSysColor(COLOR_WINDOWTEXT);
            draw->clrTextBk = marked ? RGB(0, 0, 160) : GetSysColor(COLOR_WINDOW);
        }
    }
    // The header control is a child of the list, so its notifications arrive here. Answering the
    // start of a divider drag with a result of 1 refuses the drag; the rest goes to the base
    // class.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (reinterpret_cast<NMHDR*>(lParam)->code == HDN_BEGINTRACKA) {
            *result = 1;
            return TRUE;
        }
        return CListCtrl::OnNotify(wParam, lParam, result);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedList, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

void Fill(CListCtrl& list)
{
    // The columns come first, as the cells of column 1 need it to exist. Rows read 1, 2, 3 in the
    // first column and 0 dB, 1 dB, 2 dB in the second.
    list.InsertColumn(0, "Band", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "Gain", LVCFMT_RIGHT, 80);
    for (int row = 0; row < 3; ++row) {
        // Inserting makes the row and fills column 0; only then can SetItemText reach column 1 of
        // it.
        list.InsertItem(row, std::to_string(row + 1).c_str());
        list.SetItemText(row, 1, (std::to_string(row) + " dB").c_str());
    }
}

QWidget* Viewport(CListCtrl& list)
{
    // Qt gives the inner widget of each scroll area this object name. Mouse input goes to that
    // widget, not to the frame around it.
    return WidgetOf(list)->findChild<QWidget*>("qt_scrollarea_viewport");
}

}  // namespace

TEST(ListViewControl, HoldsCellsAndAnswersSelectionQueries)
{
    ListParent parent;
    CreatePopup(parent, 300, 200);
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(5, 5, 295, 195), &parent, kListId));
    Fill(list);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(2, 1), "2 dB");
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    EXPECT_EQ(list.GetColumnWidth(1), 80);
    // Starting from -1 searches from the first row, and -1 as the answer means that none is
    // selected.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    // The search begins after the given row, so the selected row 1 is not found again.
    EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), -1);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    list.SetItemData(2, 77);
    EXPECT_EQ(list.GetItemData(2), 77u);
    EXPECT_TRUE(list.DeleteItem(0));
    // With row 0 gone the rows move up by one, and the old row 2 with the text 3 is now row 1.
    EXPECT_EQ(list.GetItemText(1, 0), "3");
}

TEST(ListViewControl, KeysReachTheParentBeforeTheSelectionMovesAndClicksAfter)
{
    ListParent parent;
    CreatePopup(parent, 300, 200);
    CListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(5, 5, 295, 195), &parent, kListId);
    parent.list = &list;
    Fill(list);
    CRect second;
    ASSERT_TRUE(list.GetItemRect(1, &second, LVIR_BOUNDS));
    // The item's rectangle is in the list's coordinates, but the viewport may begin lower, below
    // the header, so the point is mapped before the click.
    QTest::mouseClick(Viewport(list), Qt::LeftButton, Qt::NoModifier,
                      Viewport(list)->mapFrom(WidgetOf(list), QPoint(10, second.CenterPoint().y)));
    EXPECT_EQ(parent.clickedItem, 1);
    // By the time the parent hears of the click, the clicked row is already selected.
    EXPECT_EQ(parent.selectedAtClick, 1);
    QTest::keyClick(WidgetOf(list), Qt::Key_Down);
    EXPECT_EQ(parent.key, VK_DOWN);
    // The key was heard while row 1 was still selected, although the selection ends on row 2.
    EXPECT_EQ(parent.selectedAtKey, 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
}

TEST(ListViewControl, CustomDrawingColoursACell)
{
    ListParent parent;
    CreatePopup(parent, 300, 200);
    PaintedList list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 295, 195), &parent, kListId);
    Fill(list);
    ProcessEvents();
    CRect row;
    list.GetItemRect(1, &row, LVIR_BOUNDS);
    const int y = row.CenterPoint().y;
    // Column 0 is 80 wide, so x 85 is 5 pixels into column 1. Its text is aligned right, which
    // leaves plain background at this point. The same row in column 0 must keep the window colour.
    EXPECT_EQ(ShownAt(list, QPoint(85, y)), QColor(0, 0, 160));
    EXPECT_EQ(ShownAt(list, QPoint(5, y)), ToQColor(GetSysColor(COLOR_WINDOW)));
}

TEST(ListViewControl, AListThatAnswersTheDividerDragKeepsItsWidths)
{
    ListParent parent;
    CreatePopup(parent, 300, 200);
    PaintedList kept;
    kept.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 295, 95), &parent, kListId);
    CListCtrl plain;
    plain.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 100, 295, 195), &parent, kListId + 1);
    // The cast gives both entries the same pointer type, without which the braced list has no
    // single element type to loop over.
    for (CListCtrl* list : {static_cast<CListCtrl*>(&kept), &plain}) {
        Fill(*list);
        QWidget* header = WidgetOf(*list->GetHeaderCtrl())->findChild<QWidget*>("qt_scrollarea_viewport");
        // The divider between the columns is at x 80, the width that Fill gives column 0.
        const QPoint divider(80, header->height() / 2);
        QTest::mousePress(header, Qt::LeftButton, Qt::NoModifier, divider);
        // Built by hand to say that the left button is held during the move, as QTest's mouseMove
        // takes no button. It goes 40 pixels to the right.
        QMouseEvent drag(QEvent::MouseMove, QPointF(divider + QPoint(40, 0)), header->mapToGlobal(QPointF(divider + QPoint(40, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(header, &drag);
        QTest::mouseRelease(header, Qt::LeftButton, Qt::NoModifier, divider + QPoint(40, 0));
    }
    EXPECT_EQ(kept.GetColumnWidth(0), 80);
    // The same drag widens the plain list to 80 + 40 = 120, which proves that the gesture works
    // and that the other list kept 80 by its answer.
    EXPECT_EQ(plain.GetColumnWidth(0), 120);
}
