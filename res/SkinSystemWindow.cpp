// The System window's two page buttons, each selected and not selected, in
// both languages. A face serves normal, hover and pressed alike; its size is
// the buttons' 60 by 18 dialog units of Arial 10.

#include "res/SkinGroups.h"

namespace skin {
namespace {

using enum SkinState;

constexpr Size kPageButton{105, 36};

constexpr SkinCaption kVolumeZh{"音量设置", ""};
constexpr SkinCaption kSystemZh{"系统", ""};
constexpr SkinCaption kVolumeEn{"", "Vol Set"};
constexpr SkinCaption kSystemEn{"", "System"};

constexpr SkinBitmap kRows[] = {
    // Chinese: not selected 263, 264; selected 266, 267.
    Face(263, 1, kPageButton, kCommand, Normal, kOff, kVolumeZh),
    Face(264, 1, kPageButton, kCommand, Normal, kOff, kSystemZh),
    Face(266, 1, kPageButton, kCommand, Normal, kOn, kVolumeZh),
    Face(267, 1, kPageButton, kCommand, Normal, kOn, kSystemZh),
    // English: not selected 269, 270; selected 272, 273.
    Face(269, 1, kPageButton, kCommand, Normal, kOff, kVolumeEn),
    Face(270, 1, kPageButton, kCommand, Normal, kOff, kSystemEn),
    Face(272, 1, kPageButton, kCommand, Normal, kOn, kVolumeEn),
    Face(273, 1, kPageButton, kCommand, Normal, kOn, kSystemEn),
};

}  // namespace

std::span<const SkinBitmap> SystemWindowSkins() { return kRows; }

}  // namespace skin
