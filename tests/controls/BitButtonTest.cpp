// The bitmap button with caption: faces by state, captions by state, the
// disabled and multi-line captions, partners, and what the template type makes of it.

#include <gtest/gtest.h>

#include "controls/BitButton.h"
#include "platform/ui/SysColors.h"
#include "tests/controls/ButtonTestWindows.h"

namespace {

constexpr UINT kId = 2296;
constexpr UINT kNormal = 235;
constexpr UINT kHover = 234;
constexpr UINT kPressed = 3360;
constexpr UINT kSelected = 3321;

class BitButtonTest : public testing::Test {
protected:
    void SetUp() override { parent.Open(300, 120); }

    void Make(CBitButton& button, LPCTSTR caption, DWORD style = BS_PUSHBUTTON, int x = 10, UINT id = kId)
    {
        Bind(button, parent, "Button", caption, style, CRect(x, 10, x + 56, 32), id);
        PaintNow(button);
    }

    ButtonParent parent;
};

TEST_F(BitButtonTest, CheckedIdsOfZeroTakeTheUncheckedLooksAndTheSelectedLookReplacesOnlyTheNormalFace)
{
    CBitButton button;
    Make(button, "");
    button.SetBitmaps(kNormal, kHover, kPressed, 0, 0, 0);
    for (int check : {0, 1}) {
        button.SetCheck(check);
        EXPECT_TRUE(PaintsBitmap(button, kNormal)) << check;
        button.SendMessage(WM_MOUSEMOVE, 0, At(3, 3));
        EXPECT_TRUE(PaintsBitmap(button, kHover)) << check;
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(3, 3));
        EXPECT_TRUE(PaintsBitmap(button, kPressed)) << check;
        button.SendMessage(WM_LBUTTONUP, 0, At(3, 3));
        button.SendMessage(WM_MOUSELEAVE);
    }
    EXPECT_EQ(button.GetCheck(), 1);  // clicks leave the check state alone
    EXPECT_EQ(parent.Clicks(kId), 2);

    button.SetSelectedBitmaps(0, kSelected);
    button.SetSelected(TRUE);
    EXPECT_TRUE(PaintsBitmap(button, kSelected));
    button.SendMessage(WM_MOUSEMOVE, 0, At(3, 3));
    EXPECT_TRUE(PaintsBitmap(button, kHover));
}

TEST_F(BitButtonTest, WithoutABitmapTheFaceIsTheButtonFaceColour)
{
    CBitButton button;
    Make(button, "");
    EXPECT_EQ(PixelAt(button, 4, 4), GetSysColor(COLOR_BTNFACE));
}

