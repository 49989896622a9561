// The owner-drawn tab strip: its colours and text helpers, its draw levels,
// the selected and unselected tabs in the program's looks, the strip around
// them and the hand over the tabs that can be chosen.

#include <gtest/gtest.h>

#include "controls/ButtonBitmaps.h"
#include "controls/EnTabCtrl.h"
#include "controls/TabDrawing.h"
#include "platform/ui/CDC.h"
#include "platform/ui/SysColors.h"
#include "tests/controls/ButtonTestWindows.h"

namespace {

constexpr COLORREF kStrip = RGB(227, 228, 238);
constexpr DWORD kAllLooks = TABLOOK_FLAT | TABLOOK_COLOR | TABLOOK_SELECTION | TABLOOK_GRADIENT | TABLOOK_BACKTABS;
const CSize kTabSize(60, 24);

TEST(TabColors, DarkenAndLightenScaleEachChannelAndHoldTheirFactorsToTheirSide)
{
    struct Case {
        COLORREF (*scale)(COLORREF, float);
        COLORREF color;
        float factor;
        COLORREF expected;
    };
    // Products are cut, not rounded: 255 x 0.9 = 229.5 gives 229, and 222 x 0.9 = 199.8 gives 199.
    // Darkening holds its factor between 0 and 1, so 1.5 changes nothing and -1 gives black.
    // Lightening takes no factor below 1 and stops each channel at 255, as 200 x 1.5 = 300 shows.
    const Case cases[] = {
        {DarkenColor, RGB(255, 255, 255), 0.9f, RGB(229, 229, 229)},
        {DarkenColor, RGB(127, 168, 222), 0.9f, RGB(114, 151, 199)},
        {DarkenColor, RGB(100, 100, 100), 1.5f, RGB(100, 100, 100)},
        {DarkenColor, RGB(100, 100, 100), -1.0f, RGB(0, 0, 0)},
        {LightenColor, RGB(200, 100, 0), 1.5f, RGB(255, 150, 0)},
        {LightenColor, RGB(0, 0, 0), 1.9f, RGB(0, 0, 0)},
        {LightenColor, RGB(100, 100, 100), 0.5f, RGB(100, 100, 100)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.scale(c.color, c.factor), c.expected) << c.color << " x " << c.factor;
}

TEST(TabText, ATextTooWideEndsInAnEllipsisWithinTheWidthAndNeverHalfACharacter)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CString fits = "CH1";
    EXPECT_EQ(FitTabText(fits, dc, 200).cx, dc.GetTextExtent("CH1").cx);
    EXPECT_STREQ(fits, "CH1");
    // The second text has several bytes to a character, so a cut at an arbitrary byte could split
    // one.
    for (const char* text : {"Output equaliser and crossover", "输出均衡与分频设置"}) {
        CString label = text;
        // Half the text's own width is too narrow with whatever font is in use, so the test
        // depends on no fixed pixel size.
        const int width = dc.GetTextExtent(label).cx / 2;
        const CSize extent = FitTabText(label, dc, width);
        EXPECT_LE(extent.cx, width) << text;
        EXPECT_EQ(label.Right(3), "...") << text;
        // FitTabText changes the string it is given. Without the three dots, what remains has to
        // be a beginning of the original, and the last check makes sure that it is not empty.
        const CString kept = label.Left(label.GetLength() - 3);
        EXPECT_EQ(CString(text).Left(kept.GetLength()), kept) << text;
        EXPECT_NE(dc.GetTextExtent(kept).cx, 0) << text;
    }
}

class EnTabCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(400, 200);
        // The background is set before the control has a window and has to last until the first
        // paint.
        tabs.SetBkColor(kStrip);
        Bind(tabs, parent, "SysTabControl32", "", 0, CRect(0, 0, 360, 150), 1368);
        // Each tab is appended at the current count, which gives the indices 0 to 4 used below; 3
        // is the plain "Gap" tab.
        for (const char* name : {"Output", "Mic", "Music", "Gap", "Effect"})
            tabs.InsertItem(tabs.GetItemCount(), name);
        tabs.SetDrawLevel(2);
        tabs.SetItemSize(kTabSize);
        tabs.SetCurSel(1);
    }
    // The look flags are static and shared by all tab controls, so they would carry over into the
    // next test if they were not cleared.
    void TearDown() override { CEnTabCtrl::SetLookFlags(FALSE, 0); }

    CRect Tab(int index)
    {
        CRect rect;
        tabs.GetItemRect(index, &rect);
        return rect;
    }
    // The colour of a point of a tab, counted from the middle of its top.
    COLORREF TabPixel(int index, int down)
    {
        const CRect tab = Tab(index);
        // The selected tab is painted from 2 pixels above its item rectangle, so its middle top
        // lies higher than that of the others.
        const int top = index == tabs.GetCurSel() ? tab.top - 2 : tab.top;
        return PixelAt(tabs, tab.CenterPoint().x, top + down);
    }
    void Paint()
    {
        // Asks for a full repaint, because changing the static look flags need not have marked
        // this control as out of date.
        tabs.Invalidate();
        PaintNow(tabs);
    }

    ButtonParent parent;
    CEnTabCtrl tabs;
};

