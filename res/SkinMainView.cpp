// The main window: its backdrop, the channel strip, the car diagram, the delay
// and position buttons, the command column and the window icons.
//
// The form gives no control rectangles, so the sizes here are chosen: buttons
// size themselves to their bitmap, and each size suits its caption and the
// strip's six columns across a form of about 1250 pixels. The backdrop covers
// the whole form (840 by 446 dialog units in Arial 8), as large as the main
// frame's outer size, so it fills the frame's client area under any frame.

#include "res/SkinGroups.h"

namespace skin {
namespace {

using enum SkinState;

constexpr Size kViewBackground{1260, 725};
constexpr Size kChannelButton{84, 28};
constexpr Size kSpeakerButton{56, 26};
constexpr Size kStripButton{56, 22};  // mute, polarity, curve
constexpr Size kMixButton{52, 20};
constexpr Size kStepButton{24, 18};
constexpr Size kPositionButton{28, 22};
constexpr Size kUnitButton{52, 22};
constexpr Size kFileButton{56, 24};
constexpr Size kLinkButton{76, 24};
constexpr Size kInputButton{52, 24};
constexpr Size kCommandButton{100, 32};
constexpr Size kConnectButton{120, 32};
constexpr Size kResetButton{72, 24};
constexpr Size kDelaySetupButton{96, 24};
// Fader channel width = the slider's left margin + thumb width + right margin
// (21 + 24 + 1 for the channel gains, 23 + 24 + 1 for the master).
constexpr Size kGainChannel{46, 160};
constexpr Size kMasterChannel{48, 160};
constexpr Size kThumb{24, 18};

constexpr SkinCaption kChannelsZh{"通道1|通道2|通道3|通道4|通道5|通道6", ""};
constexpr SkinCaption kChannelsEn{"", "CH1|CH2|CH3|CH4|CH5|CH6"};
constexpr SkinCaption kSpeakers{"前左|前右|后左|后右|超低1|超低2", "FL|FR|RL|RR|SUB1|SUB2"};
constexpr SkinCaption kMuteText{"静音", "MUTE"};
constexpr SkinCaption kInvertedZh{"反相", ""};
constexpr SkinCaption kNormalZh{"正相", ""};
constexpr SkinCaption kInvertedEn{"", "180°"};
constexpr SkinCaption kNormalEn{"", "0°"};
constexpr SkinCaption kCurveZh{"曲线", ""};
constexpr SkinCaption kCurveEn{"", "Line"};
constexpr SkinCaption kMicMix{"左输入", "INL"};
constexpr SkinCaption kMusicMix{"右输入", "INR"};
constexpr SkinCaption kUnits{"毫秒|英寸|厘米", "MS|INCH|CM"};
constexpr SkinCaption kOpen{"打开", "Open"};
constexpr SkinCaption kSave{"保存", "Save"};
constexpr SkinCaption kInput1{"输入1", "IN1"};
constexpr SkinCaption kInput2{"输入2", "IN2"};
constexpr SkinCaption kCommandsZh{"语言|程序|系统|报告|关于", ""};
constexpr SkinCaption kCommandsEn{"", "Language|Program|System|Report|About"};
constexpr SkinCaption kConnectedZh{"已连接", ""};
constexpr SkinCaption kConnectedEn{"", "Connected"};
constexpr SkinCaption kConnectZh{"连接", ""};
constexpr SkinCaption kConnectEn{"", "Connect"};
constexpr SkinCaption kResetZh{"复位", ""};
constexpr SkinCaption kResetEn{"", "Reset"};
constexpr SkinCaption kDelaySetupZh{"延时设置", ""};
constexpr SkinCaption kDelaySetupEn{"", "Delay Set"};
constexpr SkinCaption kLink12Zh{"联动1-2", ""};
constexpr SkinCaption kLink34Zh{"联动3-4", ""};
constexpr SkinCaption kLink56Zh{"联动5-6", ""};
constexpr SkinCaption kLinkAllZh{"全部联动", ""};
constexpr SkinCaption kLink12En{"", "Link 1-2"};
constexpr SkinCaption kLink34En{"", "Link 3-4"};
constexpr SkinCaption kLink56En{"", "Link 5-6"};
constexpr SkinCaption kLinkAllEn{"", "Link All"};
constexpr SkinCaption kNone{};

constexpr SkinBitmap kRows[] = {
    // Backdrop (Chinese 285, English 284); the controls paint over it.
    Art(284, SkinKind::PageBackground, kViewBackground, kBackdrop),
    Art(285, SkinKind::PageBackground, kViewBackground, kBackdrop),

    // Channel select 6703+k: checked / unchecked normal / unchecked hover.
    Face(303, 6, kChannelButton, kChannel, Normal, kOff, kChannelsEn),
    Face(313, 6, kChannelButton, kChannel, Hover, kOff, kChannelsEn),
    Face(323, 6, kChannelButton, kChannel, Normal, kOn, kChannelsEn),
    Face(403, 6, kChannelButton, kChannel, Normal, kOff, kChannelsZh),
    Face(413, 6, kChannelButton, kChannel, Hover, kOff, kChannelsZh),
    Face(423, 6, kChannelButton, kChannel, Normal, kOn, kChannelsZh),
    // Their alternate pairs on 6703..6706 (checked, unchecked).
    Face(330, 4, kChannelButton, kChannel, Normal, kOn, kChannelsEn),
    Face(340, 4, kChannelButton, kChannel, Normal, kOff, kChannelsEn),
    Face(430, 4, kChannelButton, kChannel, Normal, kOn, kChannelsZh),
    Face(440, 4, kChannelButton, kChannel, Normal, kOff, kChannelsZh),

    // Car-diagram buttons 8900+k.
    Face(8930, 6, kSpeakerButton, kChannel, Normal, kOff, kSpeakers),
    Face(8940, 6, kSpeakerButton, kChannel, Hover, kOff, kSpeakers),
    Face(8950, 6, kSpeakerButton, kChannel, Normal, kOn, kSpeakers),

    // Gain faders 8650+k and the master fader 2227. The normal track is the
    // filled one: the slider shows it below the thumb and the active (empty)
    // one above.
    Thumb(280, kThumb, kGainThumb, kOff),
    Channel(281, kGainChannel, kGainFader, kOn, 21),
    Thumb(282, kThumb, kGainThumb, kOn),
    Channel(283, kGainChannel, kGainFader, kOff, 21),
    Channel(357, kMasterChannel, kMasterFader, kOff, 23),
    Thumb(358, kThumb, kMasterThumb, kOff),

    // Mute 6052+k: checked = muted.
    Face(234, 1, kStripButton, kMute, Hover, kOn, kMuteText),
    Face(235, 1, kStripButton, kMute, Normal, kOn, kMuteText),
    Face(236, 1, kStripButton, kMute, Normal, kOff, kMuteText),

    // Polarity 1944+k: checked = inverted.
    Face(3320, 1, kStripButton, kPolarity, Normal, kOn, kInvertedEn),
    Face(3321, 1, kStripButton, kPolarity, Hover, kOff, kNormalEn),
    Face(3322, 1, kStripButton, kPolarity, Normal, kOff, kNormalEn),
    Face(3323, 1, kStripButton, kPolarity, Hover, kOn, kInvertedEn),
    Face(3324, 1, kStripButton, kPolarity, Normal, kOn, kInvertedZh),
    Face(3325, 1, kStripButton, kPolarity, Hover, kOff, kNormalZh),
    Face(3326, 1, kStripButton, kPolarity, Normal, kOff, kNormalZh),
    Face(3327, 1, kStripButton, kPolarity, Hover, kOn, kInvertedZh),

    // Curve display ("Line") 2103+k.
    Face(155, 1, kStripButton, kCurve, Normal, kOff, kCurveEn),
    Face(156, 1, kStripButton, kCurve, Normal, kOn, kCurveEn),
    Face(181, 1, kStripButton, kCurve, Normal, kOff, kCurveZh),
    Face(182, 1, kStripButton, kCurve, Normal, kOn, kCurveZh),

    // Mix switches 8860+k (microphone) and 8870+k (music); the system page's
    // L and R buttons share them.
    Face(8880, 1, kMixButton, kInput, Normal, kOn, kMicMix),
    Face(8881, 1, kMixButton, kInput, Hover, kOn, kMicMix),
    Face(8882, 1, kMixButton, kInput, Normal, kOff, kMicMix),
    Face(8883, 1, kMixButton, kInput, Hover, kOff, kMicMix),
    Face(8890, 1, kMixButton, kInput, Normal, kOn, kMusicMix),
    Face(8891, 1, kMixButton, kInput, Hover, kOn, kMusicMix),
    Face(8892, 1, kMixButton, kInput, Normal, kOff, kMusicMix),
    Face(8893, 1, kMixButton, kInput, Hover, kOff, kMusicMix),

    // Delay steps: Down 8920+k, Up 8910+k.
    Face(9000, 6, kStepButton, kTool, Normal, kOff, kNone, SkinGlyph::ArrowDown),
    Face(9010, 6, kStepButton, kTool, Hover, kOff, kNone, SkinGlyph::ArrowDown),
    Face(9020, 6, kStepButton, kTool, Normal, kOff, kNone, SkinGlyph::ArrowUp),
    Face(9030, 6, kStepButton, kTool, Hover, kOff, kNone, SkinGlyph::ArrowUp),

    // Listening positions 2066..2069 share one set.
    Face(9040, 1, kPositionButton, kTool, Normal, kOff, kNone, SkinGlyph::Dot),
    Face(9041, 1, kPositionButton, kTool, Hover, kOff, kNone, SkinGlyph::Dot),
    Face(9042, 1, kPositionButton, kTool, Normal, kOn, kNone, SkinGlyph::Dot),

    // Delay unit 2064: normal 8970+u, hover 8973+u.
    Face(8970, 3, kUnitButton, kTool, Normal, kOff, kUnits),
    Face(8973, 3, kUnitButton, kTool, Hover, kOff, kUnits),

    // Mode files: Open 2070 (pressed, hover, normal), Save 2071.
    Face(3360, 1, kFileButton, kTool, Pressed, kOff, kOpen),
    Face(3361, 1, kFileButton, kTool, Hover, kOff, kOpen),
    Face(3362, 1, kFileButton, kTool, Normal, kOff, kOpen),
    Face(3363, 1, kFileButton, kTool, Pressed, kOff, kSave),
    Face(3364, 1, kFileButton, kTool, Hover, kOff, kSave),
    Face(3365, 1, kFileButton, kTool, Normal, kOff, kSave),

    // Link toggles 2247, 2248, 2249 and the whole car 2250 (checked, unchecked).
    Face(3330, 1, kLinkButton, kLink, Normal, kOn, kLink12En),
    Face(3331, 1, kLinkButton, kLink, Normal, kOff, kLink12En),
    Face(3332, 1, kLinkButton, kLink, Normal, kOn, kLink34En),
    Face(3333, 1, kLinkButton, kLink, Normal, kOff, kLink34En),
    Face(3334, 1, kLinkButton, kLink, Normal, kOn, kLink56En),
    Face(3335, 1, kLinkButton, kLink, Normal, kOff, kLink56En),
    Face(3336, 1, kLinkButton, kLink, Normal, kOn, kLinkAllEn),
    Face(3337, 1, kLinkButton, kLink, Normal, kOff, kLinkAllEn),
    Face(3340, 1, kLinkButton, kLink, Normal, kOn, kLink12Zh),
    Face(3341, 1, kLinkButton, kLink, Normal, kOff, kLink12Zh),
    Face(3342, 1, kLinkButton, kLink, Normal, kOn, kLink34Zh),
    Face(3343, 1, kLinkButton, kLink, Normal, kOff, kLink34Zh),
    Face(3344, 1, kLinkButton, kLink, Normal, kOn, kLink56Zh),
    Face(3345, 1, kLinkButton, kLink, Normal, kOff, kLink56Zh),
    Face(3346, 1, kLinkButton, kLink, Normal, kOn, kLinkAllZh),
    Face(3347, 1, kLinkButton, kLink, Normal, kOff, kLinkAllZh),

    // Input source IN1 1992 and IN2 1993 (selected, selected hover, normal, hover).
    Face(290, 1, kInputButton, kInput, Normal, kOn, kInput1),
    Face(291, 1, kInputButton, kInput, Hover, kOn, kInput1),
    Face(292, 1, kInputButton, kInput, Normal, kOff, kInput1),
    Face(293, 1, kInputButton, kInput, Hover, kOff, kInput1),
    Face(294, 1, kInputButton, kInput, Normal, kOn, kInput2),
    Face(295, 1, kInputButton, kInput, Hover, kOn, kInput2),
    Face(296, 1, kInputButton, kInput, Normal, kOff, kInput2),
    Face(297, 1, kInputButton, kInput, Hover, kOff, kInput2),

    // Command column 8800+q: the language switch, Program, System, Report, About.
    Face(8700, 5, kCommandButton, kCommand, Normal, kOff, kCommandsZh),
    Face(8710, 5, kCommandButton, kCommand, Hover, kOff, kCommandsZh),
    Face(8720, 5, kCommandButton, kCommand, Normal, kOff, kCommandsEn),
    Face(8730, 5, kCommandButton, kCommand, Hover, kOff, kCommandsEn),

    // Connect 1413, by connection and language (the ids interleave).
    Face(8740, 1, kConnectButton, kConnect, Hover, kOff, kConnectZh),
    Face(8741, 1, kConnectButton, kConnect, Normal, kOn, kConnectedZh),
    Face(8742, 1, kConnectButton, kConnect, Hover, kOff, kConnectEn),
    Face(8743, 1, kConnectButton, kConnect, Normal, kOn, kConnectedEn),
    Face(8750, 1, kConnectButton, kConnect, Hover, kOn, kConnectedZh),
    Face(8751, 1, kConnectButton, kConnect, Normal, kOff, kConnectZh),
    Face(8752, 1, kConnectButton, kConnect, Hover, kOn, kConnectedEn),
    Face(8753, 1, kConnectButton, kConnect, Normal, kOff, kConnectEn),

    // Equaliser reset 2228 and the delay manager 2246.
    Face(3300, 1, kResetButton, kTool, Normal, kOff, kResetEn),
    Face(3301, 1, kResetButton, kTool, Hover, kOff, kResetEn),
    Face(3302, 1, kResetButton, kTool, Normal, kOff, kResetZh),
    Face(3303, 1, kResetButton, kTool, Hover, kOff, kResetZh),
    Face(3350, 1, kDelaySetupButton, kTool, Normal, kOff, kDelaySetupEn),
    Face(3351, 1, kDelaySetupButton, kTool, Hover, kOff, kDelaySetupEn),
    Face(3352, 1, kDelaySetupButton, kTool, Normal, kOff, kDelaySetupZh),
    Face(3353, 1, kDelaySetupButton, kTool, Hover, kOff, kDelaySetupZh),

    // Icons of the document template (129) and of the main frame (273, small).
    Art(129, SkinKind::Icon, {32, 32}, kEmblem),
    Art(273, SkinKind::Icon, {16, 16}, kEmblem),
};

}  // namespace

std::span<const SkinBitmap> MainViewSkins() { return kRows; }

}  // namespace skin
