// The skin button: its shape, its kinds and check states, its repeat, its
// pushed look while dragged, and its face with and without skins.

#include <gtest/gtest.h>

#include <QWidget>

#include "controls/xSkinButton.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/DcConstants.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowHost.h"
#include "tests/controls/ButtonTestWindows.h"
#include "tests/controls/TestBitmaps.h"

namespace {

constexpr UINT kId = 3001;
constexpr UINT kNormal = 235;
constexpr UINT kDown = 3321;
constexpr UINT kOver = 234;
constexpr UINT kMask = 60001;
// The button is 56 by 22 pixels; the mask's size and the caption rectangles expected below follow
// from this.
const CRect kPlace(10, 10, 66, 32);

class SkinButtonTest : public testing::Test {
protected:
    void SetUp() override { parent.Open(300, 120); }
    // Capture and cursor position belong to the session and not to one button, so they are reset
    // here; otherwise a test that stops halfway could leave the next one with a held mouse or a
    // hovering pointer.
    void TearDown() override
    {
        ReleaseCapture();
        SetCursorPos(0, 0);
    }

    void Make(CxSkinButton& button, DWORD style, const char* caption = "OK", const CRect& place = kPlace,
              UINT id = kId)
    {
        Bind(button, parent, "Button", caption, style, place, id);
    }
    // The pointer rests over the button while it is held, as in a real press.
    void Click(CxSkinButton& button, int x = 5, int y = 5)
    {
        // The messages alone do not move the pointer, so it is placed first, at the same client
        // point that they carry.
        PointerAt(button, x, y);
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
        button.SendMessage(WM_LBUTTONUP, 0, At(x, y));
        // Runs what the click left in the queue, so that callers can count the parent's messages
        // straight after.
        ProcessEvents();
    }
    // Takes client coordinates of the window and converts them, because SetCursorPos expects
    // screen coordinates.
    static void PointerAt(CWnd& window, int x, int y)
    {
        CPoint point(x, y);
        window.ClientToScreen(&point);
        SetCursorPos(point.x, point.y);
    }
    static int Checked(CxSkinButton& button) { return static_cast<int>(button.SendMessage(BM_GETCHECK)); }

