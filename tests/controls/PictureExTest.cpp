// The picture control: still pictures stretched into the paint rectangle,
// an animation played at its frames' delays on its own thread and stopped
// at once, and broken files that leave the control empty.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "controls/PictureEx.h"
#include "platform/ui/SysColors.h"
#include "tests/controls/ButtonTestWindows.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// The frames name their colour by its index in this table, so the order has to match kRed, kGreen
// and kBlue: 1, 2 and 3.
const GifRgb kColors[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
constexpr UINT kId = 2300;

// Red over the canvas for 2 hundredths (shown as 100 ms), green over the
// top-left quarter for 10, blue over the bottom-right quarter for 50.
std::vector<std::uint8_t> Animation()
{
    // A frame gives its left, top, width and height, then the colour index and the delay in
    // hundredths of a second.
    return MakeGif(8, 8, kColors, {{0, 0, 8, 8, 1, 2, 0}, {0, 0, 4, 4, 2, 10, 0}, {4, 4, 4, 4, 3, 50, 0}});
}

long Milliseconds(Clock::duration span)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
}

// Holds a picture control on a parent window and a folder for the files under test. The helpers
// write a file, load it and look at the painted pixels, so the tests judge what is visible and not
// just what the control reports.
class PictureExTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(300, 200);
        Bind(picture, parent, "Static", "", 0, CRect(10, 10, 110, 60), kId);
    }

    CString Write(const char* name, const std::vector<std::uint8_t>& bytes)
    {
        folder.WriteText(name, std::string(bytes.begin(), bytes.end()));
        return folder.Path(name);
    }

    void LoadAnimation()
    {
        // A failed ASSERT leaves this helper alone, not the test that called it, so the caller
        // carries on with its next line.
        ASSERT_TRUE(picture.Load(Write("anim.gif", Animation())));
        // The paint rectangle matches the 8 by 8 canvas, so the pixels probed below are not moved
        // by stretching.
        const CRect paint(0, 0, 8, 8);
        picture.SetPaintRect(&paint);
    }

    // The frame the window shows after painting what is pending: 0, 1, 2, or -1.
    int ShownFrame()
    {
        ProcessEvents();
        PaintNow(picture);
        // One pixel from each changing quarter tells the frames apart: the green frame changes the
        // first, the blue frame the second, and what the earlier frames painted stays.
        const COLORREF topLeft = PixelAt(picture, 1, 1);
        const COLORREF bottomRight = PixelAt(picture, 6, 6);
        if (topLeft == kRed && bottomRight == kRed)
            return 0;
        if (topLeft == kGreen && bottomRight == kRed)
            return 1;
        if (topLeft == kGreen && bottomRight == kBlue)
            return 2;
        // Another mix of colours, such as a window not painted yet, is no frame; callers have to
        // skip it.
        return -1;
    }

    // Looks for a picture being copied in the next paint, whatever else that paint draws.
    bool PaintsPicture()
    {
        for (const DrawRecord& record : NextPaint(picture))
            if (record.kind == DrawKind::Blit)
                return true;
        return false;
    }

    // Members are destroyed in reverse order: the control goes before its parent, and the folder
    // with the files goes last.
    TempFolder folder;
    ButtonParent parent;
    CPictureEx picture;
};

}  // namespace

TEST_F(PictureExTest, AStillPictureIsStretchedIntoThePaintRectangleAndTheWindowTakesItsSize)
{
    ASSERT_TRUE(picture.Load(Write("blue.bmp", MakeBmp(16, 8, kBlue))));
    EXPECT_FALSE(picture.IsGIF());
    EXPECT_EQ(picture.GetPictureSize().cx, 16);
    EXPECT_EQ(picture.GetPictureSize().cy, 8);
    EXPECT_EQ(picture.GetBackground(), GetSysColor(COLOR_BTNFACE));
    CRect client;
    picture.GetClientRect(&client);
    // The control was made 100 by 50; loading shrinks it to the size of the picture.
    EXPECT_EQ(client.Size(), CSize(16, 8));

    const CRect paint(0, 0, 8, 4);
    picture.SetPaintRect(&paint);
    EXPECT_TRUE(picture.Draw());
    const std::vector<DrawRecord> drawn = NextPaint(picture);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, DrawKind::Blit);
    EXPECT_EQ(drawn[0].rect, paint);
    // The last pixel inside the paint rectangle, which shows that the 16 by 8 picture fills all of
    // it.
    EXPECT_EQ(PixelAt(picture, 7, 3), kBlue);
}

TEST_F(PictureExTest, AGifWithOneImageIsAStillPictureOfItsScreenSize)
{
    // The image covers 3 by 3 pixels from (2, 2) on a screen of 10 by 6. The size reported is that
    // of the screen, and the pixel at (3, 3) lies inside the image.
    ASSERT_TRUE(picture.Load(Write("one.gif", MakeGif(10, 6, kColors, {{2, 2, 3, 3, 3, 0, 0}}))));
    EXPECT_TRUE(picture.IsGIF());
    EXPECT_FALSE(picture.IsAnimated());
    // Frames are counted for animations alone, so a single image gives 0 and not 1.
    EXPECT_EQ(picture.FrameCount(), 0);
    EXPECT_EQ(picture.GetPictureSize().cx, 10);
    EXPECT_EQ(picture.GetPictureSize().cy, 6);
    const CRect paint(0, 0, 10, 6);
    picture.SetPaintRect(&paint);
    EXPECT_TRUE(picture.Draw());
    EXPECT_FALSE(picture.IsAnimating());
    PaintNow(picture);
    EXPECT_EQ(PixelAt(picture, 3, 3), kBlue);
}

