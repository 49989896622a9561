// Pictures of the preset recall window: its backdrop, the ten preset buttons,
// the command buttons, the connect button and the volume fader.
//
// Sizes suit the template's 657 by 176 dialog units of Arial 10 (2 by 1.875
// pixels per unit): the backdrop covers the whole window, 1314 by 330
// pixels; buttons size themselves to their bitmap.

#include "res/SkinGroups.h"

namespace skin {
namespace {

using enum SkinState;

constexpr Size kRecallBackground{1314, 330};
constexpr Size kPresetButton{88, 80};
constexpr Size kCommandButton{88, 36};
constexpr Size kCornerButton{35, 24};
constexpr Size kConnectButton{119, 36};
// The channel's width is the fader's left margin + thumb + right margin (23 + 24 + 1).
constexpr Size kFaderChannel{48, 240};
constexpr Size kThumb{24, 18};

constexpr SkinCaption kPresets{"1|2|3|4|5|6|7|8|9|10", ""};
constexpr SkinCaption kOk{"确定", "OK"};
constexpr SkinCaption kApply{"应用", "Apply"};
constexpr SkinCaption kMinimize{"—", "—"};
constexpr SkinCaption kClose{"×", "×"};
constexpr SkinCaption kConnectText{"连接", "Connect"};
constexpr SkinCaption kConnected{"已连接", "Connected"};

constexpr SkinBitmap kRows[] = {
    Art(384, SkinKind::PageBackground, kRecallBackground, kBackdrop),

    // Preset i: unselected normal 451+i, hover 471+i; 491+i is pressed and selected alike.
    Face(451, 10, kPresetButton, kChannel, Normal, kOff, kPresets),
    Face(471, 10, kPresetButton, kChannel, Hover, kOff, kPresets),
    Face(491, 10, kPresetButton, kChannel, Pressed, kOn, kPresets),

    // OK, apply, close and minimise: normal, hover, then pressed (also the selected look).
    Face(510, 1, kCommandButton, kCommand, Normal, kOff, kOk),
    Face(511, 1, kCommandButton, kCommand, Hover, kOff, kOk),
    Face(512, 1, kCommandButton, kCommand, Pressed, kOn, kOk),
    Face(520, 1, kCommandButton, kCommand, Normal, kOff, kApply),
    Face(521, 1, kCommandButton, kCommand, Hover, kOff, kApply),
    Face(522, 1, kCommandButton, kCommand, Pressed, kOn, kApply),
    Face(523, 1, kCornerButton, kTool, Normal, kOff, kClose),
    Face(524, 1, kCornerButton, kTool, Hover, kOff, kClose),
    Face(525, 1, kCornerButton, kTool, Pressed, kOn, kClose),
    Face(526, 1, kCornerButton, kTool, Normal, kOff, kMinimize),
    Face(527, 1, kCornerButton, kTool, Hover, kOff, kMinimize),
    Face(528, 1, kCornerButton, kTool, Pressed, kOn, kMinimize),

    // Connect: disconnected 8763 with 8760 under the pointer; connected 8761 with 8762.
    Face(8760, 1, kConnectButton, kConnect, Hover, kOff, kConnectText),
    Face(8761, 1, kConnectButton, kConnect, Normal, kOn, kConnected),
    Face(8762, 1, kConnectButton, kConnect, Hover, kOn, kConnected),
    Face(8763, 1, kConnectButton, kConnect, Normal, kOff, kConnectText),

    Channel(389, kFaderChannel, kMasterFader, kOn, 23),
    Thumb(390, kThumb, kMasterThumb, kOn),
};

}  // namespace

std::span<const SkinBitmap> PresetRecallSkins() { return kRows; }

}  // namespace skin
