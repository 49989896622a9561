// Pictures of the cloud window's two pages and their buttons.

#include "res/SkinGroups.h"

namespace skin {
namespace {

// The page fills the window's container: 714 by 387 dialog units of Arial 7,
// under the window's 30-pixel title strip of its 903 by 585 backdrop.
constexpr Size kLoginPage{903, 555};
// 138 by 17 and 18 by 14 dialog units of Arial 7.
constexpr Size kLoginButton{175, 25};
constexpr Size kCloseButton{23, 20};

// The upload page's backdrop is drawn at the window's full picture size.
constexpr Size kUploadPage{903, 585};
// 70 by 20 dialog units of Arial 7.
constexpr Size kUploadButton{88, 28};

constexpr SkinCaption kLoginZh{"登录", ""};
constexpr SkinCaption kLoginEn{"", "Login"};
constexpr SkinCaption kCancelZh{"取消", ""};
constexpr SkinCaption kCancelEn{"", "Cancel"};
constexpr SkinCaption kOkZh{"确定", ""};
constexpr SkinCaption kOkEn{"", "OK"};
constexpr SkinCaption kAddSoundZh{"添加音效", ""};
constexpr SkinCaption kAddSoundEn{"", "Add effects"};
constexpr SkinCaption kAddPictureZh{"添加图片", ""};
constexpr SkinCaption kAddPictureEn{"", "Add picture"};

// Labels beside the fields, in the page's pixels: the fields lie at their
// template places, 1.25 by 1.375 pixels to a dialog unit of Arial 7.
constexpr int kLeftLabels = 8;     // the column left of the fields at x 93
constexpr int kRightLabels = 536;  // left of the fields at x 514
constexpr int kLabelWidth = 100;

constexpr SkinLabel kLoginLabels[] = {
    {200, 302, 126, 25, {"用户名", "User name"}},  // edit 2279
    {200, 347, 126, 25, {"密码", "Password"}},     // edit 2280
};

constexpr SkinLabel kUploadLabels[] = {
    {469, 38, 400, 22, {"带 * 号为必填项", "Fields marked * are required"}},
    {kLeftLabels, 69, kLabelWidth, 23, {"* 音效名", "* Sound name"}},          // 2284
    {kRightLabels, 66, kLabelWidth, 23, {"* 车型", "* Vehicle type"}},          // 2293, 2294
    {kLeftLabels, 106, kLabelWidth, 23, {"* 适用机型", "* Models"}},           // 2285
    {kRightLabels, 106, kLabelWidth, 23, {"* 风格", "* Style"}},               // 2295
    {kLeftLabels, 150, kLabelWidth, 23, {"是否收费", "Free or not"}},          // 2286
    {kRightLabels, 150, kLabelWidth, 23, {"* 价格(元)", "* Price (RMB)"}},     // 1005
    {kLeftLabels, 205, kLabelWidth, 23, {"* 音效文件", "* Sound file"}},       // 2287
    {kLeftLabels, 245, kLabelWidth, 23, {"* 音效介绍", "* Introduction"}},     // 1004
    {kLeftLabels, 341, kLabelWidth, 23, {"* 封面图片", "* Cover"}},            // 2289
    {kLeftLabels, 364, kLabelWidth, 23, {"比例 1:1", "Sides 1:1"}},
};

using enum SkinState;

constexpr SkinBitmap kRows[] = {
    // The login panel with its title; the edits sit on its two white boxes.
    Art(396, SkinKind::PageBackground, kLoginPage, kCloudBackdrop, {"用户登录", ""}, kLoginLabels),
    Art(444, SkinKind::PageBackground, kLoginPage, kCloudBackdrop, {"", "User Login"}, kLoginLabels),
    // Login button: normal, then the lit face for hover and pressed, per language.
    Face(395, 1, kLoginButton, kInput, Normal, kOff, kLoginZh),
    Face(394, 1, kLoginButton, kInput, Hover, kOff, kLoginZh),
    Face(439, 1, kLoginButton, kInput, Normal, kOff, kLoginEn),
    Face(438, 1, kLoginButton, kInput, Hover, kOff, kLoginEn),
    // The upload page: title, the note on required fields and the labels.
    Art(399, SkinKind::PageBackground, kUploadPage, kCloudBackdrop, {"上传音效", ""}, kUploadLabels),
    Art(447, SkinKind::PageBackground, kUploadPage, kCloudBackdrop, {"", "Upload sound"}, kUploadLabels),
    Face(392, 1, kUploadButton, kInput, Normal, kOff, kCancelZh),
    Face(391, 1, kUploadButton, kInput, Hover, kOff, kCancelZh),
    Face(437, 1, kUploadButton, kInput, Normal, kOff, kCancelEn),
    Face(436, 1, kUploadButton, kInput, Hover, kOff, kCancelEn),
    Face(398, 1, kUploadButton, kInput, Normal, kOff, kOkZh),
    Face(397, 1, kUploadButton, kInput, Hover, kOff, kOkZh),
    Face(446, 1, kUploadButton, kInput, Normal, kOff, kOkEn),
    Face(445, 1, kUploadButton, kInput, Hover, kOff, kOkEn),
    Face(388, 1, kUploadButton, kInput, Normal, kOff, kAddSoundZh),
    Face(387, 1, kUploadButton, kInput, Hover, kOff, kAddSoundZh),
    Face(435, 1, kUploadButton, kInput, Normal, kOff, kAddSoundEn),
    Face(434, 1, kUploadButton, kInput, Hover, kOff, kAddSoundEn),
    Face(386, 1, kUploadButton, kInput, Normal, kOff, kAddPictureZh),
    Face(385, 1, kUploadButton, kInput, Hover, kOff, kAddPictureZh),
    Face(429, 1, kUploadButton, kInput, Normal, kOff, kAddPictureEn),
    Face(419, 1, kUploadButton, kInput, Hover, kOff, kAddPictureEn),
    // The window's close button, a small cross in every state.
    Face(409, 1, kCloseButton, kTool, Normal, kOff, {"×", "×"}),
};

}  // namespace

std::span<const SkinBitmap> CloudSkins() { return kRows; }

}  // namespace skin
