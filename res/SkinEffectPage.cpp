// The effect page's own faders: the echo, reverb and crossover columns.
// (Its band gain faders are those of the output page's bands.)
//
// The page names no sizes. A column's fader is 25 by 93 dialog units of
// Arial 8 (about 35 by 150 pixels); the thumb spans the track between the
// slider's margins (11 left, 2 right), and the track leaves the top 5 and
// bottom 7 pixels to the scale's ends.

#include "res/SkinGroups.h"

namespace skin {
namespace {

constexpr Size kColumnFader{34, 150};
constexpr Size kColumnThumb{21, 14};

constexpr SkinBitmap kRows[] = {
    Channel(221, kColumnFader, kGainFader, kOn, 11),
    Thumb(222, kColumnThumb, kGainThumb, kOff),
};

}  // namespace

std::span<const SkinBitmap> EffectPageSkins() { return kRows; }

}  // namespace skin
