/*
 * Draws skin pictures by id and checks their size, format, caption language, reuse and colour key,
 * then checks that CBitmap::LoadBitmap finds the same pictures once InstallSkinBitmaps has run.
 * The fixture gives the renderer a callback that reads chinese_, so a test switches language by
 * writing that flag between two loads. Tests that install the skins as bitmap provider keep the
 * provider they replaced and set it again as their last step, so that later tests find it
 * unchanged. Tests without the fixture call EnsureTestApplication themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/BitmapProvider.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/SkinLibrary.h"
#include "platform/ui/SkinRenderer.h"
#include "tests/platform/ui/TestApplication.h"

namespace {

// Sets the language the skins see for one test and puts English back after.
class SkinLanguage : public testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        // The callback holds this and reads the flag at each call, so it must be replaced before
        // the fixture is destroyed; TearDown does that.
        SetSkinLanguageSource([this] { return chinese_; });
    }
    void TearDown() override { SetSkinLanguageSource({}); }
    bool chinese_ = false;
};

bool Uniform(const QImage& image)
{
    // Needs at least one pixel at 0,0; the caller rules out a null image first.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

TEST_F(SkinLanguage, EveryIdOfTheTableIsDrawnAtItsSize)
{
    for (bool chinese : {false, true}) {
        chinese_ = chinese;
        for (const SkinBitmap& row : SkinTable()) {
            const bool icon = row.kind == SkinKind::Icon;
            // A row stands for count consecutive ids: id 280 with count 3 covers 280, 281 and 282.
            for (UINT id = row.id; id < row.id + static_cast<UINT>(row.count); ++id) {
                const QImage image = icon ? LoadSkinIcon(static_cast<int>(id)) : LoadSkinBitmap(static_cast<int>(id));
                // Stops the test here, since the checks below read pixels of the image.
                ASSERT_FALSE(image.isNull()) << id;
                EXPECT_EQ(image.size(), QSize(row.width, row.height)) << id;
                EXPECT_EQ(image.format(), icon ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32) << id;
                EXPECT_FALSE(Uniform(image)) << id << " is blank";
            }
        }
    }
}

TEST_F(SkinLanguage, SharedFacesTakeTheCaptionOfTheLanguage)
{
    for (int id : {235, 8972, 8930, 290}) {  // mute, unit, car diagram, input
        chinese_ = false;
        const QImage english = LoadSkinBitmap(id);
        chinese_ = true;
        const QImage chinese = LoadSkinBitmap(id);
        // QImage compares the pixels, so this fails if both captions are drawn alike.
        EXPECT_NE(english, chinese) << id;
    }
    // A face of one language's set keeps its caption whatever the flag says.
    chinese_ = false;
    const QImage english = LoadSkinBitmap(305);
    chinese_ = true;
    EXPECT_EQ(LoadSkinBitmap(305), english);
}

TEST_F(SkinLanguage, PicturesAreKeptUntilTheLanguageChanges)
{
    const QImage first = LoadSkinBitmap(236);
    // Equal cache keys mean the same shared pixel data, not merely a second drawing that looks the
    // same.
    EXPECT_EQ(LoadSkinBitmap(236).cacheKey(), first.cacheKey());
    chinese_ = true;
    EXPECT_NE(LoadSkinBitmap(236).cacheKey(), first.cacheKey());
}

// A loaded bitmap is drawn when its pixels are first needed, with the
// caption of the language it was loaded in; its size is known at once.
TEST_F(SkinLanguage, ALoadedBitmapKeepsTheLanguageOfItsLoadWhenDrawnLater)
{
    const BitmapProvider before = SetBitmapProvider({});
    InstallSkinBitmaps();
    const QImage english = LoadSkinBitmap(235);
    CBitmap mute;
    ASSERT_TRUE(mute.LoadBitmap(235));
    // The language flips after the load but before any pixel is read. A drawing that asked for the
    // language only now would show the other caption.
    chinese_ = true;
    BITMAP size{};
    mute.GetBitmap(&size);
    EXPECT_EQ(QSize(size.bmWidth, size.bmHeight), english.size());
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* previous = memory.SelectObject(&mute);
    // Compares the corner and the centre. The channels are repacked because COLORREF and QRgb
    // order them differently.
    for (const QPoint& at : {QPoint(0, 0), QPoint(english.width() / 2, english.height() / 2)}) {
        const QRgb pixel = english.pixel(at);
        EXPECT_EQ(memory.GetPixel(at.x(), at.y()), RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
    // Takes the bitmap out of the device context before both are destroyed.
    memory.SelectObject(previous);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(309));
    SetBitmapProvider(before);
}

// The slider keys a thumb by its corner pixel; a blended fringe would show
// as a pink halo around the knob.
TEST(SkinRenderer, ThumbsAreKeyedAtTheirCornersWithoutFringe)
{
    EnsureTestApplication();
    const QRgb key = qRgb(GetRValue(kSkinThumbKey), GetGValue(kSkinThumbKey), GetBValue(kSkinThumbKey));
    for (int id : {280, 282, 358}) {
        const QImage thumb = LoadSkinBitmap(id);
        ASSERT_FALSE(thumb.isNull()) << id;
        // The last valid column and row, so r, b is the bottom right pixel.
        const int r = thumb.width() - 1, b = thumb.height() - 1;
        EXPECT_EQ(thumb.pixel(0, 0), key) << id;
        EXPECT_EQ(thumb.pixel(r, b), key) << id;
        EXPECT_NE(thumb.pixel(r / 2, b / 2), key) << id;
        for (int y = 0; y <= b; ++y)
            for (int x = 0; x <= r; ++x) {
                const QRgb p = thumb.pixel(x, y);
                // Sums the channel distances from 255,0,255. A pixel of 255,60,255 gives 60 and
                // counts as fringe unless it equals the key; 200,100,200 gives 210 and passes.
                const bool nearKey = std::abs(qRed(p) - 255) + std::abs(qGreen(p)) + std::abs(qBlue(p) - 255) < 120;
                EXPECT_TRUE(p == key || !nearKey) << id << " at " << x << "," << y;
            }
    }
}

TEST(SkinRenderer, UnknownIdsLoadNothing)
{
    EnsureTestApplication();  // cursors need it
    EXPECT_TRUE(LoadSkinBitmap(309).isNull());
    EXPECT_TRUE(LoadSkinBitmap(-284).isNull());
    EXPECT_TRUE(LoadSkinIcon(284).isNull());  // a bitmap, not an icon
    EXPECT_TRUE(LoadSkinBitmap(129).isNull());  // an icon, not a bitmap
    EXPECT_FALSE(LoadSkinCursor(106).has_value());
    // Asserted because the next check dereferences the optional.
    ASSERT_TRUE(LoadSkinCursor(213).has_value());
    EXPECT_EQ(LoadSkinCursor(213)->shape(), Qt::PointingHandCursor);
    EXPECT_EQ(SkinSystemCursor(SkinCursorShape::SizeAll).shape(), Qt::SizeAllCursor);
    EXPECT_EQ(SkinSystemCursor(SkinCursorShape::Arrow).shape(), Qt::ArrowCursor);
}

TEST(SkinRenderer, BitmapsLoadedByIdComeFromTheSkins)
{
    EnsureTestApplication();
    const BitmapProvider before = SetBitmapProvider({});
    InstallSkinBitmaps();
    CBitmap channel;
    ASSERT_TRUE(channel.LoadBitmap(281));
    BITMAP size{};
    channel.GetBitmap(&size);
    // The size must come through the installed provider, as the bitmap is asked for by id alone.
    EXPECT_EQ(size.bmWidth, 46);
    EXPECT_EQ(size.bmHeight, 160);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(309));
    SetBitmapProvider(before);
}

}  // namespace
