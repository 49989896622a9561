// The fader's value and table modes, its input handling driven by messages,
// and its painted picture.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/BitmapSlider.h"
#include "platform/ui/CDC.h"
#include "platform/ui/VirtualKeys.h"
#include "res/WindowStyles.h"
#include "tests/controls/ControlTestWindows.h"

namespace {

constexpr UINT kSliderId = 8650;
// The channel-gain fader's skins: track (filled and empty) and thumb.
constexpr UINT kFilledTrack = 281;
constexpr UINT kEmptyTrack = 283;
constexpr UINT kThumb = 280;
constexpr int kThumbLeft = 21;
constexpr int kThumbHalf = 9;  // the thumb is 18 high
constexpr int kSpan = 160 - 18;

TEST(BitmapSliderValue, TheValueIsTheInvertedPositionClampedToTheRangeExceptForTheReversePosition)
{
    struct Case {
        const char* what;
        std::function<void(CBitmapSlider&)> act;
        int position;
        int value;
    };
    const std::vector<Case> cases = {
        {"SetValue(30)", [](CBitmapSlider& s) { s.SetValue(30); }, 70, 30},
        {"SetValue(150)", [](CBitmapSlider& s) { s.SetValue(150); }, 0, 100},
        {"SetValue(-20)", [](CBitmapSlider& s) { s.SetValue(-20); }, 100, 0},
        {"SetReversePos(150)", [](CBitmapSlider& s) { s.SetReversePos(150); }, -50, 150},
        {"SetPos(130)", [](CBitmapSlider& s) { s.SetPos(130); }, 100, 0},
    };
    for (const Case& c : cases) {
        CBitmapSlider slider;
        slider.SetRange(0, 100);
        c.act(slider);
        EXPECT_EQ(slider.GetPos(), c.position) << c.what;
        EXPECT_EQ(slider.GetValue(), c.value) << c.what;
    }
}

TEST(BitmapSliderValue, TableModesMapFrequenciesToPositionsAndBack)
{
    struct Case {
        int mode;
        int maximum;
        int frequency;
        int position;
        int readBack;
    };
    const std::vector<Case> cases = {
        {SLIDER_TABLE_HIGH, 48, 5000, 48, 5000},
        {SLIDER_TABLE_HIGH, 48, 20000, 0, 20000},
        {SLIDER_TABLE_WHOLE, 136, 1000, 0, 1000},
        {SLIDER_TABLE_WHOLE, 240, 20000, 0, 20000},
    };
    for (const Case& c : cases) {
        CBitmapSlider slider;
        slider.SetValueTable(c.mode);
        slider.SetRange(0, c.maximum);
        IFilterSlider& asFilterSees = slider;
        asFilterSees.SetTableValue(c.frequency);
        EXPECT_EQ(slider.GetPos(), c.position) << c.frequency;
        EXPECT_EQ(slider.GetTableValue(), c.readBack) << c.frequency;
    }
}

TEST(BitmapSliderValue, TheWholeTableFadersBottomReadsAsTheSecondEntry)
{
    CBitmapSlider slider;
    slider.SetValueTable(SLIDER_TABLE_WHOLE);
    slider.SetRange(0, 136);
    slider.SetPos(136);
    EXPECT_EQ(slider.GetTableValue(), 20);
    EXPECT_EQ(slider.GetPos(), 135);
}

TEST(BitmapSliderValue, ATableReadOutsideTheTableStopsAtItsEnds)
{
    CBitmapSlider whole;
    whole.SetValueTable(SLIDER_TABLE_WHOLE);
    whole.SetRange(0, 400);
    whole.SetPos(0);  // index 400, past the last entry
    EXPECT_EQ(whole.GetTableValue(), 20000);

    CBitmapSlider high;
    high.SetValueTable(SLIDER_TABLE_HIGH);
    high.SetRange(0, 48);
    high.SetReversePos(-300);  // position 348: index 48 - 348 + 192 < 0
    EXPECT_EQ(high.GetTableValue(), 19);
}

class SliderOnWindow : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(200, 220);
        ASSERT_TRUE(slider.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 10, 60, 60), &parent, kSliderId));
        ASSERT_TRUE(slider.SetChannelBitmaps(kFilledTrack, kEmptyTrack, FALSE));
        ASSERT_TRUE(slider.SetThumbBitmaps(kThumb, 0, TRUE));
        slider.SetRange(0, 100);
        slider.SetMargins(kThumbLeft, 0, 1, 0);
        slider.SetPos(50);
        slider.SetFocus();
        ProcessEvents();
        parent.received.clear();
    }

    void Send(UINT message, WPARAM wParam, LPARAM lParam = 0)
    {
        slider.SendMessage(message, wParam, lParam);
        ProcessEvents();
    }

    static int PixelOf(int position) { return kThumbHalf + kSpan * position / 100; }

    PostedMessage Moved(int position) const { return {WM_SLIDER_MOVED, kSliderId, position}; }
    PostedMessage Moving(int position) const { return {WM_SLIDER_MOVING, kSliderId, position}; }

    RecordingParent parent;
    CBitmapSlider slider;
};

