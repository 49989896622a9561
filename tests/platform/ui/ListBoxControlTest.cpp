// List boxes notify the user's choices only, find items by point and let
// their owner measure and draw owner-drawn items.

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <vector>

#include "platform/ui/CDC.h"
#include "platform/ui/ListBox.h"
#include "tests/platform/ui/TestWindows.h"

TEST(ListBoxControl, ClicksAndKeysNotifyButSetCurSelDoesNot)
{
    RecordingWnd parent;
    CreatePopup(parent, 200, 200);
    CListBox list;
    // LBS_NOTIFY is what makes a list box tell its parent about selection changes; without it the
    // counts below would be 0.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(10, 10, 150, 150), &parent, 1300));
    for (const char* name : {"Input 1", "Input 2", "Input 3"})
        list.AddString(name);
    EXPECT_EQ(list.SetCurSel(1), 1);
    // The selection has moved to item 1 by now, yet no command may have reached the parent.
    EXPECT_TRUE(parent.CommandCodes(1300).empty());
    CRect third;
    list.GetItemRect(2, &third);
    // One pixel below the third item's top edge is sure to be inside that item.
    QTest::mouseClick(WidgetOf(list), Qt::LeftButton, Qt::NoModifier, QPoint(5, third.top + 1));
    EXPECT_EQ(list.GetCurSel(), 2);
    std::vector<WORD> codes = parent.CommandCodes(1300);
    // Only the selection change is counted, so other codes that a click may bring do not matter.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), LBN_SELCHANGE), 1);
    // Without clearing, the click's notification would be counted again with the key's.
    parent.Clear();
    QTest::keyClick(WidgetOf(list), Qt::Key_Up);
    EXPECT_EQ(list.GetCurSel(), 1);
    codes = parent.CommandCodes(1300);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), LBN_SELCHANGE), 1);
}

TEST(ListBoxControl, ItemFromPointTellsPointsPastTheItems)
{
    RecordingWnd parent;
    CreatePopup(parent, 200, 200);
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 150), &parent, 1300);
    // Added as b, then a: the style has no LBS_SORT, so the order of adding stays and item 1 is a.
    list.AddString("b");
    list.AddString("a");
    const int height = list.GetItemHeight(0);
    ASSERT_GT(height, 0);
    // Starts as the opposite of the expected answer, so the check fails if the call does not write
    // it.
    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(CPoint(5, height + 1), outside), 1u);
    EXPECT_FALSE(outside);
    // Two items end at twice the height. A point at five times the height still gives the nearest
    // item, 1, and only the flag tells that it is past the end.
    EXPECT_EQ(list.ItemFromPoint(CPoint(5, 5 * height), outside), 1u);
    EXPECT_TRUE(outside);
    CString text;
    list.GetText(1, text);
    EXPECT_EQ(text, "a");
    // The search from -1 covers the whole list and ignores case, so A finds a.
    EXPECT_EQ(list.FindStringExact(-1, "A"), 1);
    // The return value is the number of items left, not the index deleted.
    EXPECT_EQ(list.DeleteString(0), 1);
    EXPECT_EQ(list.GetCount(), 1);
}

namespace {

class SwatchList : public CListBox {
public:
    // drawn and selected grow together, one entry per call of DrawItem, so the same position in
    // both speaks of the same drawing.
    std::vector<UINT> drawn;
    std::vector<bool> selected;
    int measured = 0;

    void MeasureItem(LPMEASUREITEMSTRUCT measure) override
    {
        ++measured;
        measure->itemHeight = 24;
    }
    void DrawItem(LPDRAWITEMSTRUCT draw) override
    {
        drawn.push_back(draw->itemID);
        // itemState is a set of flags, so the bit is masked out rather than compared with the
        // whole value.
        selected.push_back((draw->itemState & ODS_SELECTED) != 0);
        CDC::FromHandle(draw->hDC)->FillSolidRect(&draw->rcItem, RGB(200, 0, 0));
    }
};

}  // namespace

TEST(ListBoxControl, OwnerMeasuresOnceAndDrawsEachVisibleItem)
{
    RecordingWnd parent;
    CreatePopup(parent, 200, 200);
    SwatchList list;
    list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(10, 10, 150, 58), &parent, 1301);
    for (const char* name : {"red", "green", "blue"})
        list.AddString(name);
    // Selected before the events run, so that the painting they bring shows item 0 as selected.
    list.SetCurSel(0);
    ProcessEvents();
    // With LBS_OWNERDRAWFIXED all items share one height, so three items still ask the owner only
    // once.
    EXPECT_EQ(list.measured, 1);
    EXPECT_EQ(list.GetItemHeight(0), 24);
    ASSERT_FALSE(list.drawn.empty());
    // 48 pixels show the first two items of 24.
    EXPECT_EQ(std::count(list.drawn.begin(), list.drawn.end(), 2u), 0);
    EXPECT_GT(std::count(list.drawn.begin(), list.drawn.end(), 1u), 0);
    // The position of item 0's first drawing picks the matching entry in selected.
    EXPECT_TRUE(list.selected[std::find(list.drawn.begin(), list.drawn.end(), 0u) - list.drawn.begin()]);
    // Row 30 is in the second item, which covers 24 to 47, so this also shows that the measured
    // height is used for placing.
    EXPECT_EQ(ShownAt(list, QPoint(20, 30)), QColor(200, 0, 0));
}
