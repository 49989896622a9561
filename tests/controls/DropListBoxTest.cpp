// The popup's list: group headers and their deletion, the records that follow
// the entries, and how each entry is drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/DropWnd.h"
#include "tests/controls/DropListTestWindows.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kYellow = RGB(255, 255, 0);

class DropListBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(300, 200);
        owner.Create("Button", "", BS_PUSHBUTTON, CRect(10, 10, 110, 30), &parent, 1);
        ASSERT_TRUE(popup.Create(&owner));
        font = MakeDropButtonFont(14);
        list().SetFonts(font.get(), TRUE);
    }

    CDropListBox& list() { return popup.List(); }

    // Two groups: a header with two entries, then a header with one.
    void FillGroups()
    {
        list().ResetContent();
        EXPECT_EQ(list().AddItem("First", 1, kYellow, kWhite), 0);
        list().AddItem("a", 1, kWhite, kWhite);
        list().AddItem("b", 1, kWhite, kWhite);
        EXPECT_EQ(list().AddItem("Second", 2, kYellow, kWhite), 3);
        list().AddItem("c", 2, kWhite, kWhite);
    }

    std::string Texts()
    {
        std::string texts;
        for (int i = 0; i < list().GetCount(); ++i) {
            CString text;
            list().GetText(i, text);
            texts += (i ? " " : "") + std::string(text.c_str());
        }
        return texts;
    }

    ListParent parent;
    CWnd owner;
    CDropWnd popup;
    std::unique_ptr<CFont> font;
};

}  // namespace

TEST_F(DropListBoxTest, AGroupNumberOneAboveTheCountStartsAGroupAndOneBeyondIsRefused)
{
    FillGroups();
    EXPECT_EQ(list().GetGroupCount(), 2);
    EXPECT_TRUE(list().RecordAt(0)->groupHeader);
    EXPECT_FALSE(list().RecordAt(1)->groupHeader);
    EXPECT_TRUE(list().RecordAt(3)->groupHeader);
    EXPECT_EQ(list().AddItem("x", 4, kWhite, kWhite), -1);
    EXPECT_EQ(list().GetCount(), 5);
}

TEST_F(DropListBoxTest, DeletingAHeaderTakesItsGroupWithIt)
{
    struct Case {
        int index;
        int result;
        const char* left;
        int groups;
    };
    for (const Case& c : {Case{1, 4, "First b Second c", 2}, Case{0, 1, "Second c", 1}, Case{3, 3, "First a b", 1},
                          Case{5, -1, "First a b Second c", 2}, Case{-1, -1, "First a b Second c", 2}}) {
        FillGroups();
        EXPECT_EQ(list().DeleteItem(c.index), c.result) << c.index;
        EXPECT_EQ(Texts(), c.left) << c.index;
        EXPECT_EQ(list().GetGroupCount(), c.groups) << c.index;
        for (int i = 0; i < list().GetCount(); ++i) {
            CString text;
            list().GetText(i, text);
            EXPECT_EQ(list().RecordAt(i)->groupHeader != 0, text == "First" || text == "Second") << c.index;
        }
    }
}

TEST_F(DropListBoxTest, PlainEntriesMakeOneGroupAndRecordsStayInEntryOrder)
{
    list().SetLastChoice(0);
    list().AddString("one");
    EXPECT_EQ(list().GetGroupCount(), 1);
    EXPECT_EQ(list().GetCurSel(), LB_ERR);
    list().AddString("two");
    EXPECT_EQ(list().GetCurSel(), 0);  // the last choice, selected as the second entry came
    list().AddItem("tinted", 1, kYellow, kWhite);
    EXPECT_EQ(list().InsertString(0, "zero"), 0);
    EXPECT_EQ(Texts(), "zero one two tinted");
    EXPECT_EQ(list().RecordAt(3)->textColor, kYellow);
    EXPECT_EQ(list().GetGroupCount(), 1);

    list().SetLastChoice(2);
    list().ResetContent();
    EXPECT_EQ(list().GetCount(), 0);
    EXPECT_EQ(list().GetGroupCount(), 0);
    EXPECT_EQ(list().GetLastChoice(), 0);
}

TEST_F(DropListBoxTest, EachEntryIsAFramedCellInTheListColoursAndAHeaderHasALineAfterItsText)
{
    FillGroups();
    list().SetCurSel(1);
    popup.Open(ScreenRect(owner), 100, 130, false);
    ProcessEvents();
    const std::vector<DrawRecord> drawn = NextPaint(list());

    std::vector<DrawRecord> cells;
    const DrawRecord* line = nullptr;
    for (const DrawRecord& record : drawn) {
        if (record.kind == DrawKind::Rectangle)
            cells.push_back(record);
        if (record.kind == DrawKind::Line && !line)
            line = &record;
    }
    ASSERT_EQ(cells.size(), 5u);
    const int height = list().GetItemHeight(0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cells[i].rect, CRect(-1, i * height - 1, 101, (i + 1) * height + 1)) << i;
        EXPECT_EQ(cells[i].color, i == 1 ? RGB(58, 105, 127) : RGB(44, 54, 57)) << i;
    }
    EXPECT_EQ(PaintedText(list(), "a").color, kWhite);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->color, kYellow);
    EXPECT_EQ(line->points.back().x, 100 - 2);

    list().SetBkColor(RGB(1, 2, 3));
    list().SetSelColor(RGB(4, 5, 6));
    std::vector<COLORREF> colors;
    for (const DrawRecord& record : NextPaint(list()))
        if (record.kind == DrawKind::Rectangle)
            colors.push_back(record.color);
    EXPECT_EQ(colors, (std::vector<COLORREF>{RGB(1, 2, 3), RGB(4, 5, 6), RGB(1, 2, 3), RGB(1, 2, 3), RGB(1, 2, 3)}));
}
