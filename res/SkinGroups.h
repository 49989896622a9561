#pragma once
// The skin table is kept window by window: each window's rows live in their
// own file and are listed once in SkinTable.cpp. The helpers below keep a row
// to one readable line.

#include <span>

#include "res/SkinLooks.h"
#include "res/SkinTable.h"

namespace skin {

struct Size {
    int width;
    int height;
};

constexpr bool kOn = true;    // the checked look of a toggle
constexpr bool kOff = false;  // unchecked, or a plain push button

// A button face: ids id .. id + count - 1 in one state.
constexpr SkinBitmap Face(UINT id, int count, Size size, SkinLook look, SkinState state, bool lit,
                          SkinCaption caption, SkinGlyph glyph = SkinGlyph::None)
{
    return {.id = id, .count = count, .kind = SkinKind::Button, .width = size.width, .height = size.height,
            .look = look, .caption = caption, .state = state, .lit = lit, .glyph = glyph};
}

// Any other single picture, with the labels it carries.
constexpr SkinBitmap Art(UINT id, SkinKind kind, Size size, SkinLook look, SkinCaption caption = {},
                         std::span<const SkinLabel> labels = {})
{
    return {.id = id, .kind = kind, .width = size.width, .height = size.height, .look = look, .caption = caption,
            .labels = labels};
}

// A fader track whose scale column is inset pixels wide (the slider's left margin).
constexpr SkinBitmap Channel(UINT id, Size size, SkinLook look, bool lit, int inset)
{
    return {.id = id, .kind = SkinKind::FaderChannel, .width = size.width, .height = size.height, .look = look,
            .lit = lit, .inset = inset};
}

constexpr SkinBitmap Thumb(UINT id, Size size, SkinLook look, bool lit)
{
    return {.id = id, .kind = SkinKind::FaderThumb, .width = size.width, .height = size.height, .look = look,
            .lit = lit};
}

std::span<const SkinBitmap> MainViewSkins();
std::span<const SkinBitmap> PageSkins();
std::span<const SkinBitmap> StartScreenSkins();
std::span<const SkinBitmap> OutputPageSkins();
std::span<const SkinBitmap> EffectPageSkins();
std::span<const SkinBitmap> CloudSkins();
std::span<const SkinBitmap> DelayManagerSkins();
std::span<const SkinBitmap> PresetRecallSkins();
std::span<const SkinBitmap> SystemWindowSkins();
std::span<const SkinBitmap> MusicPageSkins();

}  // namespace skin