TEST_F(BitButtonTest, TheCaptionTakesTheFontAndColourOfItsStateAndCheckedFontsFallBack)
{
    CFont normal;
    CFont hover;
    CFont pressed;
    normal.CreateFont(11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    hover.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    pressed.CreateFont(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    CBitButton button;
    Make(button, "Fast");
    button.SetBitmaps(kNormal, kHover, kPressed, 0, 0, 0);
    button.SetFonts(&normal, &hover, &pressed, nullptr, nullptr, nullptr);
    button.SetTextColors(RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0), RGB(5, 0, 0), RGB(6, 0, 0));
    button.SetCheck(1);

    DrawRecord caption = PaintedText(button, "Fast");
    EXPECT_EQ(caption.fontHeight, 11);
    EXPECT_EQ(caption.color, RGB(4, 0, 0));
    EXPECT_EQ(caption.flags, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(caption.backMode, TRANSPARENT);
    button.SendMessage(WM_MOUSEMOVE, 0, At(3, 3));
    caption = PaintedText(button, "Fast");
    EXPECT_EQ(caption.fontHeight, 12);
    EXPECT_EQ(caption.color, RGB(5, 0, 0));
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(3, 3));
    caption = PaintedText(button, "Fast");
    EXPECT_EQ(caption.fontHeight, 13);
    EXPECT_EQ(caption.color, RGB(6, 0, 0));
    button.SendMessage(WM_LBUTTONUP, 0, At(3, 3));
}

TEST_F(BitButtonTest, AMultiLineCaptionStartsAtTheInsetAndKeepsItsLineBreaks)
{
    CBitButton button;
    Make(button, "Two\nLines", BS_PUSHBUTTON | BS_LEFT);
    button.SetBitmaps(kNormal, kHover, kPressed, 0, 0, 0);
    DrawRecord caption = PaintedText(button, "Two\nLines");
    EXPECT_EQ(caption.flags, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    button.SetMultiLine(TRUE, 6);
    caption = PaintedText(button, "Two\nLines");
    EXPECT_EQ(caption.flags, DT_LEFT | DT_CENTER | DT_VCENTER);
    EXPECT_EQ(caption.rect.top, 6);
    EXPECT_EQ(caption.lines.size(), 2u);
}

TEST_F(BitButtonTest, ADisabledButtonDrawsItsCaptionWithTheDisabledLookEvenWhenEmpty)
{
    CBitButton button;
    Make(button, "");
    button.SetBitmaps(kNormal, kHover, kPressed, 0, 0, 0);
    button.SetDisabledBitmaps(kSelected, kPressed);
    button.SetDisabledTextColor(RGB(9, 9, 9));
    button.SetDisabledTextFormat(DT_RIGHT);
    button.SetDisabledTextIndent(5);
    button.SetCheck(0);
    button.EnableWindow(FALSE);
    const DrawRecord caption = PaintedText(button, "");
    EXPECT_EQ(caption.kind, DrawKind::FormattedText);
    EXPECT_EQ(caption.flags, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(caption.color, RGB(9, 9, 9));
    EXPECT_EQ(caption.rect.left, 5);
    EXPECT_TRUE(ShowsBitmap(button, kSelected));
}

TEST_F(BitButtonTest, PartnersLightUpWithAnUncheckedButtonOnlyAndAreForgottenWhenItHides)
{
    CBitButton button;
    CBitButton left;
    CBitButton right;
    Make(button, "", BS_PUSHBUTTON, 10, 1);
    Make(left, "", BS_PUSHBUTTON, 80, 2);
    Make(right, "", BS_PUSHBUTTON, 150, 3);
    for (CBitButton* each : {&button, &left, &right})
        each->SetBitmaps(kNormal, kHover, kPressed, 0, 0, 0);
    button.SetPartners(&left, &right);

    button.SendMessage(WM_MOUSEMOVE, 0, At(3, 3));
    EXPECT_TRUE(PaintsBitmap(left, kHover));
    EXPECT_TRUE(PaintsBitmap(right, kHover));
    button.SetCheck(0);  // unchecking puts the partners out
    EXPECT_TRUE(PaintsBitmap(left, kNormal));
    button.SetCheck(1);
    button.SetPartnersHover(TRUE);  // a checked button leaves its partners alone
    EXPECT_TRUE(PaintsBitmap(left, kNormal));

    button.SetCheck(0);
    button.ShowWindow(SW_HIDE);
    button.SetPartnersHover(TRUE);
    EXPECT_TRUE(PaintsBitmap(left, kNormal));
}

TEST_F(BitButtonTest, OnlyPushButtonsBecomeOwnerDrawn)
{
    struct Case {
        DWORD style;
        DWORD type;
    };
    for (const Case& c : {Case{BS_PUSHBUTTON, BS_OWNERDRAW}, Case{BS_AUTORADIOBUTTON, BS_AUTORADIOBUTTON},
                          Case{BS_AUTOCHECKBOX, BS_AUTOCHECKBOX}, Case{BS_OWNERDRAW, BS_OWNERDRAW}}) {
        CBitButton button;
        Make(button, "x", c.style);
        EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, c.type) << c.style;
    }
}

}  // namespace
