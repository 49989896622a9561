// The XP button's faces in every state, its clicks, its repeat and its cursor.

#include <gtest/gtest.h>

#include "controls/ButtonBitmaps.h"
#include "controls/FontStatic.h"
#include "controls/XPButton.h"
#include "platform/ui/ButtonMessages.h"
#include "tests/controls/ButtonTestWindows.h"

namespace {

// Drives one owner-drawn button with mouse, timer and cursor messages and compares what it paints
// with known bitmaps. SetUp opens the parent before the button is bound to it, and every test gets
// a fresh pair. Hover, Press and Release go through SendMessage, so a face or a counter can be
// read as soon as they return. What the parent has received is read after ProcessEvents, once
// posted messages are delivered.
constexpr UINT kId = 8910;
// Six faces that all differ: lit mute faces, a polarity face, the file buttons' pressed faces.
constexpr UINT kCheckedNormal = 235;
constexpr UINT kCheckedHover = 234;
constexpr UINT kCheckedPressed = 3360;
constexpr UINT kUncheckedNormal = 236;
constexpr UINT kUncheckedHover = 3321;
constexpr UINT kUncheckedPressed = 3363;

class XPButtonTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(200, 100);
        Bind(button, parent, "Button", "CH1", BS_OWNERDRAW, CRect(10, 10, 40, 30), kId);
    }

    void Hover() { button.SendMessage(WM_MOUSEMOVE, 0, At(3, 3)); }
    void Press() { button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(3, 3)); }
    void Release() { button.SendMessage(WM_LBUTTONUP, 0, At(3, 3)); }
    bool Shows(UINT id) { return PaintsBitmap(button, id); }

    ButtonParent parent;
    CXPButton button;
};

TEST_F(XPButtonTest, EachCheckStateShowsItsNormalHoverAndPressedFaceAndLeavingRepaintsTheNormalOne)
{
    button.SetBitmaps(kCheckedNormal, kCheckedHover, kCheckedPressed, kUncheckedNormal, kUncheckedHover,
                      kUncheckedPressed);
    struct Case {
        int check;
        UINT normal;
        UINT hover;
        UINT pressed;
    };
    for (const Case& c : {Case{1, kCheckedNormal, kCheckedHover, kCheckedPressed},
                          Case{0, kUncheckedNormal, kUncheckedHover, kUncheckedPressed}}) {
        button.SetCheck(c.check);
        EXPECT_TRUE(ShowsBitmap(button, c.normal)) << c.check;  // drawn at once
        Hover();
        EXPECT_TRUE(Shows(c.hover)) << c.check;
        Press();
        EXPECT_TRUE(Shows(c.pressed)) << c.check;
        Release();
        // No real pointer leaves the button, so the leave is sent by hand. The next pass relies on
        // it too: after SetCheck(0) it expects the normal face, which a hover still in force would
        // replace.
        button.SendMessage(WM_MOUSELEAVE);
        EXPECT_FALSE(button.IsHover());
        EXPECT_TRUE(Shows(c.normal)) << c.check;
    }
}

TEST_F(XPButtonTest, TheButtonTakesItsBitmapsSize)
{
    // The zeros mean no bitmap, so the new client size can only come from the checked normal face,
    // not from the 30 by 20 rectangle given in SetUp.
    button.SetBitmaps(kCheckedPressed, 0, 0, 0, 0, 0);
    PaintNow(button);
    CRect client;
    button.GetClientRect(&client);
    EXPECT_EQ(client.Size(), BitmapSize(kCheckedPressed));
}

TEST_F(XPButtonTest, AMissingFaceLeavesTheLastPictureAndTheAlternateAndDisabledLooksTakeOver)
{
    button.SetBitmaps(kCheckedNormal, kCheckedHover, kCheckedPressed, 0, 0, 0);
    PaintNow(button);
    button.SetCheck(0);  // no unchecked ids: nothing new is drawn
    EXPECT_TRUE(Shows(kCheckedNormal));

    // The pair is ordered checked, unchecked. The check is 0 since the step above, so the second
    // id is expected, although the unchecked normal face has no bitmap.
    button.SetAltBitmaps(kCheckedPressed, kUncheckedHover);
    button.SetAltLook(TRUE);
    EXPECT_TRUE(ShowsBitmap(button, kUncheckedHover));
    Hover();
    Press();
    EXPECT_TRUE(Shows(kUncheckedHover));  // one alternate face serves every mouse state
    Release();

    button.SetDisabledBitmaps(kCheckedHover, kUncheckedPressed);
    // The alternate look is still on, so this also shows that the disabled look wins over it.
    // Check 0 again picks the second id of the pair.
    button.SetDisabledLook(TRUE);
    EXPECT_TRUE(Shows(kUncheckedPressed));
    EXPECT_FALSE(button.IsWindowEnabled());
    button.SetDisabledLook(FALSE);
    EXPECT_TRUE(button.IsWindowEnabled());
}

