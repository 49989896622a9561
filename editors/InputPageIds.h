#pragma once
// What tells the microphone page from the music page apart on the screen:
// the ids of their controls, which otherwise match one for one.

#include <array>

#include "editors/BandRowIds.h"
#include "model/LanguageText.h"

// The input's values that each live in an edit with its spin.
enum InputValue { IN_GATE, IN_DELAY, IN_LIMITER, IN_VALUE_COUNT };

constexpr int kInputBands = 9;
// Graph band numbers of the crossover filters.
constexpr int kInputGraphHpf = 9;
constexpr int kInputGraphLpf = 10;

struct ValueRowIds {
    int label, edit, spin;
};

struct CrossoverRowIds {
    int label, edit, spin, slope, family;
};

struct InputPageIds {
    BandRowIds bands;
    std::array<ValueRowIds, IN_VALUE_COUNT> values;
    int polarityLabel, polarityList, polarityButton;
    CrossoverRowIds hpf, lpf;
    std::array<int, 5> columnLabels;  // type, frequency, bandwidth, Q, gain
    int allBypass;
    std::array<int, 3> groups;  // the input's values, the filters, the equaliser
    LanguageText limiterLabel;
};

constexpr InputPageIds kMicPageIds{
    {3200, 3000, 3010, 3020, 3030, 3040, 3050, 3060, 3070, 3100, 1381, 3090},
    {{{1451, 1310, 1311}, {1452, 1314, 1315}, {1454, 1327, 1328}}},
    1858, 1859, 1316,
    {1415, 3080, 3081, 1001, 1738},
    {1416, 3082, 3083, 1596, 1739},
    {1819, 1417, 1418, 1419, 1420},
    1866,
    {1710, 1709, 1711},
    {"压缩/限幅/dBu", "Limit"},
};

constexpr InputPageIds kMusicPageIds{
    {4100, 4000, 4036, 4009, 4045, 4018, 4054, 4027, 4063, 4090, 1390, 4080},
    {{{1455, 1329, 1290}, {1456, 1330, 1291}, {1457, 1326, 1295}}},
    1856, 1857, 1331,
    {1421, 1332, 1292, 1001, 1740},
    {1422, 1333, 1293, 1597, 1741},
    {1801, 1423, 1424, 1425, 1426},
    1868,
    {1714, 1712, 1713},
    {"压缩/限幅/dBu", "Limit/dBu"},
};

// The microphone page's own controls.
constexpr int IDC_MIC_FEEDBACK_LABEL = 1453;
constexpr int IDC_MIC_FEEDBACK = 1313;
// The music page's source buttons 1..4.
constexpr int IDC_MUSIC_SOURCE = 8010;
constexpr int kMusicSources = 4;
