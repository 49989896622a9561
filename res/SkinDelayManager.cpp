// The delay manager: its backdrop in both languages, OK and Cancel, the mode
// files and the unit in Chinese, the two link toggles and the position dots.
//
// The template is 270 by 228 dialog units of the System font (8 by 16 base
// units): the backdrop is 540 by 456 pixels. Button sizes suit their
// template rectangles.

#include "res/SkinGroups.h"

namespace skin {
namespace {

using enum SkinState;

constexpr Size kBackground{540, 456};
constexpr Size kDialogButton{100, 32};
constexpr Size kFileButton{56, 24};
constexpr Size kUnitButton{52, 22};
constexpr Size kToggle{76, 26};
constexpr Size kPositionDot{28, 22};

constexpr SkinCaption kTitle{"延时管理", "Delay Manager"};
constexpr SkinCaption kOkZh{"确定", ""};
constexpr SkinCaption kCancelZh{"取消", ""};
constexpr SkinCaption kOkEn{"", "OK"};
constexpr SkinCaption kCancelEn{"", "Cancel"};
constexpr SkinCaption kOpenZh{"打开", ""};
constexpr SkinCaption kSaveZh{"保存", ""};
constexpr SkinCaption kUnitsZh{"毫秒|英寸|厘米", ""};
constexpr SkinCaption kPairZh{"1-2/3-4联动", ""};
constexpr SkinCaption kPairEn{"", "Link Pairs"};
constexpr SkinCaption kFrontZh{"前四路联动", ""};
constexpr SkinCaption kFrontEn{"", "Link Front"};
constexpr SkinCaption kNone{};

constexpr SkinBitmap kRows[] = {
    Art(362, SkinKind::PageBackground, kBackground, kBackdrop, kTitle),
    Art(363, SkinKind::PageBackground, kBackground, kBackdrop, kTitle),

    // OK and Cancel: English 3380..3383, Chinese 3384..3387 (hover, then normal).
    Face(3380, 1, kDialogButton, kCommand, Hover, kOff, kCancelEn),
    Face(3381, 1, kDialogButton, kCommand, Hover, kOff, kOkEn),
    Face(3382, 1, kDialogButton, kCommand, Normal, kOff, kCancelEn),
    Face(3383, 1, kDialogButton, kCommand, Normal, kOff, kOkEn),
    Face(3384, 1, kDialogButton, kCommand, Hover, kOff, kCancelZh),
    Face(3385, 1, kDialogButton, kCommand, Hover, kOff, kOkZh),
    Face(3386, 1, kDialogButton, kCommand, Normal, kOff, kCancelZh),
    Face(3387, 1, kDialogButton, kCommand, Normal, kOff, kOkZh),

    // Mode files in Chinese (the English faces are the main view's 3360..3365).
    Face(3370, 1, kFileButton, kTool, Pressed, kOff, kOpenZh),
    Face(3371, 1, kFileButton, kTool, Hover, kOff, kOpenZh),
    Face(3372, 1, kFileButton, kTool, Normal, kOff, kOpenZh),
    Face(3373, 1, kFileButton, kTool, Pressed, kOff, kSaveZh),
    Face(3374, 1, kFileButton, kTool, Hover, kOff, kSaveZh),
    Face(3375, 1, kFileButton, kTool, Normal, kOff, kSaveZh),

    // The unit in Chinese: normal 8976+u, hover 8979+u (English: 8970+u, 8973+u).
    Face(8976, 3, kUnitButton, kTool, Normal, kOff, kUnitsZh),
    Face(8979, 3, kUnitButton, kTool, Hover, kOff, kUnitsZh),

    // Link toggles: pairs 2296, the four front channels 2297 (on, hover, off).
    Face(464, 1, kToggle, kLink, Normal, kOn, kPairZh),
    Face(465, 1, kToggle, kLink, Hover, kOff, kPairZh),
    Face(466, 1, kToggle, kLink, Normal, kOff, kPairZh),
    Face(470, 1, kToggle, kLink, Normal, kOn, kPairEn),
    Face(481, 1, kToggle, kLink, Hover, kOff, kPairEn),
    Face(482, 1, kToggle, kLink, Normal, kOff, kPairEn),
    Face(461, 1, kToggle, kLink, Normal, kOn, kFrontZh),
    Face(462, 1, kToggle, kLink, Hover, kOff, kFrontZh),
    Face(463, 1, kToggle, kLink, Normal, kOff, kFrontZh),
    Face(467, 1, kToggle, kLink, Normal, kOn, kFrontEn),
    Face(468, 1, kToggle, kLink, Hover, kOff, kFrontEn),
    Face(469, 1, kToggle, kLink, Normal, kOff, kFrontEn),

    // Listening positions 2066..2069 (selected, hover, unselected).
    Face(379, 1, kPositionDot, kTool, Normal, kOn, kNone, SkinGlyph::Dot),
    Face(380, 1, kPositionDot, kTool, Hover, kOff, kNone, SkinGlyph::Dot),
    Face(381, 1, kPositionDot, kTool, Normal, kOff, kNone, SkinGlyph::Dot),
};

}  // namespace

std::span<const SkinBitmap> DelayManagerSkins() { return kRows; }

}  // namespace skin
