#pragma once
// Byte layouts of the device's parameter memory: 8-byte items grouped into
// blocks, one preset being 273 items. The structures are copied byte for byte
// to and from the device and the files, so every size and offset is fixed.
// Multi-byte fields are little-endian, as is the host.

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the layouts are little-endian, as the device");

constexpr int kItemSize = 8;
constexpr int kOutputCount = 6;
constexpr int kInputBandCount = 9;
constexpr int kOutputBandCount = 31;
constexpr int kEffectBandCount = 3;
constexpr int kNameFieldSize = 16;  // preset and effect names: 15 characters, then NUL
constexpr int kChannelNameSize = 8;

// Items of an input block.
constexpr int IN_ITEM_BASIC = 9;
constexpr int IN_ITEM_XOVER = 10;
constexpr int IN_ITEM_GATE = 11;
constexpr int IN_ITEM_COMP = 12;
constexpr int IN_ITEM_NAME = 13;

// Items of an output block.
constexpr int OUT_ITEM_BASIC = 31;
constexpr int OUT_ITEM_XOVER = 32;
constexpr int OUT_ITEM_MIX = 33;
constexpr int OUT_ITEM_LIMITER = 35;
constexpr int OUT_ITEM_NAME = 36;

// One equaliser band or filter.
struct BandRecord {
    std::uint16_t freq;            // the filter's send frequency, Hz
    std::uint16_t gainCode;        // gain index + 400; 600 for a bypassed band
    std::uint16_t bandwidthIndex;  // 0..295: 0.05 + 0.01 * index octaves
    std::uint8_t slope;
    std::uint8_t type;             // peaking, low or high shelf, high or low pass
};

// High-pass and low-pass of a channel.
struct CrossoverItem {
    std::uint16_t hpfFreq;
    std::uint8_t hpfFamily;
    std::uint8_t hpfSlope;
    std::uint16_t lpfFreq;
    std::uint8_t lpfFamily;
    std::uint8_t lpfSlope;
};

struct EffectBlock {
    BandRecord bands[kEffectBandCount];
    std::uint8_t unmappedItems[96];  // items 3..14: kept as the device or the defaults left them
    CrossoverItem xover;
    std::uint8_t echoSpace;
    std::uint8_t echoDelay;  // 2 ms steps
    std::uint8_t echoLevel;  // %
    std::uint8_t echoRepeat; // %
    std::uint8_t unmapped132[2];
    std::uint8_t echoLoRatio;
    std::uint8_t unmapped135;
    std::uint8_t reverbTime;  // 0.1 s steps
    std::uint8_t reverbLevel; // %
    std::uint8_t reverbLoRatio;
    std::uint8_t effectVolume; // %
    std::uint8_t reverbByte4;
    std::uint8_t unmapped141[2];
    std::uint8_t reverbPreDelay; // ms
    std::uint8_t name[kChannelNameSize];
};

struct InputBasicItem {
    std::uint8_t feedback;    // microphone: anti-feedback level; music: not written by the host
    std::uint8_t polarity;
    std::uint8_t basicByte2;  // microphone: carried unchanged; music: not written
    std::uint8_t inputSwitch; // 1 on, 0 off
    std::uint16_t delay;
    std::uint16_t gain;       // dB = code - 80; 0 while the gain is off
};

struct InputGateItem {
    std::uint8_t noiseGate;   // 0 off, else code - 120 dBu
    std::uint8_t unmapped[7];
};

struct InputCompItem {
    std::uint16_t limitThreshold;  // dBu = code * 0.1 - 30
    std::uint8_t limiterByte2;
    std::uint8_t limiterByte3;
    std::uint8_t unmapped[4];
};

struct InputBlock {
    BandRecord bands[kInputBandCount];
    InputBasicItem basic;
    CrossoverItem xover;
    InputGateItem gate;
    InputCompItem comp;
    std::uint8_t name[kChannelNameSize];
};

struct OutputBasicItem {
    std::uint8_t mute;
    std::uint8_t polarity;
    std::uint16_t gain;   // dB = code - 60; 0 while the gain is off
    std::uint16_t delay;
    std::uint8_t geqMode;
    std::uint8_t micReduceThreshold;  // dB = code - 80
};

struct OutputMixItem {
    std::uint8_t micLevel;
    std::uint8_t musicLevel;
    std::uint8_t effectLevel;
    std::uint8_t unmapped[5];
};

