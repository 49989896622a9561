/*
 * Checks that ClampVolumes pulls the gains and the effect volume in the live image back between
 * the limits kept in the system settings.
 */
#include <gtest/gtest.h>

#include "model/ImageDefaults.h"
#include "model/VolumeLimits.h"
#include "tests/model/ImageFixture.h"

using VolumeLimits = ImageTest;

TEST_F(VolumeLimits, GainsAndEffectVolumeAreHeldBetweenTheirLimitBytes)
{
    struct Case {
        int micGain, musicGain, effectVolume;
        int expectedMic, expectedMusic, expectedEffect;
    };
    // Limits after the defaults: microphone 90/40, effect 100/40, music 90/40.
    const Case cases[] = {
        {95, 60, 40, 90, 60, 40},
        {30, 91, 101, 40, 90, 100},
        {-5, 40, 39, 40, 40, 40},      // the gains compare as signed values
        {90, 0x8000, 255, 90, 40, 100},
    };
    for (const Case& c : cases) {
        // ClampVolumes writes into the shared image, so each case starts again from the defaults.
        InitDataModelDefaults();
        // The field is a WORD, so -5 is stored as 65531. An unsigned comparison would cut it to 90
        // instead of raising it to 40.
        g_liveImage.mic.basic.gain = static_cast<WORD>(c.micGain);
        g_liveImage.music.basic.gain = static_cast<WORD>(c.musicGain);
        g_liveImage.effect.effectVolume = static_cast<BYTE>(c.effectVolume);
        ClampVolumes();
        EXPECT_EQ(g_liveImage.mic.basic.gain, c.expectedMic) << c.micGain;
        EXPECT_EQ(g_liveImage.music.basic.gain, c.expectedMusic) << c.musicGain;
        EXPECT_EQ(g_liveImage.effect.effectVolume, c.expectedEffect) << c.effectVolume;
    }
}

TEST_F(VolumeLimits, MinimumWinsOverACrossedMaximum)
{
    InitDataModelDefaults();
    g_systemSettings[kSettingMicGainMax] = 30;
    g_systemSettings[kSettingMicGainMin] = 50;
    // 45 is first cut to 30, then raised to 50. Applying the minimum first would end at 30.
    g_liveImage.mic.basic.gain = 45;
    ClampVolumes();
    EXPECT_EQ(g_liveImage.mic.basic.gain, 50);
}
