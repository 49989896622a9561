#include <array>

#include "res/CompactPageTemplate.h"
#include "res/PageTemplateStyles.h"
#include "res/ShelfBandTemplate.h"

namespace {

using namespace page_style;
using namespace three_band_page;

constexpr DialogControl kFixedControls[] = {
    // Gain, delay, polarity and the limiter.
    {ControlKind::Button, 7013, "", 4, 3, 172, 89, kGroup},
    {ControlKind::Static, 7020, "Gain", 10, 12, 44, 11, kCaption},
    {ControlKind::Edit, 7021, "", 58, 12, 50, 12, kField},
    {ControlKind::UpDown, 7022, "", 100, 12, 8, 12, kSpin},
    {ControlKind::Static, 7030, "Delay", 10, 27, 44, 11, kCaption},
    {ControlKind::Edit, 7031, "", 58, 27, 50, 12, kField},
    {ControlKind::UpDown, 7032, "", 100, 27, 8, 12, kSpin},
    {ControlKind::Static, 1862, "Polarity", 10, 42, 44, 11, kCaption},
    {ControlKind::ComboBox, 1863, "", 58, 42, 50, 60, kList},
    {ControlKind::Button, 7040, "POL", 112, 42, 40, 12, kSkinned},
    {ControlKind::Static, 7041, "Threshold", 10, 57, 44, 11, kCaption},
    {ControlKind::Edit, 7042, "", 58, 57, 50, 12, kField},
    {ControlKind::UpDown, 7043, "", 100, 57, 8, 12, kSpin},
    {ControlKind::Static, 7050, "Attack Time", 10, 72, 44, 11, kCaption},
    {ControlKind::Edit, 7051, "", 58, 72, 42, 12, kField},
    {ControlKind::UpDown, 7052, "", 92, 72, 8, 12, kSpin},
    {ControlKind::Static, 7053, "Release Time", 112, 57, 60, 11, kCaption},
    {ControlKind::ComboBox, 7054, "", 112, 72, 60, 80, kList, 0, kReleases},
    // The mix of microphone, music and effect.
    {ControlKind::Button, 7012, "", 179, 3, 121, 89, kGroup},
    {ControlKind::Static, 7060, "Mixer", 185, 12, 109, 11, kCaption},
    {ControlKind::Button, 7061, "MIC Gain", 185, 30, 55, 10, kCheck},
    {ControlKind::Button, 7062, "Music Gain", 185, 48, 55, 10, kCheck},
    {ControlKind::Button, 7063, "Echo Gain", 185, 66, 55, 10, kCheck},
    {ControlKind::Edit, 7064, "", 244, 29, 50, 12, kField},
    {ControlKind::Edit, 7065, "", 244, 47, 50, 12, kField},
    {ControlKind::Edit, 7066, "", 244, 65, 50, 12, kField},
    {ControlKind::UpDown, 7067, "", 286, 29, 8, 12, kSpin},
    {ControlKind::UpDown, 7068, "", 286, 47, 8, 12, kSpin},
    {ControlKind::UpDown, 7069, "", 286, 65, 8, 12, kSpin},
    // The high-pass, beside the mix.
    {ControlKind::Button, 7010, "", 306, 3, 80, 89, kGroup},
    {ControlKind::Static, 7055, "HPF", 312, 12, 68, 11, kCaption},
    {ControlKind::ComboBox, 7056, "", 312, 27, 68, 60, kList, 0, kFamilies},
    {ControlKind::Edit, 7057, "", 312, 42, 68, 12, kField},
    {ControlKind::UpDown, 7058, "", 372, 42, 8, 12, kSpin},
    {ControlKind::ComboBox, 7059, "", 312, 57, 68, 60, kList, 0, kSlopes},
    // The equaliser's frame, row captions and bypass-all.
    {ControlKind::Button, 7011, "", 392, 3, 292, 112, kGroup},
    {ControlKind::Static, 7070, "Type", 396, 20, 52, 11, kCaption},
    {ControlKind::Static, 7071, "Freq/Hz", 396, 34, 52, 11, kCaption},
    {ControlKind::Static, 7072, "BW/Oct", 396, 47, 52, 11, kCaption},
    {ControlKind::Static, 7073, "Q", 396, 60, 52, 11, kCaption},
    {ControlKind::Static, 7074, "Gain/dB", 396, 73, 52, 11, kCaption},
    {ControlKind::Button, 1871, "All ByPass", 396, 101, 70, 10, kCheck},
};

// The page lies in the main view's page area, 209 pixels high: each band's
// fader stands beside its edits.
constexpr int kBandX[] = {452, 530, 608};
constexpr ShelfBandIds kBandIds{7075, 7080, 7090, 7130, 7100, 7140, 7110, 7150, 7120, 7160, 7180, 7170};

constexpr auto kCompactPageControls = Controls(kFixedControls, kBandIds, kBandX, {0, 52, 56, 9, 88, 87, "Bypass", {}});

}  // namespace

const DialogTemplate kCompactPageTemplate{
    IDD_COMPACT_PAGE, 0, 0, 669, 268, WS_CHILD, 0, "", "Arial", 8, kCompactPageControls};
