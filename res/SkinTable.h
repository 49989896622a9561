#pragma once
// The program's artwork as data: every bitmap, icon and cursor the windows
// load by resource id, with its size, its kind and colours and its caption in
// both languages. The window layer's renderer turns a row into pixels, so the
// whole program keeps one look and no picture is drawn by hand.
//
// A row may stand for a run of consecutive ids (the same face for each of the
// six channels, say); its caption then lists one text per id, separated by '|'.

#include <span>
#include <string>

#include "platform/core/WinTypes.h"

enum class SkinKind : BYTE {
    PageBackground,  // backdrop of a window or page, painted at its own size
    Button,          // a button face in one state
    ListButton,      // drop-down face; the control draws the chosen item over it
    FaderChannel,    // a fader's track with its scale; the slider moves its thumb over it
    FaderThumb,      // a fader's knob; its corner colour is the transparent key
    Picture,         // a still picture with a title
    Icon,            // a window icon (ids are separate from the bitmaps')
};

enum class SkinState : BYTE { Normal, Hover, Pressed };

// A sign drawn on a button face in place of a caption.
enum class SkinGlyph : BYTE { None, ArrowUp, ArrowDown, Dot };

struct SkinLook {
    COLORREF face;    // the surface
    COLORREF accent;  // lit toggles, fader fill, the coloured stripe of a face
    COLORREF text;
};

struct SkinCaption {
    const char* chinese = "";  // UTF-8; empty: the other language's text serves
    const char* english = "";
};

// A text that a picture carries at a place of its own, such as the label of a
// field that its window puts there: a box in the picture's pixels, the text
// drawn at its right end.
struct SkinLabel {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SkinCaption text{};
};

struct SkinBitmap {
    UINT id = 0;
    int count = 1;  // ids id .. id + count - 1
    SkinKind kind = SkinKind::Button;
    int width = 0;  // pixels
    int height = 0;
    SkinLook look{};
    SkinCaption caption{};
    SkinState state = SkinState::Normal;
    bool lit = false;  // the "on" look: a checked toggle, a fader's filled track
    SkinGlyph glyph = SkinGlyph::None;
    int inset = 0;  // fader channel: width of the scale column left of the track
    std::span<const SkinLabel> labels{};
};

// The thumb of every fader is keyed transparent by its corner pixel: this colour.
constexpr COLORREF kSkinThumbKey = RGB(255, 0, 255);

enum class SkinCursorShape : BYTE { Arrow, SizeAll, Hand };

struct SkinCursor {
    UINT id;
    SkinCursorShape shape;
};

// Every bitmap and icon row, window by window.
std::span<const SkinBitmap> SkinTable();

// The row holding bitmap id (icons are not bitmaps), or null.
const SkinBitmap* FindSkinBitmap(UINT id);
// The row holding icon id, or null.
const SkinBitmap* FindSkinIcon(UINT id);
// The cursor resource id, or null.
const SkinCursor* FindSkinCursor(UINT id);

// The caption of id (which the row must hold) in the chosen language, UTF-8.
std::string SkinCaptionText(const SkinBitmap& row, UINT id, bool chinese);
// A label's text in the chosen language, UTF-8; as with captions, an empty
// text takes the other language's.
std::string SkinLabelText(const SkinLabel& label, bool chinese);
