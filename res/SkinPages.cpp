// Pictures of the windows the main view opens: the help box, the output
// page's backdrop, the cloud window and the upload page's list buttons.

#include "res/SkinGroups.h"

namespace skin {
namespace {

// The list buttons match the upload page's edit fields (182 dialog units of
// Arial 7, about 210 pixels) and the half-width brand and motorcycle slots.
constexpr Size kWideList{210, 23};
constexpr Size kNarrowList{112, 23};
// The help box names no size for its picture; this one suits a small box.
constexpr Size kHelpPicture{240, 90};

constexpr SkinBitmap kRows[] = {
    // Help box, picture 2065.
    Art(382, SkinKind::Picture, kHelpPicture, kEmblem, {"音频处理器调音", "Audio Processor Tuning"}),

    // Output page backdrop (English 286, Chinese 287): the main view's tab area.
    Art(286, SkinKind::PageBackground, {1225, 209}, kPageArea),
    Art(287, SkinKind::PageBackground, {1225, 209}, kPageArea),

    // Cloud window backdrop; its tab container starts 30 pixels down, under the title.
    Art(393, SkinKind::PageBackground, {903, 585}, kCloudBackdrop, {"音效云", "Preset Cloud"}),

    // Upload page list buttons: 448 model, style and charge; 449 brand and motorcycle.
    Art(448, SkinKind::ListButton, kWideList, kDropList),
    Art(449, SkinKind::ListButton, kNarrowList, kDropList),
};

}  // namespace

std::span<const SkinBitmap> PageSkins() { return kRows; }

}  // namespace skin