TEST_F(PictureExTest, NothingIsDrawnBeforeALoad)
{
    // False means here that there is nothing to draw; a running animation returns false as well.
    EXPECT_FALSE(picture.Draw());
    EXPECT_FALSE(PaintsPicture());
}

// The page that holds the control calls Draw on each of its paints; that
// must leave the running animation alone. The first sighting starts the
// watch at some moment of its frame; each later change is timed.
TEST_F(PictureExTest, TheAnimationShowsEachFrameForItsDelayInTurn)
{
    LoadAnimation();
    EXPECT_TRUE(picture.IsAnimated());
    EXPECT_EQ(picture.FrameCount(), 3);
    ShownFrame();  // the first paint of the window is the slowest
    // False because the animation paints from its own thread; the line below shows that it is
    // still running.
    EXPECT_FALSE(picture.Draw());
    EXPECT_TRUE(picture.IsAnimating());

    struct Sight {
        int frame;
        Clock::time_point at;
    };
    std::vector<Sight> changes;
    // One round takes about 700 ms, so six changes normally need under five seconds. The deadline
    // keeps a stuck animation from hanging the test.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(6);
    while (changes.size() < 6 && Clock::now() < deadline) {
        picture.Draw();
        const int frame = ShownFrame();
        // Records a frame when it differs from the last one seen and ignores mixed pictures, so
        // polling the same frame many times adds one entry.
        if (frame >= 0 && (changes.empty() || changes.back().frame != frame))
            changes.push_back({frame, Clock::now()});
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(changes.size(), 6u);
    // The first frame's 2 hundredths count as 100 ms, the others are shown for the time they name.
    const long delayMs[] = {100, 100, 500};
    // The first sighting may fall in the middle of its frame, so timing starts with the second
    // entry.
    for (size_t i = 1; i < changes.size(); ++i) {
        const int frame = changes[i].frame;
        EXPECT_EQ(frame, (changes[i - 1].frame + 1) % 3) << i;
        // The last entry has no later change to measure against; just its order is checked.
        if (i + 1 < changes.size()) {
            const long shown = Milliseconds(changes[i + 1].at - changes[i].at);
            // The lower bound leaves room for the 2 ms polling and for late painting of the
            // previous change. The upper bound is wide, since a busy machine can delay a paint but
            // should not shorten a frame.
            EXPECT_GE(shown, delayMs[frame] - 40) << "frame " << frame;
            EXPECT_LE(shown, delayMs[frame] + 400) << "frame " << frame;
        }
    }
}

TEST_F(PictureExTest, AnAnimationStopsAtOnceHoweverItIsStoppedAndAgainAfterEachStart)
{
    // Twenty-four rounds run each of the four ways of stopping six times, so a start after every
    // kind of stop is covered too.
    for (int round = 0; round < 24; ++round) {
        // Destroying the window in the fourth way leaves no handle, so the next round has to bind
        // the control again.
        if (!picture.m_hWnd)
            Bind(picture, parent, "Static", "", 0, CRect(10, 10, 110, 60), kId);
        LoadAnimation();
        picture.Draw();
        // The remainder also chooses the way of stopping, so each way has its own wait: Unload
        // comes at once, DestroyWindow after 120 ms, when the first frame's 100 ms are over.
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 4 * 40));
        ProcessEvents();
        const Clock::time_point start = Clock::now();
        switch (round % 4) {
        case 0: picture.Unload(); break;
        case 1: picture.StopAnimation(); break;
        // Loads without a Draw, and it is Draw that starts playing, so the control is not
        // animating afterwards.
        case 2: LoadAnimation(); break;  // a new load stops the one playing
        case 3: picture.DestroyWindow(); break;
        }
        // The limit is well below one full round of the animation, so a stop that waited for the
        // round to end would fail.
        EXPECT_LT(Milliseconds(Clock::now() - start), 300) << round;
        EXPECT_FALSE(picture.IsAnimating()) << round;
        ProcessEvents();
    }
}

TEST_F(PictureExTest, ABrokenOrTruncatedFileLeavesTheControlEmpty)
{
    const std::vector<std::uint8_t> gif = Animation();
    const std::vector<std::uint8_t> bmp = MakeBmp(8, 8, kBlue);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The cuts fall in different stages of reading. A GIF header with its screen description takes
    // 13 bytes, so 8 end inside it, and 30 bytes end inside the 54 of the usual BMP headers.
    const Case cases[] = {
        {"gif cut in its last frame", std::vector<std::uint8_t>(gif.begin(), gif.end() - 6)},
        {"gif cut in its first frame", std::vector<std::uint8_t>(gif.begin(), gif.begin() + 40)},
        {"gif cut in its header", std::vector<std::uint8_t>(gif.begin(), gif.begin() + 8)},
        {"bmp cut in its header", std::vector<std::uint8_t>(bmp.begin(), bmp.begin() + 30)},
        {"no picture", {'h', 'e', 'l', 'l', 'o'}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        // A good animation is playing before each broken file, so the checks show that a failed
        // load also stops and removes the earlier picture.
        LoadAnimation();
        picture.Draw();
        // The name stays the same in all cases, so each file replaces the broken one before it.
        EXPECT_FALSE(picture.Load(Write("broken", c.bytes))) << c.name;
        EXPECT_FALSE(picture.IsAnimating()) << c.name;
        EXPECT_FALSE(picture.Draw()) << c.name;
        EXPECT_FALSE(PaintsPicture()) << c.name;
    }
    EXPECT_FALSE(picture.Load(folder.Path("missing.gif")));
}
