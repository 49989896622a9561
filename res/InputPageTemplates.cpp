#include "res/InputPageTemplates.h"

#include <array>

#include "res/PageTemplateStyles.h"
#include "res/ShelfBandTemplate.h"

namespace {

using namespace page_style;

constexpr const char* kLowShelf[] = {"Lo/6", "Lo/12"};
constexpr const char* kHighShelf[] = {"Hi/6", "Hi/12"};
constexpr const char* kPeak[] = {"PEQ"};
constexpr const char* kSlopes[] = {"12dB/Oct", "24dB/Oct"};
constexpr const char* kFamilies[] = {"Link_Ril", "Bessel", "Butter_W"};
constexpr const char* kPolarities[] = {"Pol+", "Pol-"};
constexpr const char* kFeedback[] = {"OFF", "1 Level", "2 Level", "3 Level", "4 Level"};
constexpr const char* kBandTitles[] = {"EQ 1", "EQ 2", "EQ 3", "EQ 4", "EQ 5", "EQ 6", "EQ 7", "EQ 8", "EQ 9"};

constexpr int kBands = 9;
constexpr DWORD kHidden = ~WS_VISIBLE;

// The two pages' ids, which otherwise match one for one.
struct InputIds {
    ShelfBandIds bands;
    int gate[3], delay[3], limiter[3];  // label, edit, spin
    int polarity[3];                    // label, list, button
    int hpf[5], lpf[5];                 // label, edit, spin, slope, family
    int columns[5];
    int allBypass;
    int groups[3];
};

constexpr InputIds kMicIds{{3090, 3200, 3000, 3010, 3020, 3030, 3040, 3050, 3060, 3070, 3100, 1381},
                           {1451, 1310, 1311}, {1452, 1314, 1315}, {1454, 1327, 1328},
                           {1858, 1859, 1316},
                           {1415, 3080, 3081, 1001, 1738}, {1416, 3082, 3083, 1596, 1739},
                           {1819, 1417, 1418, 1419, 1420}, 1866, {1710, 1709, 1711}};

constexpr InputIds kMusicIds{{4080, 4100, 4000, 4036, 4009, 4045, 4018, 4054, 4027, 4063, 4090, 1390},
                             {1455, 1329, 1290}, {1456, 1330, 1291}, {1457, 1326, 1295},
                             {1856, 1857, 1331},
                             {1421, 1332, 1292, 1001, 1740}, {1422, 1333, 1293, 1597, 1741},
                             {1801, 1423, 1424, 1425, 1426}, 1868, {1714, 1712, 1713}};

// The left column: a caption, then an edit with its spin or a list.
constexpr int kLabelX = 10, kLabelW = 62, kFieldX = 76, kFieldW = 54;
constexpr int kLeftW = 178;
constexpr int kEqLeft = 184, kCaptionW = 50;
constexpr int kBandLeft = 242, kBandStep = 44, kBandW = 42;

constexpr int kMaxControls = 200;

struct Builder {
    std::array<DialogControl, kMaxControls> controls{};
    int n = 0;

    constexpr void Add(const DialogControl& control) { controls[n++] = control; }

    constexpr void Frames(const InputIds& ids, int valuesHeight, int filtersTop)
    {
        Add({ControlKind::Button, ids.groups[0], "", 4, 3, kLeftW, valuesHeight, kGroup});
        Add({ControlKind::Button, ids.groups[1], "", 4, filtersTop, kLeftW, 40, kGroup});
        Add({ControlKind::Button, ids.groups[2], "", kEqLeft, 3, 456, 152, kGroup});
    }

    constexpr void ValueRow(const int (&ids)[3], const char* text, int y)
    {
        Add({ControlKind::Static, ids[0], text, kLabelX, y, kLabelW, 11, kCaption});
        Add({ControlKind::Edit, ids[1], "", kFieldX, y, kFieldW, 12, kField});
        Add({ControlKind::UpDown, ids[2], "", kFieldX + kFieldW - 8, y, 8, 12, kSpin});
    }

    constexpr void PolarityRow(const int (&ids)[3], int y)
    {
        Add({ControlKind::Static, ids[0], "Polarity", kLabelX, y, kLabelW, 11, kCaption});
        Add({ControlKind::ComboBox, ids[1], "", kFieldX, y, 44, 60, kList, 0, kPolarities});
        Add({ControlKind::Button, ids[2], "POL", 124, y - 1, 38, 14, kSkinned});
    }

