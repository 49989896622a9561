// Pictures and animations through the image readers: frames, delays, the
// canvas they are drawn on, and data the readers must refuse.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <vector>

#include "platform/ui/ImageFrames.h"
#include "tests/platform/ui/Canvas.h"
#include "tests/support/PictureFiles.h"

namespace {

// The frames name their colours by position in this table: 1 is red, 2 green and 3 blue.
const GifRgb kColors[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGrey = RGB(128, 128, 128);

// Red over the whole canvas, then green over the top-left quarter, then blue
// over the bottom-right quarter.
std::vector<std::uint8_t> ThreeFrames()
{
    // Each row gives left, top, width, height, colour index and delay. GIF counts delays in
    // hundredths of a second, so 10 is read back as 100 ms and 50 as 500 ms.
    return MakeGif(8, 8, kColors,
                   {{0, 0, 8, 8, 1, 0, 0}, {0, 0, 4, 4, 2, 10, 0}, {4, 4, 4, 4, 3, 50, 0}});
}

// Callers pass temporaries, so the bytes may be gone once this returns; the frames must not need
// them afterwards.
ImageFrames Decode(const std::vector<std::uint8_t>& bytes)
{
    return ImageFrames::Decode(bytes.data(), bytes.size());
}

// Encodes a blue picture of 5 by 3 pixels in memory with Qt's own writer for the format.
std::vector<std::uint8_t> Saved(const char* format)
{
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

TEST(ImageFrames, AnAnimationGivesEachFrameAsTheWholeCanvasShowsItWithItsDelay)
{
    const ImageFrames frames = Decode(ThreeFrames());
    ASSERT_EQ(frames.Count(), 3);
    EXPECT_EQ(frames.Size(), CSize(8, 8));
    EXPECT_EQ(frames.DelayMs(1), 100);
    EXPECT_EQ(frames.DelayMs(2), 500);

    struct Case {
        int frame;
        COLORREF topLeft;
        COLORREF bottomRight;
    };
    // Each frame goes onto a fresh grey canvas, so red at the bottom right of frame 1 can only
    // come from frame 0 beneath it. Frames 1 and 2 cover just a quarter each: (1, 1) lies in the
    // first, (6, 6) in the other.
    for (const Case& c : {Case{0, kRed, kRed}, Case{1, kGreen, kRed}, Case{2, kGreen, kBlue}}) {
        Canvas canvas(8, 8, kGrey);
        ASSERT_TRUE(frames.Draw(c.frame, canvas.dc, 0, 0));
        EXPECT_EQ(canvas.At(1, 1), c.topLeft) << c.frame;
        EXPECT_EQ(canvas.At(6, 6), c.bottomRight) << c.frame;
    }
}

TEST(ImageFrames, AFrameIsDrawnAtTheGivenPlaceAndItsTransparentPartsLeaveTheContext)
{
    // The last number is the transparent index. Frame 0 paints rows 0 and 1 in colour 1 and stays
    // visible; frame 1 paints rows 2 and 3 in colour 2, which is its transparent one.
    const ImageFrames frames = Decode(MakeGif(4, 4, kColors, {{0, 0, 4, 2, 1, 0, 0, 2}, {0, 2, 4, 2, 2, 0, 0, 2}}));
    ASSERT_EQ(frames.Count(), 2);
    Canvas canvas(10, 10, kGrey);
    // Drawn at (3, 3), the canvas point (4, 4) is (1, 1) of the picture and (4, 6) is (1, 3).
    ASSERT_TRUE(frames.Draw(1, canvas.dc, 3, 3));
    EXPECT_EQ(canvas.At(4, 4), kRed);   // the first frame's part stays
    EXPECT_EQ(canvas.At(4, 6), kGrey);  // the second frame's colour is its transparent one
    EXPECT_EQ(canvas.At(1, 1), kGrey);  // outside the picture
    // Two frames have the indexes 0 and 1, so 2 is the first one refused.
    EXPECT_FALSE(frames.Draw(2, canvas.dc, 0, 0));
}

TEST(ImageFrames, StillPicturesAreOneFrame)
{
    // JPEG does not keep colours exactly, so only the count and the size are compared.
    for (const char* format : {"BMP", "JPEG"}) {
        const ImageFrames frames = Decode(Saved(format));
        ASSERT_EQ(frames.Count(), 1) << format;
        EXPECT_EQ(frames.Size(), CSize(5, 3)) << format;
    }
}

TEST(ImageFrames, AGifIsReadWhateverItsVersionLetters)
{
    std::vector<std::uint8_t> bytes = ThreeFrames();
    // Bytes 3 to 5 follow the letters GIF and hold the version, such as 89a.
    bytes[3] = 'x';
    bytes[4] = 'y';
    bytes[5] = 'z';
    EXPECT_EQ(Decode(bytes).Count(), 3);
}

TEST(ImageFrames, DataTheReadersRefuseGivesNoFrames)
{
    const std::vector<std::uint8_t> gif = ThreeFrames();
    const std::vector<std::uint8_t> bmp = Saved("BMP");
    // Nothing at all, plain text, a GIF that stops within its header, a GIF cut after 40 bytes,
    // and a BMP cut 6 bytes into the info header that follows its 14-byte file header.
    const std::vector<std::vector<std::uint8_t>> refused = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'},
        {'G', 'I', 'F', '8', '9', 'a', 8, 0},
        std::vector<std::uint8_t>(gif.begin(), gif.begin() + 40),
        std::vector<std::uint8_t>(bmp.begin(), bmp.begin() + 20),
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        const ImageFrames frames = Decode(refused[i]);
        EXPECT_TRUE(frames.IsEmpty()) << i;
        EXPECT_EQ(frames.Size(), CSize(0, 0)) << i;
        Canvas canvas(2, 2, kGrey);
        EXPECT_FALSE(frames.Draw(0, canvas.dc, 0, 0)) << i;
    }
}
