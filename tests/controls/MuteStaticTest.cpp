// The mute indicator: its two looks, its setters' immediate redraws, the
// language reset and its cursor.

#include <gtest/gtest.h>

#include "controls/ButtonBitmaps.h"
#include "controls/MuteStatic.h"
#include "tests/controls/ButtonTestWindows.h"

namespace {

constexpr UINT kId = 1890;

// The control is bound without SS_NOTIFY and painted once, so each test starts from a drawn window
// and the style found later is the control's own addition.
class MuteStaticTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(200, 100);
        Bind(mute, parent, "Static", "", 0, CRect(10, 10, 70, 30), kId);
        PaintNow(mute);
    }

    // What the window shows now, without painting anything pending.
    COLORREF Background() { return PixelAt(mute, 1, 1); }

    ButtonParent parent;
    CMuteStatic mute;
};

}  // namespace

TEST_F(MuteStaticTest, EachStatePaintsItsTextColourAndBackground)
{
    struct Case {
        int state;
        const char* text;
        COLORREF textColor;
        COLORREF back;
    };
    for (const Case& c : {Case{1, "On", RGB(255, 255, 255), RGB(100, 105, 109)},
                          Case{0, "OFF", RGB(255, 0, 0), RGB(200, 201, 205)}}) {
        mute.SetState(c.state);
        // The pixel is read before PaintedText, which paints the window itself and would hide a
        // setter that had not redrawn.
        EXPECT_EQ(Background(), c.back) << c.text;  // drawn at once
        const DrawRecord text = PaintedText(mute, c.text);
        EXPECT_EQ(text.kind, DrawKind::FormattedText) << c.text;
        EXPECT_EQ(text.color, c.textColor) << c.text;
        EXPECT_EQ(text.fontFace, CString("Arial")) << c.text;
    }
}

TEST_F(MuteStaticTest, TheSettersRedrawAtOnce)
{
    mute.SetBackColors(RGB(1, 2, 3), RGB(4, 5, 6));
    // The first colour of the pair belongs to the on state, which is the one the control starts
    // in.
    EXPECT_EQ(Background(), RGB(1, 2, 3));
    mute.SetTexts("Ein", "Aus");
    mute.SetTextColors(RGB(7, 8, 9), RGB(10, 11, 12));
    mute.SetState(0);
    EXPECT_EQ(Background(), RGB(4, 5, 6));
    EXPECT_EQ(PaintedText(mute, "Aus").color, RGB(10, 11, 12));
    // A height of 24 arrives as -24: in GDI a negative height measures the characters, a positive
    // one the whole cell.
    mute.SetFontSpec(24, 400);
    EXPECT_EQ(PaintedText(mute, "Aus").fontHeight, -24);
}

TEST_F(MuteStaticTest, TheLanguageBringsBackTheTextsAtTheNextPaint)
{
    mute.SetTexts("Ein", "Aus");
    CDrawingLog log;
    SetWindowDrawingLog(mute.m_hWnd, &log);
    mute.SetLanguage(1);
    // Any repaint that SetLanguage had asked for would run here and leave records in the log.
    ProcessEvents();
    // Detached before the next paint, so the log holds just what the language change caused.
    SetWindowDrawingLog(mute.m_hWnd, nullptr);
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(PaintedText(mute, "On").kind, DrawKind::FormattedText);
}

TEST_F(MuteStaticTest, TheControlTakesClicksAndShowsTheProgramsPointer)
{
    EXPECT_TRUE(mute.GetStyle() & SS_NOTIFY);
    HCURSOR pointer = nullptr;
    LoadHandCursor(pointer);
    // The message is sent by hand with a client-area hit; a true result means that the control has
    // set the cursor itself.
    EXPECT_TRUE(mute.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(mute.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), pointer);
}
