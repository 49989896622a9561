// Preset file text of any content, given to both loads as a file holds it
// (scrambled): a refused file changes nothing, and a loaded one changes only
// the parts that the files carry.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "presets/PresetJson.h"
#include "presets/PresetScramble.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

bool Same(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

// The bytes that no preset file carries: effect name, effect block, microphone block.
bool SameUncarried(const DeviceImage& a, const DeviceImage& b)
{
    return Same(a.effectName, b.effectName, sizeof a.effectName) && Same(&a.effect, &b.effect, sizeof a.effect) &&
           Same(&a.mic, &b.mic, sizeof a.mic);
}

struct Snapshot {
    DeviceImage live = g_liveImage;
    std::array<DeviceImage, kStoredPresetCount> stored = g_presetImages;
    PositionDelays delays = g_positionDelays;

    bool Unchanged() const
    {
        return Same(&live, &g_liveImage, sizeof live) && Same(stored.data(), g_presetImages.data(), sizeof stored) &&
               Same(&delays, &g_positionDelays, sizeof delays);
    }
};

void LoadOnce(bool all, const std::vector<BYTE>& file)
{
    CPresetJson presets;
    const Snapshot before;
    const int loaded = all ? presets.LoadAllBytes(file) : presets.LoadSingleBytes(file);
    if (!loaded) {
        Check(before.Unchanged());
        return;
    }
    Check(SameUncarried(before.live, g_liveImage));
    for (size_t n = 0; n < g_presetImages.size(); ++n)
        Check(all ? SameUncarried(before.stored[n], g_presetImages[n])
                  : Same(&before.stored[n], &g_presetImages[n], sizeof(DeviceImage)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<BYTE> file(data, data + size);
    PresetScramble(file.data(), file.size());
    LoadOnce(false, file);
    LoadOnce(true, file);
    return 0;
}
