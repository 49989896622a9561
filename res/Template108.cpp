#include <array>

#include "res/PageTemplateStyles.h"
#include "res/SystemPageTemplate.h"

namespace {

using namespace page_style;

constexpr DWORD Hidden(DWORD style) { return style & ~WS_VISIBLE; }

constexpr const char* kReleases[] = {"Atk * 2", "Atk * 4", "Atk * 6", "Atk * 8", "Atk * 16", "Atk * 32"};
constexpr const char* kMixes[] = {"L", "R", "L+R"};
constexpr const char* kSources[] = {"Main", "AUX", "High", "Bluetooth"};
constexpr const char* kColumns[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight", "Sub"};

constexpr DialogControl kFixedControls[] = {
    {ControlKind::Button, 5610, "Channel Limiter Seting", 4, 3, 330, 78, kGroup},
    {ControlKind::Static, 5600, "DBu:", 10, 28, 40, 11, kCaption},
    {ControlKind::Static, 5601, "At.Time:", 10, 44, 40, 11, kCaption},
    {ControlKind::Static, 5602, "Re.Time:", 10, 60, 40, 11, kCaption},
    {ControlKind::Static, 5603, "DBu", 10, 90, 40, 11, Hidden(kCaption)},
    {ControlKind::Static, 5604, "At.Time", 10, 104, 40, 11, Hidden(kCaption)},
    {ControlKind::Static, 5605, "Re.Time", 10, 118, 40, 11, Hidden(kCaption)},
    {ControlKind::Static, 9136, "Mix", 10, 132, 40, 11, Hidden(kCaption)},
    {ControlKind::Static, 9137, "Mix", 10, 146, 40, 11, Hidden(kCaption)},
    // The backlight, source and noise gate.
    {ControlKind::Static, 1900, "", 340, 10, 50, 11, Hidden(kCaption)},
    {ControlKind::ComboBox, 1911, "", 394, 10, 60, 60, Hidden(kList)},
    {ControlKind::Static, 2061, "Source", 340, 26, 50, 11, Hidden(kCaption)},
    {ControlKind::ComboBox, 2063, "", 394, 26, 60, 60, Hidden(kList), 0, kSources},
    {ControlKind::Static, 2062, "NoiseGate", 340, 42, 50, 11, Hidden(kCaption)},
    {ControlKind::Edit, 2059, "", 394, 42, 52, 12, Hidden(kField)},
    {ControlKind::UpDown, 2060, "", 446, 42, 8, 12, Hidden(kSpin)},
    // The information lines.
    {ControlKind::Button, 1897, "", 340, 58, 120, 60, Hidden(kGroup)},
    {ControlKind::Edit, 1898, "", 346, 70, 108, 12, Hidden(kField)},
    {ControlKind::Edit, 1003, "", 346, 86, 108, 12, Hidden(kField)},
    {ControlKind::Button, 1899, "", 400, 102, 54, 12, Hidden(kChild | WS_TABSTOP)},
    // The device lock.
    {ControlKind::Button, 1912, "", 340, 120, 120, 48, Hidden(kGroup)},
    {ControlKind::Static, 1913, "", 346, 132, 108, 11, Hidden(kCaption)},
    {ControlKind::Edit, 1004, "", 346, 146, 60, 12, Hidden(kField | ES_PASSWORD)},
    {ControlKind::Button, 1915, "", 410, 146, 44, 12, Hidden(kChild | WS_TABSTOP)},
};

constexpr int kFixedCount = sizeof(kFixedControls) / sizeof(kFixedControls[0]);
// Group, column label, threshold and attack (each an edit with its spin),
// release, L, R and mix choice.
constexpr int kPerOutput = 10;
constexpr int kOutputs = 6;
constexpr int kCount = kFixedCount + kOutputs * kPerOutput;

constexpr auto BuildControls()
{
    std::array<DialogControl, kCount> controls{};
    int n = 0;
    for (const DialogControl& control : kFixedControls)
        controls[n++] = control;
    for (int i = 0; i < kOutputs; ++i) {
        const int x = 54 + i * 56;
        // The sixth output's column is kept out of sight.
        const auto shown = [i](DWORD style) { return i < 5 ? style : Hidden(style); };
        controls[n++] = {ControlKind::Button, i < 5 ? 5611 + i : -1, "", x, 90, 50, 70, Hidden(kGroup)};
        controls[n++] = {ControlKind::Static, i < 5 ? 2271 + i : -1, i < 5 ? kColumns[i] : "", x, 14, 50, 11,
                         shown(kCaption)};
        controls[n++] = {ControlKind::Edit, 5620 + i, "", x, 28, 50, 12, shown(kField)};
        controls[n++] = {ControlKind::UpDown, 5650 + i, "", x + 42, 28, 8, 12, shown(kSpin)};
        controls[n++] = {ControlKind::Edit, 5630 + i, "", x, 44, 50, 12, shown(kField)};
        controls[n++] = {ControlKind::UpDown, 5660 + i, "", x + 42, 44, 8, 12, shown(kSpin)};
        controls[n++] = {ControlKind::ComboBox, 5640 + i, "", x, 60, 50, 80, shown(kList), 0, kReleases};
        controls[n++] = {ControlKind::Button, 5670 + i, "L", x, 104, 24, 12, Hidden(kSkinned)};
        controls[n++] = {ControlKind::Button, 5680 + i, "R", x + 26, 104, 24, 12, Hidden(kSkinned)};
        controls[n++] = {ControlKind::ComboBox, 9130 + i, "", x, 120, 50, 60, Hidden(kList), 0, kMixes};
    }
    return controls;
}

constexpr auto kSystemPageControls = BuildControls();

}  // namespace

const DialogTemplate kSystemPageTemplate{IDD_SYSTEM_PAGE, 0, 0, 464, 170, WS_CHILD, 0, "", "Arial", 8,
                                         kSystemPageControls};