TEST_F(SliderOnWindow, TheChannelBitmapSizesTheWindow)
{
    CRect client;
    slider.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 46, 160));
}

TEST_F(SliderOnWindow, APressBesideTheThumbStepsOneUnitTowardThePointerAndDoesNotDrag)
{
    struct Case {
        int y;
        int position;
    };
    for (const Case c : {Case{PixelOf(50) + kThumbHalf + 5, 51}, Case{PixelOf(50) - kThumbHalf - 20, 49}}) {
        slider.SetPos(50);
        parent.received.clear();
        Send(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(30, c.y));
        EXPECT_EQ(slider.GetPos(), c.position) << c.y;
        EXPECT_EQ(CWnd::GetCapture(), &slider);
        Send(WM_MOUSEMOVE, MK_LBUTTON, PointToLParam(30, 150));
        EXPECT_EQ(slider.GetPos(), c.position) << "a step is no drag";
        Send(WM_TIMER, TIMER_SLIDER_NOTIFY);
        Send(WM_TIMER, TIMER_SLIDER_NOTIFY);
        EXPECT_EQ(parent.received, std::vector<PostedMessage>{Moving(c.position)});
        Send(WM_LBUTTONUP, 0, PointToLParam(30, 150));
        EXPECT_EQ(parent.received, (std::vector<PostedMessage>{Moving(c.position), Moved(c.position)}));
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

TEST_F(SliderOnWindow, APressOnTheThumbGrabsItAndTheDragFollowsThePointer)
{
    const int grab = PixelOf(50) + 4;
    Send(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(30, grab));
    EXPECT_EQ(slider.GetPos(), 50);
    // The thumb centre to pixel 115: (115 - 9) / 142 of the range, truncated.
    Send(WM_MOUSEMOVE, MK_LBUTTON, PointToLParam(30, 115 + 4));
    EXPECT_EQ(slider.GetPos(), 74);
    Send(WM_TIMER, TIMER_SLIDER_NOTIFY);
    Send(WM_MOUSEMOVE, MK_LBUTTON, PointToLParam(30, 500));
    EXPECT_EQ(slider.GetPos(), 100);
    Send(WM_LBUTTONUP, 0, PointToLParam(30, 500));
    EXPECT_EQ(parent.received, (std::vector<PostedMessage>{Moving(74), Moved(100)}));
}

TEST_F(SliderOnWindow, AReleaseWithoutAMovePostsTheEndOfTheChangeAnyway)
{
    Send(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(30, PixelOf(50)));
    Send(WM_TIMER, TIMER_SLIDER_NOTIFY);
    Send(WM_LBUTTONUP, 0, PointToLParam(30, PixelOf(50)));
    EXPECT_EQ(parent.received, std::vector<PostedMessage>{Moved(50)});
}

TEST_F(SliderOnWindow, KeysMoveThePositionAndEachHandledKeyPostsTheEndOfTheChange)
{
    struct Case {
        UINT key;
        int from;
        int to;
        bool handled;
    };
    const std::vector<Case> cases = {
        {VK_NEXT, 90, 100, true}, {VK_PRIOR, 10, 0, true}, {VK_PRIOR, 50, 30, true}, {VK_END, 40, 100, true},
        {VK_HOME, 40, 0, true},   {VK_UP, 40, 39, true},   {VK_LEFT, 40, 39, true},  {VK_DOWN, 40, 41, true},
        {VK_RIGHT, 40, 41, true}, {VK_DOWN, 100, 100, true}, {'A', 40, 40, false},
    };
    for (const Case& c : cases) {
        slider.SetPos(c.from);
        parent.received.clear();
        Send(WM_KEYDOWN, c.key, 1);
        EXPECT_EQ(slider.GetPos(), c.to) << c.key << " from " << c.from;
        const std::vector<PostedMessage> expected =
            c.handled ? std::vector<PostedMessage>{Moved(c.to)} : std::vector<PostedMessage>{};
        EXPECT_EQ(parent.received, expected) << c.key << " from " << c.from;
    }
}

TEST_F(SliderOnWindow, OnlyAWholeWheelNotchMovesButEveryWheelMessagePostsTheEndOfTheChange)
{
    struct Case {
        short delta;
        int to;
    };
    for (const Case c : {Case{240, 50}, Case{-120, 51}, Case{120, 49}, Case{60, 50}}) {
        slider.SetPos(50);
        parent.received.clear();
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(c.delta)), PointToLParam(130, 130));
        EXPECT_EQ(slider.GetPos(), c.to) << c.delta;
        EXPECT_EQ(parent.received, std::vector<PostedMessage>{Moved(c.to)}) << c.delta;
    }
}

