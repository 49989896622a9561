// The drop-down list button: where its list opens, how a choice, a key and
// the wheel reach the caption and the parent, and how the button paints.

#include <gtest/gtest.h>

#include <vector>

#include "controls/ComBoxBtn.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/SystemSettings.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/controls/DropListTestWindows.h"

namespace {

constexpr UINT kId = 2294;
constexpr int kTag = 3095;
constexpr UINT kFace = 448;
const char* const kEntries[] = {"Alpha", "Beta", "Gamma"};

class ComBoxBtnTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(400, 200);
        Bind(button, parent, "Button", "", BS_PUSHBUTTON, CRect(20, 20, 120, 44), kId);
        button.SetBitmaps(kFace, kFace);
        ASSERT_TRUE(button.CreateDropList(&parent, kTag));
        Fill(3);
    }

    void Fill(int count)
    {
        button.ResetContent();
        for (int i = 0; i < count; ++i)
            button.AddString(i < 3 ? kEntries[i] : "More");
    }

    CString Caption()
    {
        CString text;
        button.GetWindowText(text);
        return text;
    }

    CDropWnd& Popup() { return *button.GetDropWnd(); }
    CDropListBox& List() { return Popup().List(); }
    void Open() { ClickAt(button, 5, 5); }
    void Wheel(short delta)
    {
        button.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        ProcessEvents();
    }

    ListParent parent;
    CComBoxBtn button;
};

}  // namespace