TEST_F(EnTabCtrlTest, DrawLevelsOutsideZeroToTwoAreRefusedAndTheOthersSetTheOwnerDrawnStyle)
{
    EXPECT_TRUE(tabs.GetStyle() & TCS_OWNERDRAWFIXED);
    // The return value tells whether the level was taken. A refused level has to leave the style
    // as it was: on after 3, and still off after -1, until level 1 turns it on again.
    EXPECT_EQ(tabs.SetDrawLevel(3), 0);
    EXPECT_TRUE(tabs.GetStyle() & TCS_OWNERDRAWFIXED);
    EXPECT_EQ(tabs.SetDrawLevel(0), 1);
    EXPECT_FALSE(tabs.GetStyle() & TCS_OWNERDRAWFIXED);
    EXPECT_EQ(tabs.SetDrawLevel(-1), 0);
    EXPECT_EQ(tabs.SetDrawLevel(1), 1);
    EXPECT_TRUE(tabs.GetStyle() & TCS_OWNERDRAWFIXED);
}

TEST_F(EnTabCtrlTest, WithAllLooksTheSelectedTabIsBlackAndTheOthersFadeFromTheirTabColour)
{
    CEnTabCtrl::SetLookFlags(TRUE, kAllLooks);
    Paint();
    EXPECT_EQ(TabPixel(1, 1), RGB(0, 0, 0));
    // This is RGB(127, 168, 222) darkened by 0.9, the same pair as in the table for DarkenColor.
    EXPECT_EQ(TabPixel(2, 1), RGB(114, 151, 199));
    EXPECT_EQ(TabPixel(3, 1), kStrip) << "the plain tab keeps the strip's colour";

    // The last two-pixel band of an unselected tab is most of the way to the darkened background.
    const CRect tab = Tab(2);
    const int height = tab.Height() + 2 - 2;  // painted two longer, measured two shorter
    // The fade runs in bands of two rows, so the last band starts at the last even offset. For a
    // tab 24 high, e = 23 / 2 * 2 = 22.
    const int e = (height - 1) / 2 * 2;
    const COLORREF end = DarkenColor(kStrip, 0.7f);
    // The blend divides whole numbers and has to cut as the painting does. With height 24, red
    // goes from 114 towards 158 and reaches 114 + 22 * 44 / 24 = 154.
    const auto blend = [&](int from, int to) { return from + e * (to - from) / height; };
    EXPECT_EQ(TabPixel(2, e), RGB(blend(114, GetRValue(end)), blend(151, GetGValue(end)), blend(199, GetBValue(end))));

    // Flat borders: light left and top, dark right; the first tab's are all dark, the plain tab has none.
    const CRect third = Tab(2);
    const COLORREF tabColour = RGB(114, 151, 199);
    EXPECT_EQ(PixelAt(tabs, third.left + 1, third.top + 5), LightenColor(tabColour, 1.5f));
    EXPECT_EQ(PixelAt(tabs, third.left + 4, third.top), LightenColor(tabColour, 1.5f));
    EXPECT_EQ(PixelAt(tabs, third.right - 2, third.top + 5), DarkenColor(tabColour, 0.75f));
    EXPECT_EQ(PixelAt(tabs, Tab(0).left + 1, Tab(0).top + 5), DarkenColor(tabColour, 0.75f));
    EXPECT_NE(PixelAt(tabs, Tab(3).left + 1, Tab(3).top + 5), LightenColor(kStrip, 1.5f));

    // Text colours are darkened by 0.9 too: red for the selected tab gives RGB(229, 0, 0), white
    // for the others RGB(229, 229, 229).
    EXPECT_EQ(PaintedText(tabs, "Mic").color, DarkenColor(RGB(255, 0, 0), 0.9f));
    EXPECT_EQ(PaintedText(tabs, "Music").color, DarkenColor(RGB(255, 255, 255), 0.9f));
}

TEST_F(EnTabCtrlTest, WithoutLooksTheTabsAreTheButtonFaceAndTheStripAroundThemIsTheBackground)
{
    // SetUp sets no look flags and TearDown clears them, so this paints the plain look whatever
    // test ran before.
    Paint();
    EXPECT_EQ(TabPixel(1, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(TabPixel(2, 3), DarkenColor(GetSysColor(COLOR_BTNFACE), 0.9f));
    const CRect last = Tab(4);
    // Five tabs of 60 pixels leave the right end of the 360 wide control free, and this point lies
    // there.
    EXPECT_EQ(PixelAt(tabs, last.right + 20, last.CenterPoint().y), kStrip);
    EXPECT_EQ(PixelAt(tabs, Tab(2).CenterPoint().x, Tab(2).top - 1), kStrip) << "above an unselected tab";
}

TEST_F(EnTabCtrlTest, TheHandShowsOverATabThatCanBeChosenOnly)
{
    HCURSOR hand = nullptr;
    LoadHandCursor(hand);
    // WM_SETCURSOR carries the hit test in the low word and the mouse message that caused it in
    // the high word.
    const LPARAM overClient = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    struct Case {
        int tab;
        bool hand;
    };
    // Tab 3 is the plain gap and tab 1 is already selected, so neither offers anything to choose
    // and both get the arrow.
    for (const Case& c : {Case{2, true}, Case{3, false}, Case{1, false}, Case{4, true}}) {
        const CPoint middle = Tab(c.tab).CenterPoint();
        // The move comes first: it tells the control which tab is under the mouse, and the cursor
        // request that follows uses that.
        tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(middle.x, middle.y));
        tabs.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(tabs.m_hWnd), overClient);
        EXPECT_EQ(GetCursor(), c.hand ? hand : LoadCursor(nullptr, IDC_ARROW)) << c.tab;
    }
    // No move precedes this request. The last case left the hand over tab 4, so the arrow shows
    // that the hover was used up.
    tabs.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(tabs.m_hWnd), overClient);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW)) << "each hover serves one cursor request";
}

}  // namespace