struct OutputLimiterItem {
    std::uint16_t threshold;  // dBu = code * 0.1 - 30
    std::uint8_t attack;
    std::uint8_t release;     // 0..5
    std::uint8_t unmapped[4];
};

struct OutputBlock {
    BandRecord bands[kOutputBandCount];
    OutputBasicItem basic;
    CrossoverItem xover;
    OutputMixItem mix;
    std::uint8_t item34[kItemSize];
    OutputLimiterItem limiter;
    std::uint8_t name[kChannelNameSize];
};

// One preset of the device.
struct DeviceImage {
    std::uint8_t presetName[kNameFieldSize];
    std::uint8_t effectName[kNameFieldSize];
    EffectBlock effect;
    InputBlock mic;
    InputBlock music;
    OutputBlock outputs[kOutputCount];
};

struct EffectGroupRecord {
    std::uint8_t name[kNameFieldSize];
    EffectBlock effect;
};

// Input frames address their block by the input index they carry (microphone
// 0, music 2): the microphone's blocks are counted from the microphone block,
// the music's from 72 bytes into the image, so that index 2 is the music block.
constexpr int kMicBlockBase = 184;
constexpr int kMusicBlockBase = 72;

static_assert(sizeof(BandRecord) == kItemSize && sizeof(CrossoverItem) == kItemSize);
static_assert(sizeof(InputBasicItem) == kItemSize && sizeof(InputGateItem) == kItemSize &&
              sizeof(InputCompItem) == kItemSize);
static_assert(sizeof(OutputBasicItem) == kItemSize && sizeof(OutputMixItem) == kItemSize &&
              sizeof(OutputLimiterItem) == kItemSize);

static_assert(sizeof(EffectBlock) == 152);
static_assert(offsetof(EffectBlock, xover) == 120 && offsetof(EffectBlock, echoSpace) == 128 &&
              offsetof(EffectBlock, echoLoRatio) == 134 && offsetof(EffectBlock, reverbTime) == 136 &&
              offsetof(EffectBlock, effectVolume) == 139 && offsetof(EffectBlock, reverbByte4) == 140 &&
              offsetof(EffectBlock, reverbPreDelay) == 143 && offsetof(EffectBlock, name) == 144);

static_assert(sizeof(InputBlock) == 112);
static_assert(offsetof(InputBlock, basic) == kItemSize * IN_ITEM_BASIC &&
              offsetof(InputBlock, xover) == kItemSize * IN_ITEM_XOVER &&
              offsetof(InputBlock, gate) == kItemSize * IN_ITEM_GATE &&
              offsetof(InputBlock, comp) == kItemSize * IN_ITEM_COMP &&
              offsetof(InputBlock, name) == kItemSize * IN_ITEM_NAME);
static_assert(offsetof(InputBasicItem, delay) == 4 && offsetof(InputBasicItem, gain) == 6);

static_assert(sizeof(OutputBlock) == 296);
static_assert(offsetof(OutputBlock, basic) == kItemSize * OUT_ITEM_BASIC &&
              offsetof(OutputBlock, xover) == kItemSize * OUT_ITEM_XOVER &&
              offsetof(OutputBlock, mix) == kItemSize * OUT_ITEM_MIX &&
              offsetof(OutputBlock, item34) == kItemSize * 34 &&
              offsetof(OutputBlock, limiter) == kItemSize * OUT_ITEM_LIMITER &&
              offsetof(OutputBlock, name) == kItemSize * OUT_ITEM_NAME);
static_assert(offsetof(OutputBasicItem, gain) == 2 && offsetof(OutputBasicItem, delay) == 4 &&
              offsetof(OutputBasicItem, geqMode) == 6 && offsetof(OutputBasicItem, micReduceThreshold) == 7);

static_assert(sizeof(DeviceImage) == 2184 && sizeof(DeviceImage) == 273 * kItemSize);
static_assert(offsetof(DeviceImage, effectName) == 16 && offsetof(DeviceImage, effect) == 32 &&
              offsetof(DeviceImage, mic) == 184 && offsetof(DeviceImage, music) == 296 &&
              offsetof(DeviceImage, outputs) == 408);
static_assert(offsetof(DeviceImage, mic) == kMicBlockBase &&
              offsetof(DeviceImage, music) == kMusicBlockBase + sizeof(InputBlock) * 2);

static_assert(sizeof(EffectGroupRecord) == 168 && offsetof(EffectGroupRecord, effect) == 16);