TEST_F(ComBoxBtnTest, TheListOpensUnderTheButtonAsHighAsItsEntriesAndAboveItAtTheBottomOfTheWorkArea)
{
    ASSERT_EQ(List().GetItemHeight(0), 14);  // the button's font
    RECT work{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    struct Case {
        const char* name;
        int entries;
        int parentTop;
        int height;
        bool above;
    };
    const Case cases[] = {
        {"three entries", 3, 100, 42, false},
        {"twenty entries scroll", 20, 100, 130, false},
        {"empty", 0, 100, 130, false},
        {"at the bottom", 3, work.bottom - 60, 42, true},
    };
    const int width = BitmapSize(kFace).cx;
    for (const Case& c : cases) {
        parent.MoveWindow(100, c.parentTop, 400, 200);
        Fill(c.entries);
        Open();
        const CRect b = ScreenRect(button);
        const CRect expected = c.above ? CRect(b.left, b.top - c.height, b.left + width, b.top)
                                       : CRect(b.left, b.bottom - 1, b.left + width, b.bottom + c.height);
        EXPECT_TRUE(Popup().IsWindowVisible()) << c.name;
        EXPECT_EQ(button.GetDropRect(), expected) << c.name;
        EXPECT_EQ(ScreenRect(Popup()), expected) << c.name;
        EXPECT_EQ(ScreenRect(List()), expected) << c.name;
        Popup().ShowWindow(SW_HIDE);
    }
}

TEST_F(ComBoxBtnTest, AChoiceBecomesTheCaptionAndIsPostedWithTheTagAndIndex)
{
    Open();
    List().SendMessage(WM_MOUSEMOVE, 0, At(3, 20));
    EXPECT_EQ(button.GetCurSel(), 1);  // the entry under the mouse, not yet a choice
    EXPECT_TRUE(parent.Choices().empty());

    ChooseEntry(Popup(), 1);
    EXPECT_FALSE(Popup().IsWindowVisible());
    EXPECT_EQ(parent.Choices(), (std::vector<PostedMessage>{{WM_COMBOBTN_SELECT, kTag, 1}}));
    EXPECT_EQ(Caption(), CString("Beta"));
    EXPECT_EQ(List().GetLastChoice(), 1);
    EXPECT_TRUE(button.IsHover());

    Open();
    ChooseEntry(Popup(), 2);
    EXPECT_EQ(parent.Choices().back(), (PostedMessage{WM_COMBOBTN_SELECT, kTag, 2}));
    EXPECT_EQ(Caption(), CString("Gamma"));
}

TEST_F(ComBoxBtnTest, AKeyInTheOpenListClosesItAndTakesTheChoiceBack)
{
    Open();
    ChooseEntry(Popup(), 1);
    Open();
    List().SetFocus();
    SetCursorPos(0, 0);
    List().SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    ProcessEvents();
    EXPECT_FALSE(Popup().IsWindowVisible());
    EXPECT_EQ(button.GetCurSel(), 1);
    EXPECT_EQ(parent.Choices().size(), 1u);
    EXPECT_EQ(Caption(), CString("Beta"));
}

TEST_F(ComBoxBtnTest, WheelNotchesAddUpToOneStepAndAStepAtTheEndReportsTheSameEntry)
{
    struct Case {
        const char* name;
        int start;
        std::vector<short> deltas;
        int index;
    };
    const Case cases[] = {
        {"down", 0, {-120}, 1},
        {"up", 1, {120}, 0},
        {"two half notches", 0, {-60, -60}, 1},
        {"a double notch", 0, {-240}, 1},
        {"down at the last", 2, {-120}, 2},
        {"up at the first", 0, {120}, 0},
    };
    for (const Case& c : cases) {
        button.SetCurSel(c.start);
        parent.received.clear();
        for (short delta : c.deltas)
            Wheel(delta);
        EXPECT_EQ(parent.Choices(), (std::vector<PostedMessage>{{WM_COMBOBTN_SELECT, kTag, c.index}})) << c.name;
        EXPECT_EQ(button.GetCurSel(), c.index) << c.name;
        EXPECT_EQ(Caption(), CString(kEntries[c.index])) << c.name;
    }
    parent.received.clear();
    Wheel(-60);
    Wheel(60);
    Wheel(-60);
    EXPECT_TRUE(parent.Choices().empty());
}

TEST_F(ComBoxBtnTest, SetCurSelChangesTheCaptionButNotTheLastChoiceAndIgnoresMissingEntries)
{
    button.SetCurSel(2);
    EXPECT_EQ(Caption(), CString("Gamma"));
    EXPECT_EQ(button.GetCurSel(), 2);
    EXPECT_EQ(List().GetLastChoice(), 0);

    button.SetCurSel(3);
    button.SetCurSel(-1);
    EXPECT_EQ(Caption(), CString("Gamma"));
    EXPECT_EQ(button.GetCurSel(), 2);

    Fill(0);
    button.SetCurSel(0);
    Wheel(-120);
    EXPECT_EQ(Caption(), CString("Gamma"));
    EXPECT_EQ(button.GetCurSel(), LB_ERR);
    EXPECT_TRUE(parent.Choices().empty());
}

TEST_F(ComBoxBtnTest, TheFaceIsTheBitmapAndTheCaptionTakesTheColourOfTheLook)
{
    EXPECT_TRUE(PaintsBitmap(button, kFace));  // no caption yet
    button.SetTextColors(RGB(1, 1, 1), RGB(2, 2, 2));
    button.SetHighlightLook(0, RGB(3, 3, 3));
    button.SetCurSel(1);
    const CSize face = BitmapSize(kFace);
    const DrawRecord normal = PaintedText(button, "Beta");
    EXPECT_EQ(normal.color, RGB(1, 1, 1));
    EXPECT_EQ(normal.rect, CRect(5, 0, face.cx - 15, face.cy));
    EXPECT_EQ(normal.flags & (DT_CENTER | DT_VCENTER | DT_SINGLELINE), DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    button.SetHighlight(TRUE);
    EXPECT_EQ(PaintedText(button, "Beta").color, RGB(3, 3, 3));
    button.SendMessage(WM_MOUSEMOVE, 0, At(3, 3));
    EXPECT_EQ(PaintedText(button, "Beta").color, RGB(2, 2, 2));
    button.SendMessage(WM_MOUSELEAVE);
    button.EnableWindow(FALSE);
    EXPECT_EQ(PaintedText(button, "Beta").color, RGB(155, 155, 155));
}

TEST_F(ComBoxBtnTest, WithoutAFaceTheButtonIsFilledInTheButtonColour)
{
    CComBoxBtn plain;
    Bind(plain, parent, "Button", "", BS_PUSHBUTTON, CRect(20, 80, 120, 100), kId + 1);
    const std::vector<DrawRecord> drawn = NextPaint(plain);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].kind, DrawKind::FillRect);
    EXPECT_EQ(drawn[0].color, GetSysColor(COLOR_BTNFACE));
}

TEST_F(ComBoxBtnTest, WithHoverFocusTheMouseOverTheButtonGivesTheOpenListTheFocusAndLosingItClosesTheList)
{
    button.SetHoverFocus(TRUE);
    button.SendMessage(WM_MOUSEMOVE, 0, At(3, 3));
    EXPECT_NE(CWnd::GetFocus(), &List());  // a list that was never opened takes nothing

    Open();
    button.SendMessage(WM_MOUSEMOVE, 0, At(4, 3));
    EXPECT_EQ(CWnd::GetFocus(), &List());
    button.SetFocus();
    ProcessEvents();
    EXPECT_FALSE(Popup().IsWindowVisible());
}
