// The start screen's picture. It covers the whole form (471 by 237 dialog
// units in Arial 8, less than 707 by 415 pixels); the two layouts' buttons
// lie over it with faces of their own.

#include "res/SkinGroups.h"
#include "res/ShellTemplates.h"

namespace skin {
namespace {

constexpr Size kStartScreen{707, 415};
// 120 by 32 dialog units of Arial 8.
constexpr Size kModeButton{180, 52};
constexpr SkinCaption kModes{"模式一|模式二", "Mode 1|Mode 2"};

using enum SkinState;

constexpr SkinBitmap kRows[] = {
    Art(IDB_START_SCREEN, SkinKind::Picture, kStartScreen, kBackdrop, {"选择布局", "Choose the layout"}),
    Face(IDB_START_MODE_FACES, 2, kModeButton, kCommand, Normal, kOff, kModes),
    Face(IDB_START_MODE_LIT_FACES, 2, kModeButton, kCommand, Hover, kOff, kModes),
};

}  // namespace

std::span<const SkinBitmap> StartScreenSkins() { return kRows; }

}  // namespace skin
