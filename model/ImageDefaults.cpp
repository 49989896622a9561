/*
 * Fills the live image, the stored presets' names, the system records and the read tables with
 * start values. InitDataModelDefaults runs the four steps. Flat band records are copied over whole
 * runs of items, then single fields are cleared by name. Fields that no step names keep what they
 * held before.
 */
#include "model/ImageDefaults.h"

#include <algorithm>
#include <cstring>

#include "model/DeviceImage.h"
#include "model/SystemItems.h"

namespace {

constexpr BandRecord kDefaultBand{1000, 600, 0, 0, 0};
// Only the first nine bands of an output start flat; items 9..30 stay zero.
constexpr int kFlatOutputBands = 9;
constexpr int kFlatEffectItems = 8;

// Copies eight bytes per item, so nine items cover 72 bytes; the block must be at least that long,
// as nothing here checks it.
void SetDefaultBands(BYTE* block, int itemCount)
{
    for (int item = 0; item < itemCount; ++item)
        std::memcpy(block + kItemSize * item, &kDefaultBand, kItemSize);
}

void ClearItemFields(InputBlock& block)
{
    std::fill(std::begin(block.gate.unmapped), std::end(block.gate.unmapped), 0);
    std::fill(std::begin(block.comp.unmapped), std::end(block.comp.unmapped), 0);
}

void SetLiveImageDefaults()
{
    DeviceImage& image = g_liveImage;
    // The effect block's first eight items, band records or not, start as flat bands.
    SetDefaultBands(reinterpret_cast<BYTE*>(&image.effect), kFlatEffectItems);
    SetDefaultBands(reinterpret_cast<BYTE*>(&image.mic), kInputBandCount);
    SetDefaultBands(reinterpret_cast<BYTE*>(&image.music), kInputBandCount);
    for (OutputBlock& output : image.outputs)
        SetDefaultBands(reinterpret_cast<BYTE*>(&output), kFlatOutputBands);

    image.music.basic.feedback = 0;
    image.music.basic.basicByte2 = 0;
    ClearItemFields(image.mic);
    ClearItemFields(image.music);
    for (OutputBlock& output : image.outputs) {
        output.basic.geqMode = 0;
        // Starts at the second byte, so the first unmapped byte of the mix item keeps its value.
        std::fill(std::begin(output.mix.unmapped) + 1, std::end(output.mix.unmapped), 0);
        std::fill(std::begin(output.item34), std::end(output.item34), 0);
        std::fill(std::begin(output.limiter.unmapped), std::end(output.limiter.unmapped), 0);
    }
    EffectBlock& effect = image.effect;
    effect.echoLevel = 0;
    effect.unmapped132[0] = effect.unmapped132[1] = 0;
    effect.unmapped135 = 0;
    effect.reverbByte4 = 0;
    effect.unmapped141[0] = effect.unmapped141[1] = 0;
}

void SetStoredNameDefaults()
{
    for (DeviceImage& preset : g_presetImages) {
        std::memset(preset.presetName, ' ', kNameFieldSize - 1);
        preset.presetName[kNameFieldSize - 1] = 0;
        // Spaces fill the whole effect name and leave no closing NUL, unlike the preset name
        // above. Code that reads this field must go by its size.
        std::memset(preset.effectName, ' ', kNameFieldSize);
    }
}

void SetSystemDefaults()
{
    // The text is all spaces with no NUL, so its length is the array's size.
    g_infoText.fill(' ');
    // Byte 4 belongs to no item and keeps what it holds.
    const BYTE byte4 = g_systemSettings[4];
    // The assignment replaces the whole array, which is why byte 4 is read beforehand and put back
    // in its place.
    g_systemSettings = {0, 0, 0, 0, byte4, 0, 100, 10, 90, 40, 100, 40, 90, 40, 0, 0, 0, 0, 0};
    g_xoverCap = 500;
    g_positionDelays = PositionDelays{};
}

void SetReadTables()
{
    for (auto& level : g_levelReadings)
        level = 0;
    // The list is in table order, and a reader that steps through it by index depends on that
    // order.
    g_systemReadItems = {SYS_EFFECT_NAME, SYS_PRESET_NAME, SYS_INPUT_SOURCE, SYS_LEVELS, SYS_INFO_TEXT,
                         SYS_DEVICE_LOCK, SYS_DEVICE_LOCK, SYS_OPTION, 34, 35, 36, 37, 38, 39, SYS_POSITION_DELAYS};
    g_identityReadItem = SYS_FIRMWARE_ID;
}

}  // namespace

void InitDataModelDefaults()
{
    SetLiveImageDefaults();
    SetStoredNameDefaults();
    SetSystemDefaults();
    SetReadTables();
}
