// Every caption of the skin table fits its picture in both languages: the
// skinned buttons show these pictures as their faces, captions and all.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/SkinRenderer.h"
#include "tests/platform/ui/TestApplication.h"

TEST(SkinCaptionFit, EveryCaptionFitsItsPictureInBothLanguages)
{
    // Measuring text needs Qt's fonts, which need an application object.
    EnsureTestApplication();
    std::string cut;
    // A row stands for a run of consecutive ids: one with id 10 and count 3 is checked as 10, 11
    // and 12, each in both languages. Misfits are gathered one per line, so a single run reports
    // them all.
    for (const SkinBitmap& row : SkinTable())
        for (UINT id = row.id; id < row.id + static_cast<UINT>(row.count); ++id)
            for (bool chinese : {false, true})
                if (!SkinCaptionFits(row, id, chinese))
                    cut += std::to_string(id) + (chinese ? " zh \"" : " en \"") + SkinCaptionText(row, id, chinese) +
                           "\"\n";
    EXPECT_TRUE(cut.empty()) << cut;
}

TEST(SkinCaptionFit, ACaptionTooLongEvenAtTheSmallestSizeIsTold)
{
    EnsureTestApplication();
    // A row made by hand, so the result does not depend on the skin table. Only the width changes
    // later: both captions fail at 40 and fit at 400.
    SkinBitmap button{};
    button.id = 1;
    button.kind = SkinKind::Button;
    button.width = 40;
    button.height = 20;
    button.caption = SkinCaption{"连接设备并读取全部数据", "Connect and read every preset"};
    EXPECT_FALSE(SkinCaptionFits(button, 1, false));
    EXPECT_FALSE(SkinCaptionFits(button, 1, true));
    button.width = 400;
    EXPECT_TRUE(SkinCaptionFits(button, 1, false));
    EXPECT_TRUE(SkinCaptionFits(button, 1, true));
}

TEST(SkinCaptionFit, ALabelTooLongForItsBoxIsToldAsWell)
{
    EnsureTestApplication();
    // The box is too narrow although the page itself is 400 wide, so a label is measured against
    // its own box and not against the picture.
    const SkinLabel labels[] = {{10, 40, 30, 20, {"用户名和登录密码", "User name and password"}}};
    SkinBitmap page{};
    page.id = 1;
    page.kind = SkinKind::PageBackground;
    page.width = 400;
    page.height = 200;
    page.labels = labels;
    EXPECT_FALSE(SkinCaptionFits(page, 1, false));
    EXPECT_FALSE(SkinCaptionFits(page, 1, true));
    // The same text and place with a width of 300 instead of 30, so the box alone makes the
    // difference.
    const SkinLabel wide[] = {{10, 40, 300, 20, labels[0].text}};
    page.labels = wide;
    EXPECT_TRUE(SkinCaptionFits(page, 1, false));
    EXPECT_TRUE(SkinCaptionFits(page, 1, true));
}
