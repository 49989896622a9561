#include <array>

#include "res/PageTemplateStyles.h"
#include "res/ShelfBandTemplate.h"
#include "res/SubwooferPageTemplate.h"

namespace {

using namespace page_style;
using namespace three_band_page;

constexpr DialogControl kFixedControls[] = {
    // Gain, delay, polarity and the limiter.
    {ControlKind::Button, 7503, "", 4, 3, 154, 89, kGroup},
    {ControlKind::Static, 7510, "Gain", 10, 12, 44, 11, kCaption},
    {ControlKind::Edit, 7511, "", 58, 12, 50, 12, kField},
    {ControlKind::UpDown, 7512, "", 100, 12, 8, 12, kSpin},
    {ControlKind::Static, 7520, "Delay", 10, 27, 44, 11, kCaption},
    {ControlKind::Edit, 7521, "", 58, 27, 50, 12, kField},
    {ControlKind::UpDown, 7522, "", 100, 27, 8, 12, kSpin},
    {ControlKind::Static, 1864, "Polarity", 10, 42, 44, 11, kCaption},
    {ControlKind::ComboBox, 1865, "", 58, 42, 50, 60, kList},
    {ControlKind::Button, 7530, "POL", 112, 42, 40, 12, kSkinned},
    {ControlKind::Static, 7531, "Threshold", 10, 57, 44, 11, kCaption},
    {ControlKind::Edit, 7532, "", 58, 57, 42, 12, kField},
    {ControlKind::UpDown, 7533, "", 92, 57, 8, 12, kSpin},
    {ControlKind::Static, 7534, "Attack Time", 10, 72, 44, 11, kCaption},
    {ControlKind::Edit, 7535, "", 58, 72, 42, 12, kField},
    {ControlKind::UpDown, 7536, "", 92, 72, 8, 12, kSpin},
    {ControlKind::Static, 7537, "Release Time", 104, 57, 50, 11, kCaption},
    {ControlKind::ComboBox, 7538, "", 104, 72, 50, 80, kList, 0, kReleases},
    // The mix of microphone, music and effect.
    {ControlKind::Button, 7500, "", 165, 3, 121, 89, kGroup},
    {ControlKind::Static, 7540, "Mixer", 171, 12, 109, 11, kCaption},
    {ControlKind::Button, 7541, "MIC Gain", 171, 30, 55, 10, kCheck},
    {ControlKind::Button, 7542, "Music Gain", 171, 48, 55, 10, kCheck},
    {ControlKind::Button, 7543, "Echo Gain", 171, 66, 55, 10, kCheck},
    {ControlKind::Edit, 7544, "", 230, 29, 50, 12, kField},
    {ControlKind::Edit, 7545, "", 230, 47, 50, 12, kField},
    {ControlKind::Edit, 7546, "", 230, 65, 50, 12, kField},
    {ControlKind::UpDown, 7547, "", 272, 29, 8, 12, kSpin},
    {ControlKind::UpDown, 7548, "", 272, 47, 8, 12, kSpin},
    {ControlKind::UpDown, 7549, "", 272, 65, 8, 12, kSpin},
    // The crossover and the microphone reduce.
    {ControlKind::Button, 7502, "", 4, 94, 283, 58, kGroup},
    {ControlKind::Static, 7550, "HPF", 10, 103, 40, 11, kCaption},
    // Each filter's family list takes the whole row, wide enough for its
    // longest name; the frequency and the slope share the row below, the
    // low-pass slope reaching under the microphone reduce.
    {ControlKind::ComboBox, 7551, "", 10, 118, 88, 60, kList, 0, kFamilies},
    {ControlKind::Edit, 7552, "", 10, 134, 44, 12, kField},
    {ControlKind::UpDown, 7553, "", 46, 134, 8, 12, kSpin},
    {ControlKind::ComboBox, 7554, "", 54, 134, 49, 60, kList, 0, kSlopes},
    {ControlKind::Static, 7555, "LPF", 104, 103, 40, 11, kCaption},
    {ControlKind::ComboBox, 7556, "", 104, 118, 88, 60, kList, 0, kFamilies},
    {ControlKind::Edit, 7557, "", 104, 134, 44, 12, kField},
    {ControlKind::UpDown, 7558, "", 140, 134, 8, 12, kSpin},
    {ControlKind::ComboBox, 7559, "", 148, 134, 54, 60, kList, 0, kSlopes},
    {ControlKind::Static, 7690, "Mic Reduce", 196, 103, 48, 11, kCaption},
    {ControlKind::Edit, 7691, "", 196, 118, 40, 12, kField},
    {ControlKind::UpDown, 7693, "", 228, 118, 8, 12, kSpin},
    {ControlKind::Static, 7692, "Threshold", 246, 103, 38, 11, kCaption},
    {ControlKind::Edit, 7694, "", 246, 118, 38, 12, kField},
    {ControlKind::UpDown, 7695, "", 276, 118, 8, 12, kSpin},
    // The equaliser's frame, row captions and bypass-all.
    {ControlKind::Button, 7501, "", 293, 3, 371, 150, kGroup},
    {ControlKind::Static, 7560, "Type", 298, 20, 42, 11, kCaption},
    {ControlKind::Static, 7561, "Freq/Hz", 298, 34, 42, 11, kCaption},
    {ControlKind::Static, 7562, "BW/Oct", 298, 47, 42, 11, kCaption},
    {ControlKind::Static, 7563, "Q", 298, 60, 42, 11, kCaption},
    {ControlKind::Static, 7564, "Gain/dB", 298, 73, 42, 11, kCaption},
    {ControlKind::Button, 1872, "All ByPass", 300, 116, 50, 10, kCheck},
};

constexpr int kBandX[] = {343, 393, 451};
constexpr ShelfBandIds kBandIds{7570, 7580, 7590, 7630, 7600, 7640, 7610, 7650, 7620, 7660, 7670, 7680};

constexpr auto kSubwooferPageControls = Controls(kFixedControls, kBandIds, kBandX, {0, 44, 14, 87, 52, 141, "Bypass", {}});

}  // namespace

const DialogTemplate kSubwooferPageTemplate{
    IDD_SUBWOOFER_PAGE, 0, 0, 669, 268, WS_CHILD, 0, "", "Arial", 8, kSubwooferPageControls};
