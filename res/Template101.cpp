#include <algorithm>
#include <array>
#include <iterator>

#include "res/LinkTemplates.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kHidden = WS_CHILD;
constexpr DWORD kSkinned = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kNumEdit = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kSpin = UDS_ARROWKEYS | UDS_ALIGNRIGHT;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const char* const kFamilies[] = {"Link_Ril", "Bessel", "Butter_W"};
const char* const kSlopes[] = {"12dB/Oct", "18dB/Oct", "24dB/Oct", "30dB/Oct",
                               "36dB/Oct", "42dB/Oct", "48dB/Oct", "OFF"};
const char* const kLinkGroups[] = {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6"};

// The strip: one column per output, 80 dialog units apart, below the graph.
constexpr int kStripLeft = 92;
constexpr int kColumn = 80;
constexpr int kStripTop = 280;
// A fader stands below its channel button and is as tall as its track
// bitmap (160 pixels); its gain read-out follows below it.
constexpr int kFaderTop = kStripTop + 18;
constexpr int kFaderHeight = 99;
constexpr int kReadoutTop = kFaderTop + kFaderHeight + 2;
constexpr int kReadoutHeight = 14;

// The car diagram's speakers: front pair, rear pair, the two subwoofers.
constexpr std::array<std::array<int, 2>, 6> kSpeakerAt{{{640, 143}, {745, 143}, {640, 181}, {745, 181},
                                                        {640, 219}, {745, 219}}};

constexpr int X(int k, int dx) { return kStripLeft + kColumn * k + dx; }

constexpr int kColumnControls = 15;

// The controls of output k's column, with its car-diagram button and read-out.
constexpr std::array<DialogControl, kColumnControls> ChannelColumn(int k)
{
    const int top = kStripTop;
    const auto [sx, sy] = kSpeakerAt[static_cast<size_t>(k)];
    return {{
        {ControlKind::Button, 6703 + k, "", X(k, 0), top, 56, 17, kChild | kSkinned},
        {ControlKind::Static, 8650 + k, "", X(k, 0), kFaderTop, 31, kFaderHeight, kChild | SS_NOTIFY | WS_TABSTOP},
        {ControlKind::Static, 1404 + k, "", X(k, 32), kFaderTop, 6, kFaderHeight, kHidden | SS_NOTIFY},
        {ControlKind::Button, 6052 + k, "", X(k, 40), top + 20, 37, 14, kChild | kSkinned},
        {ControlKind::Button, 1944 + k, "POL", X(k, 40), top + 37, 37, 14, kChild | kSkinned},
        {ControlKind::Button, 2103 + k, "Line", X(k, 40), top + 54, 37, 14, kHidden | kSkinned},
        {ControlKind::Button, 8860 + k, "INL", X(k, 40), top + 71, 35, 13, kHidden | kSkinned},
        {ControlKind::Button, 8870 + k, "INR", X(k, 40), top + 85, 35, 13, kHidden | kSkinned},
        {ControlKind::Button, 8910 + k, "Up", X(k, 40), top + 99, 16, 11, kHidden | kSkinned},
        {ControlKind::Button, 8920 + k, "Down", X(k, 58), top + 99, 16, 11, kHidden | kSkinned},
        {ControlKind::Edit, 8630 + k, "", X(k, 0), kReadoutTop, 40, kReadoutHeight, kChild | kNumEdit},
        {ControlKind::UpDown, 8640 + k, "", X(k, 40), kReadoutTop, 10, kReadoutHeight, kHidden | kSpin},
        {ControlKind::ComboBox, 8600 + k, "", X(k, 44), top + 104, 30, 60, kHidden | kCombo, 0, kLinkGroups},
        {ControlKind::Button, 8900 + k, "", sx, sy, 37, 16, kChild | kSkinned},
        {ControlKind::Static, 8960 + k, "", sx - 8, sy + 17, 60, 11, kChild | SS_CENTER},
    }};
}

// The main form, as large as the frame's fixed outer size (1260 by 725
// pixels), so that it fills the client area whatever frame the platform draws.
// Across the top, the editor pages' tab area: its client rectangle is the
// output page's backdrop, 1225 by 209 pixels. Below it on the left, the
// command column with Connect, the model and preset names and the transfer
// bar; right of that the response graph with the crossover and the car
// diagram, and under them the channel strip with the master fader and the
// link toggles. Hidden controls are kept where their working neighbours are.
constexpr DialogControl kFormControls[] = {
    {ControlKind::Button, 8800, "", 10, 140, 67, 20, kHidden | kSkinned},
    {ControlKind::Button, 8801, "Program", 10, 140, 67, 20, kChild | kSkinned},
    {ControlKind::Button, 8802, "System", 10, 164, 67, 20, kHidden | WS_DISABLED | kSkinned},
    {ControlKind::Button, 8803, "音效上传", 10, 164, 67, 20, kChild | kSkinned},
    {ControlKind::Button, 8804, "About", 10, 188, 67, 20, kChild | kSkinned},
    {ControlKind::Button, 1413, "", 4, 216, 80, 20, kChild | kSkinned},
    {ControlKind::Static, 1873, "", 4, 242, 80, 14, kChild | SS_CENTER},
    {ControlKind::Static, 1483, "Name", 4, 260, 80, 15, kChild | SS_LEFT},
    {ControlKind::Edit, 1002, "", 4, 277, 80, 14, kChild | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY},
    {ControlKind::Static, 1414, "", 4, 295, 80, 8, kChild},
    {ControlKind::Button, 2228, "Reset", 10, 310, 48, 15, kChild | kSkinned},
    {ControlKind::Button, 2246, "editDelay", 10, 330, 64, 15, kChild | kSkinned},
    {ControlKind::Button, 1992, "IN1", 10, 350, 35, 15, kHidden | kSkinned},
    {ControlKind::Button, 1993, "IN2", 47, 350, 35, 15, kHidden | kSkinned},
    {ControlKind::Button, 2296, "", 10, 370, 30, 12, kHidden | BS_PUSHBUTTON},
    {ControlKind::Button, 2297, "", 47, 370, 30, 12, kHidden | BS_PUSHBUTTON},

    // 817 by 129 units at 11, 4 make 1225 by 209 pixels, each edge rounded on its own.
    {ControlKind::TabControl, 1368, "", 11, 4, 817, 129, kChild | WS_TABSTOP},
    {ControlKind::Static, 1000, "", 88, 139, 440, 136, kChild | SS_NOTIFY},

    // The crossover of the current output: high-pass, then low-pass.
    {ControlKind::ComboBox, 5502, "", 534, 143, 56, 60, kChild | kCombo, 0, kFamilies},
    {ControlKind::ComboBox, 5503, "", 534, 159, 56, 90, kChild | kCombo, 0, kSlopes},
    {ControlKind::Edit, 5500, "", 534, 175, 46, 12, kChild | kNumEdit},
    {ControlKind::UpDown, 5501, "", 580, 175, 10, 12, kChild | kSpin},
    {ControlKind::ComboBox, 5512, "", 534, 199, 56, 60, kChild | kCombo, 0, kFamilies},
    {ControlKind::ComboBox, 5513, "", 534, 215, 56, 90, kChild | kCombo, 0, kSlopes},
    {ControlKind::Edit, 5510, "", 534, 231, 46, 12, kChild | kNumEdit},
    {ControlKind::UpDown, 5511, "", 580, 231, 10, 12, kChild | kSpin},

    // Listening positions, the delay unit, the mode files and the position's name.
    {ControlKind::Button, 2066, "1", 600, 256, 19, 14, kHidden | kSkinned},
    {ControlKind::Button, 2067, "2", 621, 256, 19, 14, kHidden | kSkinned},
    {ControlKind::Button, 2068, "3", 642, 256, 19, 14, kHidden | kSkinned},
    {ControlKind::Button, 2069, "4", 663, 256, 19, 14, kHidden | kSkinned},
    {ControlKind::Button, 2064, "", 686, 256, 35, 14, kHidden | kSkinned},
    {ControlKind::Button, 2070, "Open", 724, 256, 37, 15, kHidden | kSkinned},
    {ControlKind::Button, 2071, "Save", 764, 256, 37, 15, kHidden | kSkinned},
    {ControlKind::Static, 2072, "", 600, 243, 80, 11, kHidden | SS_LEFT},

    // The master volume.
    {ControlKind::Static, 2227, "", 576, kFaderTop, 32, kFaderHeight, kChild | SS_NOTIFY | WS_TABSTOP},
    {ControlKind::Edit, 2225, "", 576, kReadoutTop, 40, kReadoutHeight, kChild | kNumEdit},
    {ControlKind::UpDown, 2226, "", 616, kReadoutTop, 10, kReadoutHeight, kHidden | kSpin},

    // The link toggles: the three pairs, then the whole car.
    {ControlKind::Button, 2247, "link12", 640, 300, 51, 15, kChild | kSkinned},
    {ControlKind::Button, 2248, "link34", 640, 319, 51, 15, kChild | kSkinned},
    {ControlKind::Button, 2249, "Link56", 640, 338, 51, 15, kChild | kSkinned},
    {ControlKind::Button, 2250, "linkall", 640, 357, 51, 15, kHidden | kSkinned},
};

// The form's controls, then the six columns in output order.
constexpr auto BuildMainForm()
{
    constexpr size_t fixed = std::size(kFormControls);
    std::array<DialogControl, fixed + 6 * kColumnControls> all{};
    std::copy(std::begin(kFormControls), std::end(kFormControls), all.begin());
    for (int k = 0; k < 6; ++k) {
        const auto column = ChannelColumn(k);
        std::copy(column.begin(), column.end(), all.begin() + fixed + static_cast<size_t>(k * kColumnControls));
    }
    return all;
}

constexpr auto kMainFormControls = BuildMainForm();

}  // namespace

const DialogTemplate kMainFormTemplate{IDD_MAIN_FORM, 0, 0, 840, 446, WS_CHILD, 0, "", "Arial", 8, kMainFormControls};
