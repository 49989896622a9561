// Skin pictures drawn ahead on workers: the same pixels as drawn directly,
// each drawn once however many threads want it, and never handed out for a
// language other than the one asked for.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "platform/ui/BitmapProvider.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/SkinLibrary.h"
#include "platform/ui/SkinPainters.h"
#include "platform/ui/SkinPicture.h"
#include "platform/ui/SkinPictureCache.h"
#include "platform/ui/SkinRenderer.h"
#include "tests/platform/ui/TestApplication.h"

namespace {

QImage RenderRow(UINT id, bool icon, bool chinese)
{
    return RenderSkin(*(icon ? FindSkinIcon : FindSkinBitmap)(id), id, chinese);
}

// A picture that tells its language by its colour.
QImage Plain(bool chinese)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(chinese ? Qt::red : Qt::blue);
    return image;
}

struct SkinRowCase {
    int id;
    const char* what;
};

class SkinDrawnAhead : public testing::TestWithParam<std::tuple<SkinRowCase, bool>> {
protected:
    void SetUp() override { EnsureTestApplication(); }
    void TearDown() override { SetSkinLanguageSource({}); }
};

TEST_P(SkinDrawnAhead, EqualsTheSamePictureDrawnDirectly)
{
    const auto [row, chinese] = GetParam();
    const UINT id = static_cast<UINT>(row.id);
    const QImage direct = RenderRow(id, false, chinese);

    SkinPictureCache cache(RenderRow);
    const std::shared_ptr<SkinPicture> ahead = cache.Picture(id, false, chinese, true);
    WaitForSkinPainters();  // so that the worker, not this thread, drew it
    EXPECT_EQ(ahead->Take(), direct);

    // And through the program's path: a bitmap loaded by id.
    SetSkinLanguageSource([language = chinese] { return language; });
    const BitmapProvider before = SetBitmapProvider({});
    InstallSkinBitmaps();
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(id));
    EXPECT_EQ(*DataOf(static_cast<HBITMAP>(bitmap))->Image(), direct);
    SetBitmapProvider(before);
}

INSTANTIATE_TEST_SUITE_P(Rows, SkinDrawnAhead,
                         testing::Combine(testing::Values(SkinRowCase{235, "captioned button"},
                                                          SkinRowCase{281, "fader channel"},
                                                          SkinRowCase{280, "fader thumb"},
                                                          SkinRowCase{362, "titled panel"}),
                                          testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::string(std::get<0>(info.param).what) +
                                                (std::get<1>(info.param) ? " chinese" : " english");
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

TEST(SkinPictures, OneIdWantedByManyThreadsIsDrawnOnce)
{
    std::atomic<int> drawings = 0;
    SkinPictureCache cache([&drawings](UINT, bool, bool chinese) {
        ++drawings;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // so that the others come while it draws
        return Plain(chinese);
    });
    std::vector<QImage> taken(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < taken.size(); ++i)
        threads.emplace_back([&, i] { taken[i] = cache.Picture(7, false, false, i % 2 == 0)->Take(); });
    for (std::thread& thread : threads)
        thread.join();
    WaitForSkinPainters();
    EXPECT_EQ(drawings, 1);
    for (const QImage& image : taken)
        EXPECT_EQ(image.cacheKey(), taken.front().cacheKey());
}

TEST(SkinPictures, OneNoWorkerHasStartedIsDrawnByTheThreadThatNeedsIt)
{
    std::thread::id drawnOn;
    SkinPictureCache cache([&drawnOn](UINT, bool, bool chinese) {
        drawnOn = std::this_thread::get_id();
        return Plain(chinese);
    });
    EXPECT_EQ(cache.Picture(7, false, true, false)->Take(), Plain(true));
    EXPECT_EQ(drawnOn, std::this_thread::get_id());
}

TEST(SkinPictures, ThreadsLoadingOneSkinShareItsPicture)
{
    EnsureTestApplication();
    std::vector<QImage> taken(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < taken.size(); ++i)
        threads.emplace_back([&, i] { taken[i] = LoadSkinBitmap(236); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(taken.front(), RenderRow(236, false, false));
    for (const QImage& image : taken)
        EXPECT_EQ(image.cacheKey(), taken.front().cacheKey());
}

TEST(SkinPictures, ALanguageSwitchWhileAWorkerDrawsTheOldLanguageGivesTheNew)
{
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    SkinPictureCache cache([&](UINT, bool, bool chinese) {
        if (!chinese) {
            started.set_value();
            released.wait();
        }
        return Plain(chinese);
    });
    const std::shared_ptr<SkinPicture> english = cache.Picture(7, false, false, true);
    started.get_future().wait();

    // A wrong picture would be the English one, or a wait on its drawing: the
    // guard keeps such a fault from hanging the test.
    std::future<QImage> chinese = std::async(std::launch::async, [&] { return cache.Picture(7, false, true, false)->Take(); });
    const bool answered = chinese.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(answered) << "the new language waited for the old one's drawing";
    EXPECT_EQ(chinese.get(), Plain(true));

    // The old bitmap keeps its own language, and its late end does not bring it back for the new.
    EXPECT_EQ(english->Take(), Plain(false));
    EXPECT_EQ(cache.Picture(7, false, true, false)->Take(), Plain(true));
}

// The fonts a worker draws with go with the program: an application that
// ends waits for what the worker is still drawing.
TEST(SkinPictures, AnApplicationThatEndsHasNoSkinStillBeingDrawn)
{
    std::atomic<bool> drawn = false;
    SkinPictureCache cache([&drawn](UINT, bool, bool chinese) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // still drawing when the application goes
        drawn = true;
        return Plain(chinese);
    });
    {
        CWinApp application;
        cache.Picture(7, false, false, true);
    }
    EXPECT_TRUE(drawn);
}

}  // namespace
