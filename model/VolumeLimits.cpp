/*
 * Limits the live image's gains and effect volume in place, reading the limits from
 * g_systemSettings at each call.
 */
#include "model/VolumeLimits.h"

#include <cstdint>

#include "model/DeviceImage.h"

namespace {

int Clamp(int value, int maxIndex, int minIndex)
{
    if (value > g_systemSettings[static_cast<size_t>(maxIndex)])
        value = g_systemSettings[static_cast<size_t>(maxIndex)];
    // Tested second, so the minimum wins if the two limits cross.
    if (value < g_systemSettings[static_cast<size_t>(minIndex)])
        value = g_systemSettings[static_cast<size_t>(minIndex)];
    return value;
}

void ClampGain(InputBlock& block, int maxIndex, int minIndex)
{
    // The gain is stored unsigned but holds a signed code: 0xFFF6 must compare as -10, not 65526.
    const int gain = static_cast<std::int16_t>(block.basic.gain);
    block.basic.gain = static_cast<std::uint16_t>(Clamp(gain, maxIndex, minIndex));
}

}  // namespace

void ClampMicGain() { ClampGain(g_liveImage.mic, kSettingMicGainMax, kSettingMicGainMin); }

void ClampMusicGain() { ClampGain(g_liveImage.music, kSettingMusicGainMax, kSettingMusicGainMin); }

void ClampEffectVolume()
{
    EffectBlock& effect = g_liveImage.effect;
    effect.effectVolume = static_cast<BYTE>(Clamp(effect.effectVolume, kSettingEffectVolumeMax, kSettingEffectVolumeMin));
}

void ClampVolumes()
{
    ClampEffectVolume();
    ClampMicGain();
    ClampMusicGain();
}