TEST_F(XPButtonTest, AClickNotifiesTheParentOnceAndLeavesTheCheckStateToTheOwner)
{
    button.SetBitmaps(kCheckedNormal, kCheckedHover, kCheckedPressed, kUncheckedNormal, kUncheckedHover,
                      kUncheckedPressed);
    button.SetCheck(0);
    Hover();
    Press();
    Release();
    ProcessEvents();
    EXPECT_EQ(parent.Clicks(kId), 1);
    EXPECT_EQ(button.GetCheck(), 0);
}

TEST_F(XPButtonTest, AHeldRepeatButtonPostsACountPerTickAndTheReleaseEndsIt)
{
    button.SetBitmaps(kCheckedNormal, kCheckedHover, kCheckedPressed, 0, 0, 0);
    button.EnableAutoRepeat(TRUE);
    Hover();
    Press();
    // The ticks are sent by hand, so the count does not depend on how fast the test runs.
    for (int tick = 0; tick < 3; ++tick)
        button.SendMessage(WM_TIMER, TIMER_XPBUTTON_REPEAT);
    EXPECT_EQ(button.GetRepeatCount(), 3);
    Release();
    EXPECT_EQ(button.GetRepeatCount(), 0);
    ProcessEvents();
    // Each message carries the count at its own tick, so the values stay 1, 2, 3 although the
    // release has already set the counter back to 0.
    const std::vector<PostedMessage> repeats = {
        {WM_XPBUTTON_REPEAT, kId, 1}, {WM_XPBUTTON_REPEAT, kId, 2}, {WM_XPBUTTON_REPEAT, kId, 3}};
    EXPECT_EQ(parent.Received(WM_XPBUTTON_REPEAT), repeats);
    EXPECT_EQ(parent.Clicks(kId), 1);
}

TEST_F(XPButtonTest, WithoutAutoRepeatAPressStartsNoTimer)
{
    button.SetBitmaps(kCheckedNormal, kCheckedHover, kCheckedPressed, 0, 0, 0);
    Press();
    // KillTimer returns nonzero only if the timer existed, so it serves as the probe. In the
    // second half it also removes the timer it finds.
    EXPECT_FALSE(button.KillTimer(TIMER_XPBUTTON_REPEAT));
    Release();
    button.EnableAutoRepeat(TRUE);
    Press();
    EXPECT_TRUE(button.KillTimer(TIMER_XPBUTTON_REPEAT));
    Release();
}

TEST_F(XPButtonTest, APaintWithACaptionAsksTheLinkedLabelToRepaintItsPartOfTheParent)
{
    CFontStatic label;
    Bind(label, parent, "Static", "0.0ms", SS_LEFT, CRect(60, 10, 120, 30), 8960);
    button.SetLinkedLabel(&label);
    for (const char* caption : {"CH1", ""}) {
        button.SetWindowText(caption);
        // Painting the parent first empties its update region, so what GetUpdateRect finds below
        // was added by the SetBitmaps call.
        PaintNow(parent);
        button.SetBitmaps(kCheckedNormal, kCheckedHover, kCheckedPressed, 0, 0, 0);
        CRect dirty;
        EXPECT_EQ(parent.GetUpdateRect(&dirty) != FALSE, *caption != '\0') << caption;
        if (*caption) {
            EXPECT_EQ(dirty, CRect(60, 10, 120, 30));
        }
    }
}

TEST_F(XPButtonTest, TheCursorIsTheProgramsHandUnlessTurnedOff)
{
    HCURSOR hand = nullptr;
    LoadHandCursor(hand);
    ASSERT_NE(hand, nullptr);
    // If the two cursors were equal, the checks below could not tell the hand setting on from off.
    EXPECT_NE(hand, LoadCursor(nullptr, IDC_ARROW));
    const LPARAM overClient = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    EXPECT_TRUE(button.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(button.m_hWnd), overClient));
    EXPECT_EQ(GetCursor(), hand);
    button.SetHandCursor(FALSE);
    button.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(button.m_hWnd), overClient);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

}  // namespace