TEST_F(SliderOnWindow, TheSliderWantsTheArrowKeys)
{
    EXPECT_EQ(slider.SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS));
}

TEST_F(SliderOnWindow, AskedToTakeTheFocusItTakesItAndTellsItsPosition)
{
    CWnd other;
    ASSERT_TRUE(other.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(100, 10, 150, 60), &parent, 9000));
    other.SetFocus();
    ProcessEvents();
    ASSERT_EQ(CWnd::GetFocus(), &other);
    parent.received.clear();
    Send(WM_SLIDER_TAKEFOCUS, 0);
    EXPECT_EQ(CWnd::GetFocus(), &slider);
    EXPECT_EQ(parent.received, std::vector<PostedMessage>{Moving(50)});
}

TEST_F(SliderOnWindow, ADisabledSliderIgnoresTheMouseAndKeysButNotTheWheel)
{
    slider.Enable(FALSE);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(30, 150));
    Send(WM_LBUTTONUP, 0, PointToLParam(30, 150));
    Send(WM_KEYDOWN, VK_HOME, 1);
    EXPECT_EQ(slider.GetPos(), 50);
    EXPECT_TRUE(parent.received.empty());
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(slider.GetPos(), 51);
}

// The colour of a bitmap's pixel.
class BitmapPixels {
public:
    explicit BitmapPixels(UINT id)
    {
        m_bitmap.LoadBitmap(id);
        m_dc.CreateCompatibleDC(nullptr);
        m_dc.SelectObject(&m_bitmap);
    }
    COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }

private:
    CBitmap m_bitmap;
    CDC m_dc;
};

TEST_F(SliderOnWindow, ThePictureShowsBothTracksAndTheThumbTransparentWhereverItHasItsCornerColour)
{
    const BitmapPixels filled(kFilledTrack), empty(kEmptyTrack), thumb(kThumb);
    const COLORREF key = thumb.At(0, 0);
    slider.SetPos(50);
    PaintNow(slider);

    const int center = PixelOf(50);
    const CRect thumbRect(kThumbLeft, center - kThumbHalf, kThumbLeft + 24, center + kThumbHalf);
    int keyed = 0, opaque = 0, wrong = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 46; ++x) {
            COLORREF expected = y >= center ? filled.At(x, y) : empty.At(x, y);
            if (thumbRect.PtInRect(CPoint(x, y))) {
                const COLORREF face = thumb.At(x - thumbRect.left, y - thumbRect.top);
                (face == key ? keyed : opaque)++;
                if (face != key)
                    expected = face;
            }
            if (PixelAt(slider, x, y) != expected && wrong++ == 0)
                ADD_FAILURE() << "first wrong pixel at " << x << "," << y;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(keyed, 0) << "the thumb has transparent corners";
    EXPECT_GT(opaque, 0);
}

TEST(BitmapSliderPicture, OverASeeThroughChannelTheThumbLeavesNoTraceWhereItWas)
{
    RecordingParent parent;
    parent.Open(200, 200);
    CBitmapSlider moved, placed;
    for (CBitmapSlider* slider : {&moved, &placed}) {
        ASSERT_TRUE(slider->Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 46, 160), &parent, kSliderId));
        ASSERT_TRUE(slider->SetChannelBitmaps(kFilledTrack, 0, TRUE));
        ASSERT_TRUE(slider->SetThumbBitmaps(kThumb, 0, TRUE));
        slider->SetRange(0, 100);
        slider->SetMargins(kThumbLeft, 0, 1, 0);
    }
    moved.SetPos(50);
    PaintNow(moved);
    moved.SetPos(20);
    PaintNow(moved);
    placed.SetPos(20);
    PaintNow(placed);
    EXPECT_TRUE(PictureOf(moved) == PictureOf(placed));
}

TEST(BitmapSliderPicture, AFocusedSeeThroughSliderShowsTheSamePictureAtEveryPaint)
{
    RecordingParent parent;
    parent.Open(200, 200);
    CBitmapSlider slider;
    ASSERT_TRUE(slider.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 46, 160), &parent, kSliderId));
    ASSERT_TRUE(slider.SetChannelBitmaps(kFilledTrack, 0, TRUE));
    ASSERT_TRUE(slider.SetThumbBitmaps(kThumb, 0, TRUE));
    slider.SetFocus();
    ProcessEvents();
    slider.Invalidate();
    PaintNow(slider);
    const std::vector<COLORREF> first = PictureOf(slider);
    slider.Invalidate();
    PaintNow(slider);
    EXPECT_TRUE(PictureOf(slider) == first);
}

}  // namespace
