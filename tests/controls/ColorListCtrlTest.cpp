// The colour list: the colours its cells and rows are painted in, what
// deleting rows does to them, and its fixed column widths.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <string>

#include "controls/ColorListCtrl.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowHost.h"
#include "tests/controls/ButtonTestWindows.h"

namespace {

constexpr UINT kId = 1500;
const COLORREF kBlue = RGB(0, 0, 200);
const COLORREF kRed = RGB(200, 0, 0);
const COLORREF kGreen = RGB(0, 160, 0);
const COLORREF kWhite = RGB(255, 255, 255);

class ColorListCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(300, 240);
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 295, 235), &parent, kId);
        list.InsertColumn(0, "Band", LVCFMT_LEFT, 80);
        list.InsertColumn(1, "Gain", LVCFMT_LEFT, 80);
        AddRows();
    }

    void AddRows()
    {
        for (int row = 0; row < 5; ++row) {
            list.InsertItem(row, std::to_string(row).c_str());
            list.SetItemText(row, 1, "0 dB");
        }
        ProcessEvents();
    }

    // The background the list shows in the cell, well clear of its text.
    COLORREF Shown(int row, int column)
    {
        ProcessEvents();
        CRect bounds;
        list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        const QColor shown = list.Host()->Widget()->grab().toImage().pixelColor(column * 80 + 70, bounds.CenterPoint().y);
        return RGB(shown.red(), shown.green(), shown.blue());
    }

    ButtonParent parent;
    CColorListCtrl list;
};

}  // namespace

TEST_F(ColorListCtrlTest, CellsAndRowsArePaintedInTheirColoursAndTheLastColourOfACellWins)
{
    EXPECT_EQ(list.SetRowColor(1, kWhite, kBlue), 2);
    list.SetCellColor(2, 1, kWhite, kGreen);
    list.SetCellColor(2, 1, kWhite, kRed);
    EXPECT_EQ(Shown(1, 0), kBlue);
    EXPECT_EQ(Shown(1, 1), kBlue);
    EXPECT_EQ(Shown(2, 1), kRed);
    EXPECT_EQ(Shown(2, 0), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(Shown(0, 0), GetSysColor(COLOR_WINDOW));

    list.ClearColors();
    EXPECT_EQ(Shown(1, 0), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(Shown(2, 1), GetSysColor(COLOR_WINDOW));
}

TEST_F(ColorListCtrlTest, DeletingARowDropsItsColoursAndLaterRowsKeepTheirOldNumbers)
{
    list.SetRowColor(2, kWhite, kRed);
    list.SetRowColor(3, kWhite, kGreen);
    EXPECT_EQ(list.DeleteRow(2), TRUE);
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(Shown(2, 0), GetSysColor(COLOR_WINDOW));  // the former row 3
    EXPECT_EQ(Shown(3, 0), kGreen);                     // the former row 4
    EXPECT_EQ(list.DeleteRow(9), 0);

    list.DeleteAllRows();
    EXPECT_EQ(list.GetItemCount(), 0);
    AddRows();
    EXPECT_EQ(Shown(3, 0), GetSysColor(COLOR_WINDOW));
}

TEST_F(ColorListCtrlTest, DraggingAColumnDividerLeavesItsWidth)
{
    QWidget* header = list.GetHeaderCtrl()->Host()->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
    ASSERT_NE(header, nullptr);
    const QPointF divider(80, header->height() / 2);
    const QPointF moved = divider + QPointF(40, 0);
    QMouseEvent press(QEvent::MouseButtonPress, divider, header->mapToGlobal(divider), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent drag(QEvent::MouseMove, moved, header->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, moved, header->mapToGlobal(moved), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    for (QMouseEvent* event : {&press, &drag, &release})
        QCoreApplication::sendEvent(header, event);
    EXPECT_EQ(list.GetColumnWidth(0), 80);

    for (UINT code : {HDN_BEGINTRACKA, HDN_BEGINTRACKW}) {
        NMHEADER notice{};
        notice.hdr = NMHDR{list.GetHeaderCtrl()->m_hWnd, 0, code};
        EXPECT_EQ(list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice)), 1) << code;
    }
}
