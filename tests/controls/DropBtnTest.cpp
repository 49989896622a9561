// The drop button with its arrow: its colours, its layout, where its list
// opens, and how a choice and the mouse reach it.

#include <gtest/gtest.h>

#include <vector>

#include "controls/DropBtn.h"
#include "platform/ui/DcConstants.h"
#include "platform/ui/SystemSettings.h"
#include "tests/controls/DropListTestWindows.h"

namespace {

constexpr UINT kId = 4100;
constexpr int kTag = 77;

class DropBtnTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(400, 200);
        Bind(button, parent, "Button", "Pick", BS_OWNERDRAW, CRect(20, 20, 140, 44), kId);
        font = MakeDropButtonFont(14);
    }

    BOOL Init(COLORREF background, COLORREF hover, CFont* withFont = nullptr)
    {
        return button.Init("", CRect(), &parent, kTag, background, hover, kDropBtnDefaultColor, kDropBtnDefaultColor,
                           withFont);
    }

    COLORREF BoxColor()
    {
        for (const DrawRecord& record : NextPaint(button))
            if (record.kind == DrawKind::Rectangle)
                return record.color;
        return RGB(1, 1, 1);  // no box drawn
    }

    void Hover() { button.SendMessage(WM_MOUSEMOVE, 0, At(5, 5)); }
    void Leave() { button.SendMessage(WM_MOUSEMOVE, 0, At(300, 5)); }

    ListParent parent;
    CDropBtn button;
    std::unique_ptr<CFont> font;
};

}  // namespace

TEST_F(DropBtnTest, TheDefaultBackgroundBringsBothDefaultColoursAndAnyOtherTakesBothAsGiven)
{
    struct Case {
        COLORREF background;
        COLORREF hover;
        COLORREF shownNormal;
        COLORREF shownHover;
    };
    for (const Case& c : {Case{kDropBtnDefaultColor, 0, RGB(255, 217, 205), RGB(233, 229, 255)},
                          Case{RGB(1, 2, 3), RGB(4, 5, 6), RGB(1, 2, 3), RGB(4, 5, 6)}}) {
        ASSERT_TRUE(Init(c.background, c.hover));
        EXPECT_EQ(BoxColor(), c.shownNormal);
        Hover();
        EXPECT_TRUE(button.IsHover());
        EXPECT_EQ(BoxColor(), c.shownHover);
        Leave();
        EXPECT_FALSE(button.IsHover());
    }
}

TEST_F(DropBtnTest, TheArrowSitsAtTheRightEndAndALongCaptionEndsInAnEllipsisBeforeIt)
{
    ASSERT_TRUE(Init(kDropBtnDefaultColor, 0));
    button.SetWindowText("A caption far too long for the box");
    const std::vector<DrawRecord> drawn = NextPaint(button);
    const DrawRecord* arrow = nullptr;
    const DrawRecord* caption = nullptr;
    for (const DrawRecord& record : drawn) {
        if (record.kind == DrawKind::Polygon)
            arrow = &record;
        if (record.kind == DrawKind::FormattedText)
            caption = &record;
    }
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(caption, nullptr);
    ASSERT_EQ(arrow->points.size(), 3u);
    const CPoint corner = arrow->points[0];
    const int w = arrow->points[1].x - corner.x + 1;
    EXPECT_GT(w, 2);
    EXPECT_EQ(arrow->points[2], CPoint(corner.x + w / 2, corner.y + w / 2));
    EXPECT_EQ(corner.x, 120 - (w + 5));
    EXPECT_EQ(arrow->color, RGB(0, 255, 0));
    EXPECT_EQ(caption->rect, CRect(5, 0, 120 - (w + 10), 24));
    EXPECT_TRUE(caption->flags & DT_END_ELLIPSIS);
    EXPECT_EQ(caption->color, RGB(0, 0, 0));
}

TEST_F(DropBtnTest, TheListAlwaysOpensDownwardsAsHighAsItsEntries)
{
    ASSERT_TRUE(Init(kDropBtnDefaultColor, 0, font.get()));
    for (const char* entry : {"1", "2", "3", "4", "5", "6"})
        button.GetList()->AddString(entry);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    for (int parentTop : {100, static_cast<int>(work.bottom) - 60}) {
        parent.MoveWindow(100, parentTop, 400, 200);
        ClickAt(button, 5, 5);
        const CRect b = ScreenRect(button);
        EXPECT_EQ(ScreenRect(*button.GetDropWnd()), CRect(b.left, b.bottom - 1, b.left + 120, b.bottom + 84));
        button.GetDropWnd()->ShowWindow(SW_HIDE);
    }
}

TEST_F(DropBtnTest, AChoiceBecomesTheCaptionAndIsPostedWithTheTag)
{
    ASSERT_TRUE(Init(kDropBtnDefaultColor, 0, font.get()));
    for (const char* entry : {"North", "South"})
        button.GetList()->AddString(entry);
    ClickAt(button, 5, 5);
    ChooseEntry(*button.GetDropWnd(), 1);
    EXPECT_FALSE(button.GetDropWnd()->IsWindowVisible());
    EXPECT_EQ(parent.Choices(), (std::vector<PostedMessage>{{WM_COMBOBTN_SELECT, kTag, 1}}));
    CString caption;
    button.GetWindowText(caption);
    EXPECT_EQ(caption, CString("South"));
    EXPECT_EQ(button.GetList()->GetLastChoice(), 1);
}

TEST_F(DropBtnTest, TheButtonHoldsTheMouseWhileItIsOverItAndLetsGoWhenItLeaves)
{
    ASSERT_TRUE(Init(kDropBtnDefaultColor, 0));
    Hover();
    EXPECT_EQ(CWnd::GetCapture(), &button);
    Leave();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}