    ButtonParent parent;
};

TEST_F(SkinButtonTest, OutsideTheMaskTheClickGoesToTheWindowBeneath)
{
    // Black is the button, white is outside: the left half of the mask.
    const TestBitmap mask(kMask, 56, 22, [](int x, int) { return x < 28 ? RGB(0, 0, 0) : RGB(255, 255, 255); });
    // The mask has to be in place before SetSkin asks for kMask, which is why it is built ahead of
    // the button and lives to the end of the test.
    CxSkinButton button;
    Make(button, BS_PUSHBUTTON);
    button.SetSkin(kNormal, kDown, kOver, 0, 0, kMask, SKIN_DRAW_NORMAL, 0, 0);
    ProcessEvents();
    const auto windowAt = [&](int x, int y) {
        CPoint point(x, y);
        button.ClientToScreen(&point);
        return WindowFromPoint(point);
    };
    // Client x 5 is in the black half (below 28) and belongs to the button; x 40 is in the white
    // half, where the hit test has to find the parent.
    EXPECT_EQ(windowAt(5, 5), button.m_hWnd);
    EXPECT_EQ(windowAt(40, 5), parent.m_hWnd);
}

TEST_F(SkinButtonTest, AMaskOfWhiteOnlyBuildsNoShapeAndTheButtonStaysRectangular)
{
    const TestBitmap mask(kMask, 4, 4, [](int, int) { return RGB(255, 255, 255); });
    CBitmap white;
    ASSERT_TRUE(white.LoadBitmap(kMask));
    CRgn region;
    // With every pixel in the transparent colour there is nothing to put in a region, and the
    // function reports that by returning false.
    EXPECT_FALSE(CxSkinButton::CreateRgnFromBitmap(white, RGB(255, 255, 255), region));

    // A second picture under the same id takes the place of the first for the next LoadBitmap.
    // Here RGB(9, 9, 9) is the transparent colour, so the region holds the five black pixels of
    // the cross and leaves out the four corners.
    const TestBitmap cross(kMask, 3, 3, [](int x, int y) { return x == 1 || y == 1 ? RGB(0, 0, 0) : RGB(9, 9, 9); });
    CBitmap shape;
    ASSERT_TRUE(shape.LoadBitmap(kMask));
    ASSERT_TRUE(CxSkinButton::CreateRgnFromBitmap(shape, RGB(9, 9, 9), region));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(region.PtInRegion(x, y) != FALSE, x == 1 || y == 1) << x << "," << y;
}

TEST_F(SkinButtonTest, AClickTogglesACheckBoxAndChecksARadioAndTheParentHearsOnce)
{
    struct Case {
        DWORD style;
        int afterFirst;
        int afterSecond;
    };
    // The same two clicks tell the kinds apart: a check box goes 1 then 0, a radio stays at 1
    // because a click cannot uncheck it, and a push button stays at 0. The parent's count rises by
    // one per click in each case, whether or not the check state changed.
    for (const Case& c : {Case{BS_AUTOCHECKBOX, 1, 0}, Case{BS_AUTORADIOBUTTON, 1, 1}, Case{BS_PUSHBUTTON, 0, 0}}) {
        CxSkinButton button;
        Make(button, c.style);
        // Drops whatever arrived while the button was made, so that the counts start from zero for
        // each kind.
        parent.received.clear();
        Click(button);
        EXPECT_EQ(Checked(button), c.afterFirst) << c.style;
        EXPECT_EQ(parent.Clicks(kId), 1) << c.style;
        Click(button);
        EXPECT_EQ(Checked(button), c.afterSecond) << c.style;
        EXPECT_EQ(parent.Clicks(kId), 2) << c.style;
        EXPECT_EQ(GetCapture(), nullptr) << "the release lets the mouse go";
        // The next kind is made with the same id in the same place, so this window goes first.
        button.DestroyWindow();
    }
}

TEST_F(SkinButtonTest, TheSpaceBarTogglesACheckBox)
{
    CxSkinButton button;
    Make(button, BS_AUTOCHECKBOX);
    // The key press alone toggles the state; no key release is sent.
    button.SendMessage(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(Checked(button), 1);
    button.SendMessage(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(Checked(button), 0);
}

TEST_F(SkinButtonTest, CheckingOneRadioUnchecksTheOthersOfItsGroup)
{
    CxSkinButton first;
    CxSkinButton second;
    CxSkinButton third;
    CxSkinButton outside;
    // WS_GROUP on the first and on the fourth button sets the bounds: buttons 1 to 3 form one
    // group and button 4 starts another. The creation order matters, since a group runs from one
    // WS_GROUP window to the next.
    Make(first, BS_AUTORADIOBUTTON | WS_GROUP, "1", CRect(10, 40, 60, 60), 1);
    Make(second, BS_AUTORADIOBUTTON, "2", CRect(70, 40, 120, 60), 2);
    Make(third, BS_AUTORADIOBUTTON, "3", CRect(130, 40, 180, 60), 3);
    Make(outside, BS_AUTORADIOBUTTON | WS_GROUP, "4", CRect(190, 40, 240, 60), 4);
    // One button is checked in each group beforehand, so the click on the third has one check to
    // clear and one to leave alone.
    first.SendMessage(BM_SETCHECK, 1);
    outside.SendMessage(BM_SETCHECK, 1);
    ProcessEvents();
    Click(third);
    EXPECT_EQ(Checked(first), 0);
    EXPECT_EQ(Checked(second), 0);
    EXPECT_EQ(Checked(third), 1);
    EXPECT_EQ(Checked(outside), 1);
}

TEST_F(SkinButtonTest, AHeldRepeatButtonPostsItsValueAtEveryTickUntilReleased)
{
    CxSkinButton button;
    Make(button, BS_PUSHBUTTON);
    // The value given here comes back with each repeat message, next to the button's id.
    button.EnableRepeat(7);
    PointerAt(button, 5, 5);
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    // The ticks are sent by hand, so the test does not wait for the clock. Two ticks give two
    // messages; neither the press nor the release adds one.
    button.SendMessage(WM_TIMER, TIMER_SKINBUTTON_REPEAT);
    button.SendMessage(WM_TIMER, TIMER_SKINBUTTON_REPEAT);
    button.SendMessage(WM_LBUTTONUP, 0, At(5, 5));
    // KillTimer returns FALSE when no such timer is running, which makes it a probe for the
    // stopped repeat.
    EXPECT_FALSE(button.KillTimer(TIMER_SKINBUTTON_REPEAT)) << "the release stops the timer";
    ProcessEvents();
    const std::vector<PostedMessage> repeats = {{WM_SKINBUTTON_REPEAT, kId, 7}, {WM_SKINBUTTON_REPEAT, kId, 7}};
    EXPECT_EQ(parent.Received(WM_SKINBUTTON_REPEAT), repeats);
}

TEST_F(SkinButtonTest, DraggingOutOfAHeldButtonReleasesThePushedLookAndComingBackRestoresIt)
{
    CxSkinButton button;
    Make(button, BS_PUSHBUTTON);
    PointerAt(button, 5, 5);
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    EXPECT_EQ(GetCapture(), button.m_hWnd);
    EXPECT_TRUE(button.GetState() & BST_PUSHED);
    // The point lies outside the 56 by 22 client area. The pointer and the message give the same
    // place, so the result is the same whichever of them the button looks at.
    PointerAt(button, 100, 50);
    button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(100, 50));
    EXPECT_FALSE(button.GetState() & BST_PUSHED);
    PointerAt(button, 6, 6);
    // The button is still held, so returning is enough to push it in again without a new press.
    button.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(6, 6));
    EXPECT_TRUE(button.GetState() & BST_PUSHED);
    button.SendMessage(WM_LBUTTONUP, 0, At(6, 6));
}

TEST_F(SkinButtonTest, WithoutSkinsTheFaceIsTheButtonFaceColourAndTheCaptionMovesAndReddensWhenPressed)
{
    CxSkinButton button;
    Make(button, BS_PUSHBUTTON);
    PaintNow(button);
    EXPECT_EQ(PixelAt(button, 3, 3), GetSysColor(COLOR_BTNFACE));
    DrawRecord caption = PaintedText(button, "OK");
    // The caption's rectangle is the client area less 2 pixels at the left and right: 2 to 54 of
    // 56, over the full height of 22. Pressed, the same rectangle moves one pixel right and down,
    // to (3, 1, 55, 23).
    EXPECT_EQ(caption.rect, CRect(2, 0, 54, 22));
    EXPECT_EQ(caption.color, RGB(0, 0, 0));
    EXPECT_EQ(caption.flags, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    PointerAt(button, 5, 5);
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    caption = PaintedText(button, "OK");
    EXPECT_EQ(caption.rect, CRect(3, 1, 55, 23));
    EXPECT_EQ(caption.color, RGB(255, 0, 0));
    button.SendMessage(WM_LBUTTONUP, 0, At(5, 5));
}

TEST_F(SkinButtonTest, SkinsFollowTheStateAndTheDisabledFaceFallsBackToTheNormalOne)
{
    CxSkinButton button;
    Make(button, BS_PUSHBUTTON, "");
    // No skin is given for the disabled state; the last check relies on that to see the normal one
    // used instead.
    button.SetSkin(kNormal, kDown, kOver, 0, 0, 0, SKIN_DRAW_NORMAL, 0, -3);
    EXPECT_TRUE(PaintsBitmap(button, kNormal));
    button.SendMessage(WM_MOUSEMOVE, 0, At(5, 5));
    EXPECT_TRUE(PaintsBitmap(button, kOver));
    // Ends the hover, so that the press that follows starts from the normal look.
    button.SendMessage(WM_MOUSELEAVE);
    PointerAt(button, 5, 5);
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    EXPECT_TRUE(PaintsBitmap(button, kDown));
    button.SendMessage(WM_LBUTTONUP, 0, At(5, 5));
    // The release leads back to the normal skin and not to the hover one, although the pointer
    // still lies over the button.
    EXPECT_TRUE(PaintsBitmap(button, kNormal));
    button.SendMessage(BM_SETCHECK, 1);  // a push button never shows checked
    EXPECT_TRUE(PaintsBitmap(button, kNormal));
    button.EnableWindow(FALSE);
    EXPECT_TRUE(PaintsBitmap(button, kNormal));
}

TEST_F(SkinButtonTest, ADrawModeAboveTwoTilesTheSkin)
{
    CxSkinButton button;
    // Wider than the other buttons, to leave room for a second tile. The largest x read is the
    // skin's width + 50, which has to stay below 120, so this works with a skin less than 70
    // pixels wide.
    Make(button, BS_PUSHBUTTON, "", CRect(10, 10, 130, 32));
    button.SetSkin(kNormal, kDown, kOver, 0, 0, 0, 5, 0, 0);
    PaintNow(button);
    const CSize size = BitmapSize(kNormal);
    // With tiles side by side, a pixel one skin width further right repeats the one it is compared
    // with.
    for (int x : {3, 20, 50})
        EXPECT_EQ(PixelAt(button, size.cx + x, 4), PixelAt(button, x, 4)) << x;
}

TEST_F(SkinButtonTest, TheTooltipShowsTheLatestTextOverTheButton)
{
    CxSkinButton button;
    Make(button, BS_PUSHBUTTON);
    // The text is read from the Qt widget behind the window handle, which is where the tooltip
    // ends up.
    const QWidget* widget = HostFromHandle(button.m_hWnd)->Widget();
    button.SetToolTipColor(RGB(0, 0, 0), RGB(255, 255, 225));  // no tooltip yet: nothing to colour
    EXPECT_TRUE(widget->toolTip().isEmpty());
    button.SetToolTipText("Connect");
    EXPECT_EQ(widget->toolTip(), "Connect");
    button.SetToolTipText("Disconnect");
    EXPECT_EQ(widget->toolTip(), "Disconnect");
}

}  // namespace