    // Caption, frequency, family and slope on one line.
    constexpr void CrossoverRow(const int (&ids)[5], const char* text, int y)
    {
        Add({ControlKind::Static, ids[0], text, 8, y, 22, 11, kCaption});
        Add({ControlKind::Edit, ids[1], "", 32, y, 46, 12, kField});
        Add({ControlKind::UpDown, ids[2], "", 70, y, 8, 12, kSpin});
        Add({ControlKind::ComboBox, ids[4], "", 80, y, 48, 60, kList, 0, kFamilies});
        Add({ControlKind::ComboBox, ids[3], "", 130, y, 48, 60, kList, 0, kSlopes});
    }

    constexpr void Filters(const InputIds& ids, int top)
    {
        CrossoverRow(ids.hpf, "HPF", top + 9);
        CrossoverRow(ids.lpf, "LPF", top + 24);
    }

    // Bands 0 and 8 are shelves: no bandwidth or Q, a type list of their own.
    constexpr void Equaliser(const InputIds& ids)
    {
        const char* const rows[] = {"Type", "Freq/Hz", "BW/Oct", "Q", "Gain/dB"};
        for (int r = 0; r < 5; ++r)
            Add({ControlKind::Static, ids.columns[r], rows[r], kEqLeft + 4, 20 + 13 * r + (r ? 1 : 0), kCaptionW, 11,
                 kCaption});
        Add({ControlKind::Button, ids.allBypass, "All ByPass", kEqLeft + 4, 116, kCaptionW, 10, kCheck});
        for (int b = 0; b < kBands; ++b) {
            const int x = kBandLeft + kBandStep * b;
            const bool shelf = b == 0 || b == kBands - 1;
            const DWORD width = shelf ? kHidden : ~0u;
            const std::span<const char* const> types = b == 0 ? std::span<const char* const>(kLowShelf)
                                                      : shelf ? std::span<const char* const>(kHighShelf)
                                                              : std::span<const char* const>(kPeak);
            AddShelfBand(controls, n, ids.bands, b, kBandTitles[b],
                         {x, kBandW, 14, 87, 52, 141, "ByPass", types, shelf ? kList : kList | WS_DISABLED, width});
        }
    }
};

constexpr Builder BuildMic()
{
    Builder page;
    const InputIds& ids = kMicIds;
    page.ValueRow(ids.gate, "Noisegate", 12);
    page.ValueRow(ids.delay, "Delay", 27);
    page.Add({ControlKind::Static, 1453, "Feedback", kLabelX, 42, kLabelW, 11, kCaption});
    page.Add({ControlKind::ComboBox, 1313, "", kFieldX, 42, kFieldW, 80, kList, 0, kFeedback});
    page.PolarityRow(ids.polarity, 57);
    page.ValueRow(ids.limiter, "Limit", 72);
    page.Filters(ids, 94);
    page.Equaliser(ids);
    page.Frames(ids, 87, 94);
    return page;
}

// The four source buttons sit two by two under the limiter.
constexpr Builder BuildMusic()
{
    Builder page;
    const InputIds& ids = kMusicIds;
    page.ValueRow(ids.gate, "Noisegate", 12);
    page.ValueRow(ids.delay, "Delay", 27);
    page.PolarityRow(ids.polarity, 42);
    page.ValueRow(ids.limiter, "Limit/dBu", 57);
    for (int k = 0; k < 4; ++k)
        page.Add({ControlKind::Button, 8010 + k, "", 10 + 86 * (k % 2), 73 + 15 * (k / 2), 80, 13, kSkinned});
    page.Filters(ids, 107);
    page.Equaliser(ids);
    page.Frames(ids, 101, 107);
    return page;
}

constexpr Builder kMic = BuildMic();
constexpr Builder kMusic = BuildMusic();

}  // namespace

const DialogTemplate kMicPageTemplate{
    IDD_MIC_PAGE, 0, 0, 669, 276, WS_CHILD, 0, "", "Arial", 8, std::span(kMic.controls.data(), kMic.n)};
const DialogTemplate kMusicPageTemplate{
    IDD_MUSIC_PAGE, 0, 0, 670, 259, WS_CHILD, 0, "", "Arial", 8, std::span(kMusic.controls.data(), kMusic.n)};
