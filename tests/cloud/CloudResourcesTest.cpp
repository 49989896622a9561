// The cloud window's templates and pictures are where the window looks for
// them; its heading and failure texts come in both languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "cloud/CloudFailureTexts.h"
#include "platform/ui/DialogUnits.h"
#include "res/CloudDialogIds.h"
#include "res/DialogTemplate.h"
#include "res/SkinTable.h"

namespace {

const DialogControl* FindControl(const DialogTemplate& dialog, int id)
{
    for (const DialogControl& control : dialog.controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

TEST(CloudResources, TemplatesHoldTheirControlsWhereTheWindowExpectsThem)
{
    struct Case {
        UINT dialog;
        int id;
        ControlKind kind;
        int x, y, cx, cy;
    };
    const Case cases[] = {
        {IDD_CLOUD_WINDOW, IDC_CLOUD_CONTAINER, ControlKind::TabControl, 0, 22, 714, 387},
        {IDD_CLOUD_WINDOW, IDC_CLOUD_CLOSE, ControlKind::Button, 696, 8, 18, 14},
        {IDD_CLOUD_LOGIN, IDC_CLOUD_USER, ControlKind::Edit, 267, 220, 200, 18},
        {IDD_CLOUD_LOGIN, IDC_CLOUD_PASSWORD, ControlKind::Edit, 267, 253, 200, 18},
        {IDD_CLOUD_LOGIN, IDC_CLOUD_LOGIN, ControlKind::Button, 234, 280, 138, 17},
        {IDD_CLOUD_UPLOAD, IDC_UPLOAD_SOUND_NAME, ControlKind::Edit, 93, 50, 182, 17},
        {IDD_CLOUD_UPLOAD, IDC_UPLOAD_PRICE, ControlKind::Edit, 515, 109, 182, 16},
        {IDD_CLOUD_UPLOAD, IDC_UPLOAD_SOUND_PATH, ControlKind::Edit, 93, 149, 288, 17},
        {IDD_CLOUD_UPLOAD, IDC_UPLOAD_DESCRIPTION, ControlKind::Edit, 93, 178, 602, 58},
        {IDD_CLOUD_UPLOAD, IDC_UPLOAD_PICTURE, ControlKind::Static, 93, 248, 91, 77},
    };
    for (const Case& c : cases) {
        const DialogTemplate* dialog = FindDialogTemplate(c.dialog);
        ASSERT_NE(dialog, nullptr) << c.dialog;
        const DialogControl* control = FindControl(*dialog, c.id);
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(control->kind, c.kind) << c.id;
        EXPECT_EQ((std::array{control->x, control->y, control->cx, control->cy}), (std::array{c.x, c.y, c.cx, c.cy}))
            << c.id;
    }
    EXPECT_TRUE(FindControl(*FindDialogTemplate(IDD_CLOUD_LOGIN), IDC_CLOUD_PASSWORD)->style & ES_PASSWORD);
    // The skinned button paints only push buttons; it makes them owner-drawn itself.
    EXPECT_EQ(FindControl(*FindDialogTemplate(IDD_CLOUD_LOGIN), IDC_CLOUD_LOGIN)->style & 0xF, BS_PUSHBUTTON);
    EXPECT_EQ(FindControl(*FindDialogTemplate(IDD_CLOUD_WINDOW), IDC_CLOUD_CLOSE)->style & 0xF, BS_PUSHBUTTON);
    // The upload page's buttons and list buttons, where they stand; the lists take their bitmap's size.
    const std::pair<int, std::array<int, 2>> uploadButtons[] = {
        {IDC_UPLOAD_BRAND, {514, 48}},      {IDC_UPLOAD_MOTORCYCLE, {615, 48}}, {IDC_UPLOAD_MODEL, {92, 77}},
        {IDC_UPLOAD_STYLE, {514, 77}},      {IDC_UPLOAD_CHARGE, {92, 109}},     {IDC_UPLOAD_ADD_SOUND, {388, 147}},
        {IDC_UPLOAD_ADD_PICTURE, {191, 248}}, {IDC_UPLOAD_CANCEL, {327, 295}},  {IDC_UPLOAD_OK, {476, 295}}};
    for (const auto& [id, place] : uploadButtons) {
        const DialogControl* button = FindControl(*FindDialogTemplate(IDD_CLOUD_UPLOAD), id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ((std::array{button->x, button->y}), place) << id;
        EXPECT_EQ(button->style & 0xF, BS_PUSHBUTTON) << id;
    }
    EXPECT_TRUE(FindControl(*FindDialogTemplate(IDD_CLOUD_UPLOAD), IDC_UPLOAD_DESCRIPTION)->style & ES_MULTILINE);
    const DialogTemplate* window = FindDialogTemplate(IDD_CLOUD_WINDOW);
    EXPECT_EQ(window->style & (WS_POPUP | WS_CAPTION | WS_BORDER), WS_POPUP);
    EXPECT_EQ((std::array{window->cx, window->cy, window->fontPointSize}), (std::array{714, 406, 7}));
}

TEST(CloudResources, EveryPictureOfTheWindowIsInTheSkinTable)
{
    for (const UINT id : {IDB_CLOUD_BACKDROP, IDB_CLOUD_LOGIN_PAGE_CN, IDB_CLOUD_LOGIN_PAGE_EN, IDB_CLOUD_LOGIN_CN,
                          IDB_CLOUD_LOGIN_LIT_CN, IDB_CLOUD_LOGIN_EN, IDB_CLOUD_LOGIN_LIT_EN, IDB_CLOUD_CLOSE,
                          IDB_UPLOAD_PAGE_CN, IDB_UPLOAD_PAGE_EN, IDB_UPLOAD_WIDE_LIST, IDB_UPLOAD_NARROW_LIST,
                          IDB_UPLOAD_CANCEL_CN, IDB_UPLOAD_CANCEL_LIT_CN, IDB_UPLOAD_CANCEL_EN,
                          IDB_UPLOAD_CANCEL_LIT_EN, IDB_UPLOAD_OK_CN, IDB_UPLOAD_OK_LIT_CN, IDB_UPLOAD_OK_EN,
                          IDB_UPLOAD_OK_LIT_EN, IDB_UPLOAD_ADD_SOUND_CN, IDB_UPLOAD_ADD_SOUND_LIT_CN,
                          IDB_UPLOAD_ADD_SOUND_EN, IDB_UPLOAD_ADD_SOUND_LIT_EN, IDB_UPLOAD_ADD_PICTURE_CN,
                          IDB_UPLOAD_ADD_PICTURE_LIT_CN, IDB_UPLOAD_ADD_PICTURE_EN, IDB_UPLOAD_ADD_PICTURE_LIT_EN})
        EXPECT_NE(FindSkinBitmap(id), nullptr) << id;
    const SkinBitmap* backdrop = FindSkinBitmap(IDB_CLOUD_BACKDROP);
    EXPECT_EQ((std::array{backdrop->width, backdrop->height}), (std::array{903, 585}));
    const SkinBitmap* uploadPage = FindSkinBitmap(IDB_UPLOAD_PAGE_EN);
    EXPECT_EQ((std::array{uploadPage->width, uploadPage->height}), (std::array{903, 585}));
}

RECT PixelsOf(const DialogTemplate& page, const DialogControl& control)
{
    return DialogUnitsToPixels(RECT{control.x, control.y, control.x + control.cx, control.y + control.cy},
                               BaseUnitsOf(page.fontFace, page.fontPointSize));
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The pages' backdrops name their fields: each field has a label in both
// languages that ends just left of it at its height, and no label lies under a control.
TEST(CloudResources, ThePageBackdropsLabelEveryFieldBesideIt)
{
    const struct {
        UINT page;
        std::array<UINT, 2> backdrops;
        std::vector<int> fields;
    } cases[] = {
        {IDD_CLOUD_LOGIN, {IDB_CLOUD_LOGIN_PAGE_CN, IDB_CLOUD_LOGIN_PAGE_EN}, {IDC_CLOUD_USER, IDC_CLOUD_PASSWORD}},
        {IDD_CLOUD_UPLOAD,
         {IDB_UPLOAD_PAGE_CN, IDB_UPLOAD_PAGE_EN},
         {IDC_UPLOAD_SOUND_NAME, IDC_UPLOAD_BRAND, IDC_UPLOAD_MODEL, IDC_UPLOAD_STYLE, IDC_UPLOAD_CHARGE,
          IDC_UPLOAD_PRICE, IDC_UPLOAD_SOUND_PATH, IDC_UPLOAD_DESCRIPTION, IDC_UPLOAD_PICTURE}},
    };
    for (const auto& c : cases) {
        const DialogTemplate& page = *FindDialogTemplate(c.page);
        for (const UINT id : c.backdrops) {
            const std::span<const SkinLabel> labels = FindSkinBitmap(id)->labels;
            for (const SkinLabel& label : labels)
                for (bool chinese : {false, true})
                    EXPECT_FALSE(SkinLabelText(label, chinese).empty()) << id;
            const auto boxOf = [](const SkinLabel& l) { return RECT{l.x, l.y, l.x + l.width, l.y + l.height}; };
            for (const int field : c.fields) {
                const RECT place = PixelsOf(page, *FindControl(page, field));
                const bool named = std::any_of(labels.begin(), labels.end(), [&](const SkinLabel& l) {
                    const RECT box = boxOf(l);
                    return box.right <= place.left && box.right >= place.left - 20 && box.top <= place.top + 6 &&
                           box.bottom > place.top + 6;
                });
                EXPECT_TRUE(named) << id << " field " << field;
            }
            for (const DialogControl& control : page.controls)
                for (const SkinLabel& label : labels)
                    EXPECT_FALSE(control.cx > 0 && Overlap(boxOf(label), PixelsOf(page, control)))
                        << id << " control " << control.id << " under \"" << label.text.english << "\"";
        }
    }
}

TEST(CloudResources, TheWindowsHeadingNamesThePresetCloudInEitherLanguage)
{
    const SkinBitmap* backdrop = FindSkinBitmap(IDB_CLOUD_BACKDROP);
    EXPECT_EQ(SkinCaptionText(*backdrop, IDB_CLOUD_BACKDROP, false), "Preset Cloud");
    EXPECT_EQ(SkinCaptionText(*backdrop, IDB_CLOUD_BACKDROP, true), "音效云");
}

TEST(CloudFailureTexts, EachIsShownInTheProgramsLanguage)
{
    const struct {
        const LanguageText& text;
        const char* chinese;
        const char* english;
    } cases[] = {
        {kNoServerConnection, "连接服务器失败!", "Failed to connect to the server!"},
        {kNoNetworkAddress, "找不到网络地址!", "Network address not found!"},
    };
    for (const auto& c : cases) {
        g_langChinese = 1;
        EXPECT_STREQ(c.text.Pick(), c.chinese);
        g_langChinese = 0;
        EXPECT_STREQ(c.text.Pick(), c.english);
    }
}

}  // namespace
