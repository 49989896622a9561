// The output editor page's controls: the band faders, the band bypass
// buttons, the bypass-all switch and the PEQ/GEQ switch in both languages.
// (Its backdrop is among the page backdrops.)
//
// The page names no sizes. A band column is 27 dialog units of Arial 7 wide
// (33 pixels); the fader fills 19 by 60 units of it (82 pixels high, so it
// ends above the bypass button), and its thumb spans the track between the
// slider's margins (3 left, 1 right). The two switches
// right of the columns sit 39 (bypass-all) and 54 (PEQ/GEQ) pixels from the
// page's right edge, which their faces must not pass.

#include "res/SkinGroups.h"

namespace skin {
namespace {

using enum SkinState;

constexpr Size kBandFader{23, 82};
constexpr Size kBandThumb{19, 12};
constexpr Size kBandBypass{26, 15};
constexpr Size kAllBypass{38, 20};
constexpr Size kEqMode{50, 20};

constexpr SkinCaption kBypass{"直通", "BY"};
constexpr SkinCaption kAllBypassText{"全直通", "ALL BY"};
constexpr SkinCaption kPeqEn{"", "PEQ"};
constexpr SkinCaption kGeqEn{"", "GEQ"};
constexpr SkinCaption kPeqZh{"参量均衡", ""};
constexpr SkinCaption kGeqZh{"图示均衡", ""};

constexpr SkinBitmap kRows[] = {
    // Band faders 5100+i: one track, the slider keys the thumb by its corner.
    Channel(217, kBandFader, kGainFader, kOn, 3),
    Thumb(218, kBandThumb, kGainThumb, kOff),

    // Band bypass 5320+i: unchecked 8830 (hover and pressed 8831), checked
    // (bypassed) 8832 (hover and pressed 8833).
    Face(8830, 1, kBandBypass, kMute, Normal, kOff, kBypass),
    Face(8831, 1, kBandBypass, kMute, Hover, kOff, kBypass),
    Face(8832, 1, kBandBypass, kMute, Normal, kOn, kBypass),
    Face(8833, 1, kBandBypass, kMute, Hover, kOn, kBypass),

    // Bypass-all 1976, the same way round from 8820.
    Face(8820, 1, kAllBypass, kMute, Normal, kOff, kAllBypassText),
    Face(8821, 1, kAllBypass, kMute, Hover, kOff, kAllBypassText),
    Face(8822, 1, kAllBypass, kMute, Normal, kOn, kAllBypassText),
    Face(8823, 1, kAllBypass, kMute, Hover, kOn, kAllBypassText),

    // PEQ/GEQ 5686: one face per mode and language (checked = GEQ).
    Face(3310, 1, kEqMode, kCommand, Normal, kOff, kPeqEn),
    Face(3311, 1, kEqMode, kCommand, Normal, kOn, kGeqEn),
    Face(3312, 1, kEqMode, kCommand, Normal, kOff, kPeqZh),
    Face(3313, 1, kEqMode, kCommand, Normal, kOn, kGeqZh),
};

}  // namespace

std::span<const SkinBitmap> OutputPageSkins() { return kRows; }

}  // namespace skin
