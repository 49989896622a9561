#pragma once
// The six volume limits of the volume limits page: for the microphone, the
// music and the effect, the largest and the smallest volume, each held in
// one byte of g_systemSettings and sent as its own system item.

#include <array>

#include "editors/SystemEditFlags.h"

class CSystemItemSends;

struct VolumeLimit {
    int edit;
    int spin;
    int label;
    int settingsByte;
    int item;
};

struct VolumePair {
    VolumeLimit largest;
    VolumeLimit smallest;
    int ceiling;  // the largest value's top
    SystemEditFlag flag;
};

enum VolumePairIndex : int { VOLUME_MIC = 0, VOLUME_MUSIC = 1, VOLUME_EFFECT = 2 };
constexpr int kVolumePairs = 3;

// In the order the update sends them.
inline constexpr std::array<VolumePair, kVolumePairs> kVolumePairSpecs = {{
    {{8500, 1488, 1506, 8, 34}, {8501, 1827, 1825, 9, 35}, 90, EDIT_MIC_LIMITS},
    {{8502, 1497, 1510, 12, 38}, {8503, 1829, 1832, 13, 39}, 90, EDIT_MUSIC_LIMITS},
    {{8504, 1491, 1508, 10, 36}, {8505, 1831, 1833, 11, 37}, 100, EDIT_EFFECT_LIMITS},
}};

// The page's values of one pair.
struct PairValues {
    int largest;
    int smallest;
};

PairValues StoredPair(const VolumePair& pair);
// Each value of the pair that differs from its byte is stored and sent,
// the largest first, and the pair's flag cleared. At the first value that
// cannot be sent its byte keeps what it had and the flag stays: false.
bool SendChangedPair(const VolumePair& pair, PairValues values, CSystemItemSends& sends);
