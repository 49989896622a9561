// Pictures of the cloud window's login page and its buttons.

#include "res/SkinGroups.h"

namespace skin {
namespace {

// The page fills the window's container: 714 by 387 dialog units of Arial 7,
// under the window's 30-pixel title strip of its 903 by 585 backdrop.
constexpr Size kLoginPage{903, 555};
// 138 by 17 and 18 by 14 dialog units of Arial 7.
constexpr Size kLoginButton{175, 25};
constexpr Size kCloseButton{23, 20};

constexpr SkinCaption kLoginZh{"登录", ""};
constexpr SkinCaption kLoginEn{"", "Login"};

using enum SkinState;

constexpr SkinBitmap kRows[] = {
    // The login panel with its title; the edits sit on its two white boxes.
    Art(396, SkinKind::PageBackground, kLoginPage, kCloudBackdrop, {"用户登录", ""}),
    Art(444, SkinKind::PageBackground, kLoginPage, kCloudBackdrop, {"", "User Login"}),
    // Login button: normal, then the lit face for hover and pressed, per language.
    Face(395, 1, kLoginButton, kInput, Normal, kOff, kLoginZh),
    Face(394, 1, kLoginButton, kInput, Hover, kOff, kLoginZh),
    Face(439, 1, kLoginButton, kInput, Normal, kOff, kLoginEn),
    Face(438, 1, kLoginButton, kInput, Hover, kOff, kLoginEn),
    // The window's close button, a small cross in every state.
    Face(409, 1, kCloseButton, kTool, Normal, kOff, {"×", "×"}),
};

}  // namespace

std::span<const SkinBitmap> CloudSkins() { return kRows; }

}  // namespace skin
