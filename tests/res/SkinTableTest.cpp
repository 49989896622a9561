#include <gtest/gtest.h>

#include <string>

#include "res/SkinTable.h"

namespace {

// Every bitmap the main view sets on its strip, command column and backdrop.
const UINT kMainViewIds[] = {
    284, 285,                                                    // backdrop
    303, 308, 313, 318, 323, 328, 403, 408, 413, 418, 423, 428,  // channel select
    330, 333, 340, 343, 430, 433, 440, 443,                      // their alternate looks
    8930, 8935, 8940, 8945, 8950, 8955,                          // car diagram
    280, 281, 282, 283, 357, 358,                                // faders
    234, 235, 236,                                               // mute
    3320, 3321, 3322, 3323, 3324, 3325, 3326, 3327,              // polarity
    155, 156, 181, 182,                                          // curve display
    8880, 8881, 8882, 8883, 8890, 8891, 8892, 8893,              // mixes
    9000, 9005, 9010, 9015, 9020, 9025, 9030, 9035,              // delay steps
    9040, 9041, 9042, 8970, 8971, 8972, 8973, 8974, 8975,        // positions, unit
    3360, 3361, 3362, 3363, 3364, 3365,                          // mode files
    3330, 3331, 3332, 3333, 3334, 3335, 3336, 3337,              // links, English
    3340, 3341, 3342, 3343, 3344, 3345, 3346, 3347,              // links, Chinese
    290, 291, 292, 293, 294, 295, 296, 297,                      // inputs
    8700, 8704, 8710, 8714, 8720, 8724, 8730, 8734,              // command column
    8740, 8741, 8742, 8743, 8750, 8751, 8752, 8753,              // connect
    3300, 3301, 3302, 3303, 3350, 3351, 3352, 3353,              // reset, delay manager
    382, 448, 449,                                               // help picture, list buttons
};

TEST(SkinTable, HoldsEveryBitmapTheMainViewNames)
{
    for (UINT id : kMainViewIds)
        EXPECT_NE(FindSkinBitmap(id), nullptr) << "bitmap " << id;
    EXPECT_EQ(FindSkinBitmap(309), nullptr);  // just past the six channels
    EXPECT_EQ(FindSkinBitmap(0), nullptr);
}

TEST(SkinTable, EveryIdHasExactlyOneWellFormedRow)
{
    for (const SkinBitmap& row : SkinTable()) {
        ASSERT_GE(row.count, 1) << row.id;
        EXPECT_GT(row.width, 0) << row.id;
        EXPECT_GT(row.height, 0) << row.id;
        const bool icon = row.kind == SkinKind::Icon;
        for (UINT id = row.id; id < row.id + static_cast<UINT>(row.count); ++id) {
            EXPECT_EQ(icon ? FindSkinIcon(id) : FindSkinBitmap(id), &row) << "id " << id << " is held twice";
            const bool captioned = *row.caption.chinese || *row.caption.english;
            if (captioned) {  // a run's caption list has a text for each of its ids
                EXPECT_FALSE(SkinCaptionText(row, id, true).empty()) << id;
                EXPECT_FALSE(SkinCaptionText(row, id, false).empty()) << id;
            }
        }
    }
}

TEST(SkinTable, KeepsTheSizesTheWindowsRelyOn)
{
    struct Case {
        UINT id;
        int width, height;
    };
    for (const Case& c : {Case{286, 1225, 209}, Case{287, 1225, 209}, Case{393, 903, 585}}) {
        const SkinBitmap* row = FindSkinBitmap(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->width, c.width) << c.id;
        EXPECT_EQ(row->height, c.height) << c.id;
        EXPECT_EQ(row->kind, SkinKind::PageBackground) << c.id;
    }
}

// The slider places its thumb at its left margin and keeps it between the top
// and bottom margins, so channel and thumb have to agree with those margins.
TEST(SkinTable, FaderThumbsFitTheirChannelsAndMargins)
{
    struct Fader {
        UINT channel, thumb;
        int left, top, right, bottom;
    };
    for (const Fader& f : {Fader{281, 280, 21, 1, 1, 2}, Fader{283, 282, 21, 1, 1, 2}, Fader{357, 358, 23, 1, 1, 2},
                           Fader{221, 222, 11, 5, 2, 7}}) {
        const SkinBitmap* channel = FindSkinBitmap(f.channel);
        const SkinBitmap* thumb = FindSkinBitmap(f.thumb);
        ASSERT_TRUE(channel && thumb) << f.channel;
        EXPECT_EQ(channel->kind, SkinKind::FaderChannel);
        EXPECT_EQ(thumb->kind, SkinKind::FaderThumb);
        EXPECT_EQ(channel->inset, f.left) << f.channel;
        EXPECT_EQ(channel->width, f.left + thumb->width + f.right) << f.channel;
        EXPECT_GT(channel->height - f.top - f.bottom, 4 * thumb->height) << f.channel;
    }
    // The active channel is drawn in rows of the normal one: equal sizes.
    EXPECT_EQ(FindSkinBitmap(281)->height, FindSkinBitmap(283)->height);
}

TEST(SkinTable, CaptionsFollowTheLanguageAndTheRun)
{
    struct Case {
        UINT id;
        bool chinese;
        std::string text;
    };
    const Case cases[] = {
        {305, false, "CH3"},  {305, true, "CH3"},     // an English-set face keeps its text
        {425, true, "通道3"}, {425, false, "通道3"},  // and a Chinese-set one its own
        {8972, true, "厘米"}, {8972, false, "CM"},    // a shared face follows the flag
        {8975, false, "CM"},  {8935, false, "SUB2"},  {8930, true, "前左"},
        {235, true, "静音"},  {235, false, "MUTE"},   {9000, false, ""},
    };
    for (const Case& c : cases) {
        const SkinBitmap* row = FindSkinBitmap(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(SkinCaptionText(*row, c.id, c.chinese), c.text) << c.id << (c.chinese ? " zh" : " en");
    }
}

// The System window's page buttons: a face for each state and language, the
// selected ones lit, all the size of the buttons.
TEST(SkinTable, HoldsTheSystemWindowsPageButtons)
{
    struct Case {
        UINT id;
        bool selected;
        bool chinese;
        std::string caption;
    };
    const Case cases[] = {
        {263, false, true, "音量设置"}, {264, false, true, "系统"},  {266, true, true, "音量设置"},
        {267, true, true, "系统"},      {269, false, false, "Vol Set"}, {270, false, false, "System"},
        {272, true, false, "Vol Set"},  {273, true, false, "System"},
    };
    for (const Case& c : cases) {
        const SkinBitmap* row = FindSkinBitmap(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->kind, SkinKind::Button) << c.id;
        EXPECT_EQ(row->lit, c.selected) << c.id;
        EXPECT_EQ(row->width, 105) << c.id;
        EXPECT_EQ(row->height, 36) << c.id;
        EXPECT_EQ(SkinCaptionText(*row, c.id, c.chinese), c.caption) << c.id;
    }
}

TEST(SkinTable, IconsAndCursorsAreApartFromBitmaps)
{
    ASSERT_NE(FindSkinIcon(273), nullptr);
    ASSERT_NE(FindSkinIcon(129), nullptr);
    EXPECT_EQ(FindSkinIcon(273)->width, 16);
    const SkinBitmap* bitmap273 = FindSkinBitmap(273);  // the system window's own bitmap 273
    EXPECT_TRUE(bitmap273 == nullptr || bitmap273->kind != SkinKind::Icon);
    EXPECT_EQ(FindSkinIcon(284), nullptr);

    ASSERT_NE(FindSkinCursor(213), nullptr);
    EXPECT_EQ(FindSkinCursor(213)->shape, SkinCursorShape::Hand);
    EXPECT_EQ(FindSkinCursor(106), nullptr);
}

}  // namespace
