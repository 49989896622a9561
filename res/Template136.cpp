#include <array>

#include "res/OutputPageTemplate.h"
#include "res/PageTemplateStyles.h"

namespace {

using namespace page_style;

constexpr int kBands = 31;
constexpr int kColumnLeft = 4;
constexpr int kColumnPitch = 28;
constexpr int kColumnWidth = 27;
constexpr int kSpinWidth = 1;

constexpr const char* kBandNumbers[kBands] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                                              "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22",
                                              "23", "24", "25", "26", "27", "28", "29", "30", "31"};

constexpr const char* kSlopes[] = {"12dB/Oct", "18dB/Oct", "24dB/Oct", "30dB/Oct",
                                   "36dB/Oct", "42dB/Oct", "48dB/Oct"};
constexpr const char* kReleases[] = {"Atk × 2", "Atk × 4", "Atk × 6", "Atk × 8", "Atk × 16", "Atk × 32"};

// One band column, top to bottom: number, frequency, bandwidth and gain
// (each an edit with its spin), fader, bypass.
constexpr int kPerBand = 9;

// The controls right of the band columns and the channel block, which lies
// below the visible page area (from y 175 down). Its rows stand as far apart
// as its drop-down lists are tall.
constexpr DialogControl kFixedControls[] = {
    // The row captions fill the room between band 31 and the PEQ/GEQ switch,
    // wide enough for "带宽/Oct" and "增益/dB".
    {ControlKind::Static, 1430, "BW/Oct", 873, 30, 63, 12, kCaption},
    {ControlKind::Static, 1432, "Gain/dB", 873, 45, 63, 12, kCaption},
    {ControlKind::Button, 5686, "BY", 937, 23, 40, 14, kSkinned},
    {ControlKind::Button, 1976, "ALLBYPASS", 949, 103, 44, 14, kSkinned},

    {ControlKind::Static, 1427, "HPF", 4, 178, 36, 12, kCaption},
    {ControlKind::ComboBox, 1001, "", 44, 178, 56, 80, kList},
    {ControlKind::ComboBox, 1014, "", 104, 178, 56, 100, kList, 0, kSlopes},
    {ControlKind::Edit, 1004, "", 164, 178, 48, 12, kField},
    {ControlKind::UpDown, 1351, "", 212, 178, 10, 12, kSpin},
    {ControlKind::Static, 1428, "LPF", 4, 194, 36, 12, kCaption},
    {ControlKind::ComboBox, 1013, "", 44, 194, 56, 80, kList},
    {ControlKind::ComboBox, 1015, "", 104, 194, 56, 100, kList, 0, kSlopes},
    {ControlKind::Edit, 1005, "", 164, 194, 48, 12, kField},
    {ControlKind::UpDown, 1352, "", 212, 194, 10, 12, kSpin},
    {ControlKind::Button, 1870, "All ByPass", 900, 201, 60, 12, kCheck},

    {ControlKind::Static, 1471, "Threshold", 240, 178, 50, 12, kCaption},
    {ControlKind::Edit, 1010, "", 294, 178, 48, 12, kField},
    {ControlKind::UpDown, 1308, "", 342, 178, 10, 12, kSpin},
    {ControlKind::Static, 1611, "Attach Time", 240, 194, 50, 12, kCaption},
    {ControlKind::Edit, 1609, "", 294, 194, 48, 12, kField},
    {ControlKind::UpDown, 1613, "", 342, 194, 10, 12, kSpin},
    {ControlKind::Static, 1612, "Release Time", 240, 210, 50, 12, kCaption},
    {ControlKind::ComboBox, 1614, "", 294, 210, 58, 100, kList, 0, kReleases},

    {ControlKind::Static, 1627, "Gain", 370, 178, 40, 12, kCaption},
    {ControlKind::Edit, 1625, "", 414, 178, 40, 12, kField},
    {ControlKind::UpDown, 1626, "", 454, 178, 10, 12, kSpin},
    {ControlKind::Static, 1860, "Polarity", 370, 194, 40, 12, kCaption},
    {ControlKind::ComboBox, 1861, "", 414, 194, 50, 60, kList},
    {ControlKind::Static, 1470, "Delay", 370, 210, 40, 12, kCaption},

    {ControlKind::Button, 6710, "INL", 484, 178, 40, 12, kCheck},
    {ControlKind::Edit, 6720, "", 528, 178, 40, 12, kField},
    {ControlKind::UpDown, 6730, "", 568, 178, 10, 12, kSpin},
    {ControlKind::Button, 6711, "INR", 484, 194, 40, 12, kCheck},
    {ControlKind::Edit, 6721, "", 528, 194, 40, 12, kField},
    {ControlKind::UpDown, 6731, "", 568, 194, 10, 12, kSpin},
    {ControlKind::Edit, 6723, "", 528, 210, 40, 12, kField},
    {ControlKind::UpDown, 6733, "", 568, 210, 10, 12, kSpin},
};

constexpr int kFixedCount = sizeof(kFixedControls) / sizeof(kFixedControls[0]);

constexpr auto BuildControls()
{
    std::array<DialogControl, kBands * kPerBand + kFixedCount> controls{};
    int n = 0;
    for (int i = 0; i < kBands; ++i) {
        const int x = kColumnLeft + kColumnPitch * i;
        controls[n++] = {ControlKind::Static, 5280 + i, kBandNumbers[i], x, 3, kColumnWidth, 11, kCaption};
        controls[n++] = {ControlKind::Edit, 5200 + i, "", x, 15, kColumnWidth, 12, kField};
        controls[n++] = {ControlKind::UpDown, 5240 + i, "", x + kColumnWidth - kSpinWidth, 15, kSpinWidth, 12, kValueSpin};
        controls[n++] = {ControlKind::Edit, 4500 + i, "", x, 30, kColumnWidth, 12, kField};
        controls[n++] = {ControlKind::UpDown, 4540 + i, "", x + kColumnWidth - kSpinWidth, 30, kSpinWidth, 12, kValueSpin};
        controls[n++] = {ControlKind::Edit, 5000 + i, "", x, 45, kColumnWidth, 12, kField};
        controls[n++] = {ControlKind::UpDown, 5040 + i, "", x + kColumnWidth - kSpinWidth, 45, kSpinWidth, 12, kValueSpin};
        controls[n++] = {ControlKind::Static, 5100 + i, "", x + 4, 60, 19, 60, kFader};
        controls[n++] = {ControlKind::Button, 5320 + i, "BY", x + 3, 122, 21, 10, kSkinned};
    }
    for (const DialogControl& control : kFixedControls)
        controls[n++] = control;
    return controls;
}

constexpr auto kOutputPageControls = BuildControls();

}  // namespace

const DialogTemplate kOutputPageTemplate{
    IDD_OUTPUT_PAGE, 0, 0, 1004, 335, WS_CHILD, 0, "", "Arial", 7, kOutputPageControls};
