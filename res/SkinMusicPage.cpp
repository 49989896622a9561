// The music page's source buttons 8010..8013, sources 1..4. Each language has
// its own set: Chinese 8100+k checked (every mouse state), 8110+k unchecked
// under the mouse and 8120+k unchecked; English 8200+k, 8210+k and 8220+k.
// A button is 80 by 13 dialog units of Arial 8.

#include "res/SkinGroups.h"

namespace skin {
namespace {

constexpr Size kSourceButton{120, 21};
constexpr SkinCaption kSourcesZh{"主输入|辅助输入|高电平|蓝牙", ""};
constexpr SkinCaption kSourcesEn{"", "Main|AUX|High|Bluetooth"};

constexpr SkinBitmap kRows[] = {
    Face(8100, 4, kSourceButton, kInput, SkinState::Normal, kOn, kSourcesZh),
    Face(8110, 4, kSourceButton, kInput, SkinState::Hover, kOff, kSourcesZh),
    Face(8120, 4, kSourceButton, kInput, SkinState::Normal, kOff, kSourcesZh),
    Face(8200, 4, kSourceButton, kInput, SkinState::Normal, kOn, kSourcesEn),
    Face(8210, 4, kSourceButton, kInput, SkinState::Hover, kOff, kSourcesEn),
    Face(8220, 4, kSourceButton, kInput, SkinState::Normal, kOff, kSourcesEn),
};

}  // namespace

std::span<const SkinBitmap> MusicPageSkins() { return kRows; }

}  // namespace skin
