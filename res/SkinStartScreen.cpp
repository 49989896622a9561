// The start screen's picture. It covers the whole form (471 by 237 dialog
// units in Arial 8, less than 707 by 415 pixels) and names the two layouts
// whose buttons lie over it.

#include "res/SkinGroups.h"
#include "res/ShellTemplates.h"

namespace skin {
namespace {

constexpr Size kStartScreen{707, 415};

constexpr SkinBitmap kRows[] = {
    Art(IDB_START_SCREEN, SkinKind::Picture, kStartScreen, kBackdrop, {"选择布局: 模式一 / 模式二", "Choose the layout: Mode 1 / Mode 2"}),
};

}  // namespace

std::span<const SkinBitmap> StartScreenSkins() { return kRows; }

}  // namespace skin
