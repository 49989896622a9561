#include <array>

#include "res/EffectPageTemplate.h"
#include "res/PageTemplateStyles.h"

namespace {

using namespace page_style;

// A parameter column: edit at the top, fader below, caption at the bottom.
struct Column {
    int edit, spin, fader, caption;
    const char* text;
};

constexpr Column kEcho[] = {{1004, 1783, 1785, 1784, "Level"},
                            {1296, 1304, 1689, 1466, "Delay"},
                            {1297, 1305, 1690, 1467, "Space"},
                            {1298, 1306, 1691, 1468, "Repeat"},
                            {1299, 1307, 1692, 1469, "LoRatio"}};
constexpr Column kReverb[] = {{1294, 1302, 1686, 1462, "Level"},
                              {1292, 1300, 1684, 1460, "Time"},
                              {1293, 1301, 1685, 1461, "PreDelay"},
                              {1295, 1303, 1687, 1463, "LoRatio"}};
constexpr Column kCrossover[] = {{1003, 1696, 1697, 1699, "HPF"}, {1002, 1695, 1698, 1700, "LPF"}};

// Wide enough for the longest caption of either language under each column.
constexpr int kColumnPitch = 34;
constexpr int kCrossoverPitch = 80;
constexpr int kBandLeft = 538;
constexpr int kBandPitch = 40;
constexpr int kBands = 3;

constexpr const char* kBandTitles[kBands] = {"EQ 1", "EQ 2", "EQ 3"};
constexpr const char* kSlopes[] = {"12dB/Oct", "24dB/Oct"};

constexpr DialogControl kFixedControls[] = {
    {ControlKind::Button, 1464, "", 4, 2, 176, 186, kGroup},
    {ControlKind::Static, 1465, "Echo", 10, 9, 164, 11, kCaption},
    {ControlKind::Button, 1458, "", 184, 2, 142, 186, kGroup},
    {ControlKind::Static, 1459, "Reverb", 190, 9, 130, 11, kCaption},
    {ControlKind::Button, 1715, "", 330, 2, 152, 186, kGroup},
    {ControlKind::ComboBox, 1742, "", 345, 150, 50, 60, kList, 0, kSlopes},
    {ControlKind::ComboBox, 1744, "", 425, 150, 50, 60, kList, 0, kSlopes},
    {ControlKind::Button, 1693, "", 486, 2, 175, 186, kGroup},
    {ControlKind::Static, 1433, "Freq/Hz", 490, 21, 44, 12, kCaption},
    {ControlKind::Static, 1434, "BW/Oct", 490, 35, 44, 12, kCaption},
    {ControlKind::Static, 1435, "Q", 490, 49, 44, 12, kCaption},
    {ControlKind::Static, 1436, "Gain/dB", 490, 63, 44, 12, kCaption},
    {ControlKind::Button, 1869, "ByPass", 495, 108, 50, 10, kCheck},
};

constexpr int kParamColumns = 5 + 4 + 2;
constexpr int kFixedCount = sizeof(kFixedControls) / sizeof(kFixedControls[0]);
constexpr int kPerColumn = 4;
// Title, frequency, bandwidth, Q and gain (each an edit with its spin),
// fader, Bypass.
constexpr int kPerBand = 11;

constexpr void AddColumn(std::array<DialogControl, kParamColumns * kPerColumn + kBands * kPerBand + kFixedCount>& out,
                         int& n, const Column& c, int x, int width, int captionWidth)
{
    out[n++] = {ControlKind::Edit, c.edit, "", x, 23, width, 12, kField};
    out[n++] = {ControlKind::UpDown, c.spin, "", x + width - 1, 23, 1, 12, kValueSpin};
    out[n++] = {ControlKind::Static, c.fader, "", x + (width - 25) / 2, 38, 25, 93, kFader};
    out[n++] = {ControlKind::Static, c.caption, c.text, x + (width - captionWidth) / 2, 134, captionWidth, 12,
                kCaption};
}

constexpr auto BuildControls()
{
    std::array<DialogControl, kParamColumns * kPerColumn + kBands * kPerBand + kFixedCount> controls{};
    int n = 0;
    for (const DialogControl& control : kFixedControls)
        controls[n++] = control;
    for (int k = 0; k < 5; ++k)
        AddColumn(controls, n, kEcho[k], 10 + kColumnPitch * k, 28, kColumnPitch - 1);
    for (int k = 0; k < 4; ++k)
        AddColumn(controls, n, kReverb[k], 190 + kColumnPitch * k, 28, kColumnPitch - 1);
    for (int k = 0; k < 2; ++k)
        AddColumn(controls, n, kCrossover[k], 350 + kCrossoverPitch * k, 40, 42);
    for (int i = 0; i < kBands; ++i) {
        const int x = kBandLeft + kBandPitch * i;
        controls[n++] = {ControlKind::Static, 6030 + i, kBandTitles[i], x, 9, 36, 10, kCaption};
        controls[n++] = {ControlKind::Edit, 6000 + i, "", x, 21, 36, 12, kField};
        controls[n++] = {ControlKind::UpDown, 6012 + i, "", x + 28, 21, 8, 12, kSpin};
        controls[n++] = {ControlKind::Edit, 6003 + i, "", x, 35, 36, 12, kField};
        controls[n++] = {ControlKind::UpDown, 6015 + i, "", x + 28, 35, 8, 12, kSpin};
        controls[n++] = {ControlKind::Edit, 6006 + i, "", x, 49, 36, 12, kField};
        controls[n++] = {ControlKind::UpDown, 6018 + i, "", x + 28, 49, 8, 12, kSpin};
        controls[n++] = {ControlKind::Edit, 6009 + i, "", x, 63, 36, 12, kField};
        controls[n++] = {ControlKind::UpDown, 6021 + i, "", x + 35, 63, 1, 12, kValueSpin};
        controls[n++] = {ControlKind::Static, 6040 + i, "", x + 10, 78, 15, 53, kFader};
        controls[n++] = {ControlKind::Button, 1378 + i, "Bypass", x, 134, 39, 10, kCheck};
    }
    return controls;
}

constexpr auto kEffectPageControls = BuildControls();

}  // namespace

const DialogTemplate kEffectPageTemplate{
    IDD_EFFECT_PAGE, 0, 0, 665, 192, WS_CHILD, 0, "", "Arial", 8, kEffectPageControls};
