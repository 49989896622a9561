#pragma once
// One equaliser band column of a band page's template: title, type list,
// frequency, bandwidth, Q and gain (each an edit with its spin; the gain's
// spin only holds the value), fader and Bypass box, in rows from the top.

#include <array>
#include <span>

#include "res/PageTemplateStyles.h"

// The first id of each row; band b's control is that id + b.
struct ShelfBandIds {
    int title, type, freqEdit, freqSpin, widthEdit, widthSpin, qEdit, qSpin, gainEdit, gainSpin, fader, bypass;
};

// Where the column lies and how its controls start out.
struct ShelfBandPlace {
    int x, width;
    int faderX, faderY, faderHeight;  // faderX from the column's left
    int bypassY;
    const char* bypassText;
    std::span<const char* const> types;
    DWORD typeStyle = page_style::kList;
    DWORD widthStyle = ~DWORD{0};  // masks the bandwidth and Q rows' styles
};

constexpr int kShelfBandControls = 12;

template <size_t N>
constexpr void AddShelfBand(std::array<DialogControl, N>& out, int& n, const ShelfBandIds& ids, int b,
                            const char* title, const ShelfBandPlace& at)
{
    using namespace page_style;
    const int x = at.x;
    const int w = at.width;
    out[n++] = {ControlKind::Static, ids.title + b, title, x, 9, w, 10, kCaption};
    out[n++] = {ControlKind::ComboBox, ids.type + b, "", x, 20, w, 80, at.typeStyle, 0, at.types};
    out[n++] = {ControlKind::Edit, ids.freqEdit + b, "", x, 34, w, 12, kField};
    out[n++] = {ControlKind::UpDown, ids.freqSpin + b, "", x + w - 8, 34, 8, 12, kSpin};
    out[n++] = {ControlKind::Edit, ids.widthEdit + b, "", x, 47, w, 12, kField & at.widthStyle};
    out[n++] = {ControlKind::UpDown, ids.widthSpin + b, "", x + w - 8, 47, 8, 12, kSpin & at.widthStyle};
    out[n++] = {ControlKind::Edit, ids.qEdit + b, "", x, 60, w, 12, kField & at.widthStyle};
    out[n++] = {ControlKind::UpDown, ids.qSpin + b, "", x + w - 8, 60, 8, 12, kSpin & at.widthStyle};
    out[n++] = {ControlKind::Edit, ids.gainEdit + b, "", x, 73, w, 12, kField};
    out[n++] = {ControlKind::UpDown, ids.gainSpin + b, "", x + w - 1, 73, 1, 12, kValueSpin};
    out[n++] = {ControlKind::Static, ids.fader + b, "", x + at.faderX, at.faderY, 15, at.faderHeight, kFader};
    out[n++] = {ControlKind::Button, ids.bypass + b, at.bypassText, x, at.bypassY, w, 10, kCheck};
}

// The lists and the three band columns that the subwoofer and compact output
// pages share.
namespace three_band_page {

constexpr const char* kReleases[] = {"Atk × 2", "Atk × 4", "Atk × 6", "Atk × 8", "Atk × 16", "Atk × 32"};
constexpr const char* kFamilies[] = {"Link_Ril", "Bessel", "BTWorth"};
constexpr const char* kSlopes[] = {"12dB/Oct", "24dB/Oct"};
constexpr const char* kBandTypes[] = {"PEQ", "Lo/6dB", "Lo/12dB", "Hi/6dB", "Hi/12dB"};
constexpr const char* kBandTitles[] = {"EQ 1", "EQ 2", "EQ 3"};

// The page's own controls, then its three band columns at bandX, each placed
// as `place` says (its x taken from bandX, its types the shelf types).
template <size_t Fixed>
constexpr std::array<DialogControl, Fixed + 3 * kShelfBandControls> Controls(const DialogControl (&fixed)[Fixed],
                                                                            const ShelfBandIds& ids,
                                                                            const int (&bandX)[3], ShelfBandPlace place)
{
    std::array<DialogControl, Fixed + 3 * kShelfBandControls> controls{};
    int n = 0;
    for (const DialogControl& control : fixed)
        controls[n++] = control;
    place.types = kBandTypes;
    for (int b = 0; b < 3; ++b) {
        place.x = bandX[b];
        AddShelfBand(controls, n, ids, b, kBandTitles[b], place);
    }
    return controls;
}

}  // namespace three_band_page
