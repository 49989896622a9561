// The controls that sit on the skinned backgrounds: the radio and check
// button answer their colour request with no brush and their own text
// colour; the transparent static lays its text out by its style, over what
// its parent painted.

#include <gtest/gtest.h>

#include "controls/ButtonRadio.h"
#include "controls/TransparentStatic.h"
#include "platform/ui/CDC.h"
#include "platform/ui/DcConstants.h"
#include "tests/controls/ButtonTestWindows.h"

namespace {

class TransparentControlsTest : public testing::Test {
protected:
    void SetUp() override { parent.Open(300, 120); }

    // The parent's colour request for the control, as the control makes it before it paints.
    HBRUSH AskColors(CWnd& control, CDC& dc)
    {
        // The request goes to the parent, with the device context and the control's handle as
        // parameters. The brush is the return value; text colour and background mode are left
        // behind in dc, where the tests read them.
        return reinterpret_cast<HBRUSH>(parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC),
                                                           reinterpret_cast<LPARAM>(control.m_hWnd)));
    }

    ButtonParent parent;
};

TEST_F(TransparentControlsTest, ARadioOrCheckButtonAnswersNoBrushInItsTextColourAndRepaintsOnlyWhenAsked)
{
    for (DWORD style : {BS_AUTORADIOBUTTON, BS_AUTOCHECKBOX}) {
        CButtonRadio button;
        Bind(button, parent, "Button", "USB", style, CRect(10, 10, 100, 30), 1);
        // Clears what creating the button left to repaint, so that an update region found below
        // could come only from SetTextColor.
        PaintNow(parent);
        button.SetTextColor(RGB(200, 30, 30));
        EXPECT_FALSE(button.GetUpdateRect(nullptr)) << "the colour waits for the next repaint";
        // A fresh memory context, so the colour and mode found in it afterwards were put there by
        // the request.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        EXPECT_EQ(AskColors(button, dc), GetStockObject(NULL_BRUSH));
        EXPECT_EQ(dc.GetTextColor(), RGB(200, 30, 30));
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
        EXPECT_EQ(button.GetTextColor(), RGB(200, 30, 30));
        button.DestroyWindow();
    }
}

TEST_F(TransparentControlsTest, TheStaticsStyleGivesItsTextFormat)
{
    struct Case {
        DWORD style;
        UINT format;
    };
    // SS_LEFT is zero, so SS_NOPREFIX alone still counts as left aligned and keeps the word break.
    // The ellipsis styles and SS_CENTERIMAGE drop it, the latter for a single line, which
    // DT_VCENTER needs.
    const Case cases[] = {
        {SS_LEFT, DT_WORDBREAK},
        {SS_RIGHT, DT_RIGHT | DT_WORDBREAK},
        {SS_CENTER, DT_CENTER | DT_WORDBREAK},
        {SS_CENTERIMAGE, DT_VCENTER | DT_SINGLELINE},
        {SS_NOPREFIX, DT_NOPREFIX | DT_WORDBREAK},
        {SS_ENDELLIPSIS, DT_END_ELLIPSIS},
        {SS_PATHELLIPSIS, DT_PATH_ELLIPSIS},
        {SS_WORDELLIPSIS, DT_WORD_ELLIPSIS},
        {SS_LEFTNOWORDWRAP, 0},
        {SS_SIMPLE, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StaticTextFormat(c.style), c.format) << c.style;
}

TEST_F(TransparentControlsTest, TheStaticDrawsOnlyItsTextInItsColourAndANewTextRepaintsTheParentBeneath)
{
    CTransparentStatic label;
    Bind(label, parent, "Static", "Firmware", SS_RIGHT, CRect(20, 40, 120, 60), 1);
    label.SetTextColor(RGB(0, 0, 255));
    const std::vector<DrawRecord> drawn = NextPaint(label);
    // A fill behind the text would be a second record and would cover what the parent painted
    // there.
    ASSERT_EQ(drawn.size(), 1u) << "no background of its own";
    const DrawRecord& text = drawn.front();
    EXPECT_EQ(text.text, "Firmware");
    EXPECT_EQ(text.flags, DT_RIGHT | DT_WORDBREAK);
    EXPECT_EQ(text.color, RGB(0, 0, 255));
    EXPECT_EQ(text.backMode, TRANSPARENT);

    // Brings the parent up to date first, so that the dirty rectangle read below comes from the
    // new text alone.
    PaintNow(parent);
    label.SetWindowText("FW");
    CRect dirty;
    ASSERT_TRUE(parent.GetUpdateRect(&dirty));
    // This is the label's place in the parent's coordinates. The label paints no background, so
    // the old text goes away only if the parent repaints that area.
    EXPECT_EQ(dirty, CRect(20, 40, 120, 60));
    CString now;
    label.GetWindowText(now);
    EXPECT_STREQ(now, "FW");
}

TEST_F(TransparentControlsTest, TheStaticAnswersItsColourRequestWithNoBrush)
{
    CTransparentStatic label;
    Bind(label, parent, "Static", "x", SS_LEFT, CRect(20, 40, 120, 60), 1);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The null brush keeps the area behind the text unfilled, and the transparent mode does the
    // same for the text's own cells.
    EXPECT_EQ(AskColors(label, dc), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
}

}  // namespace
