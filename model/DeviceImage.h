#pragma once
// The host's copies of the device's parameter memory: the live preset, the
// stored presets and effect groups, and the small system records.

#include <array>
#include <atomic>

#include "model/BlockLayouts.h"
#include "platform/core/WinTypes.h"

constexpr int kStoredPresetCount = 20;
constexpr int kEffectGroupCount = 20;
constexpr int kFirstEffectGroup = 21;  // effect groups are numbered 21..40 in frames

// What the device plays now (preset 0 in frames).
extern DeviceImage g_liveImage;
// Stored preset n (1..20 in frames) is element n - 1.
extern std::array<DeviceImage, kStoredPresetCount> g_presetImages;
// Stored effect group n (21..40 in frames) is element n - 21.
extern std::array<EffectGroupRecord, kEffectGroupCount> g_effectGroups;

// Stored preset n (1..20), or nullptr when there is none of that number.
DeviceImage* StoredPreset(int n);
// Stored effect group n (21..40), or nullptr.
EffectGroupRecord* StoredEffectGroup(int n);

// Two 20-character lines of the device display, space-padded.
extern std::array<BYTE, 40> g_infoText;
// Lock flag, then the six characters of the lock password.
extern std::array<BYTE, 7> g_deviceLock;
extern BYTE g_backlight;
// Payload of a device-scan write; nothing sets it.
extern BYTE g_deviceScanByte;

// Settings bytes: the input sources, the one-byte limit items, the crossover cap switch.
extern std::array<BYTE, 19> g_systemSettings;
constexpr int kSettingInputSource = 0;  // bytes 0..3, byte 0 the selected source
constexpr int kSettingLimitBytes = 6;   // bytes 6..17: the one-byte limit items in order
constexpr int kSettingMicGainMax = 8;
constexpr int kSettingMicGainMin = 9;
constexpr int kSettingEffectVolumeMax = 10;
constexpr int kSettingEffectVolumeMin = 11;
constexpr int kSettingMusicGainMax = 12;
constexpr int kSettingMusicGainMin = 13;
constexpr int kSettingXoverCapOn = 18;

// Crossover frequency cap, Hz.
extern WORD g_xoverCap;

// Bytes 0..1: the two bytes of a restore-default command; bytes 2..12: the
// identity the device reports.
extern std::array<BYTE, 14> g_firmwareIdentity;
constexpr int kIdentityOffset = 2;
constexpr int kIdentityLength = 11;

// The delays of one listening position, output 0 first.
struct DelayMemory {
    WORD delays[kOutputCount];
};
constexpr int kListenPositionCount = 4;
struct PositionDelays {
    DelayMemory memories[kListenPositionCount];
    BYTE listenPosition;    // 0..3
    BYTE modeFilePosition;  // position byte of the last mode file
};
static_assert(sizeof(DelayMemory) == 12 && sizeof(PositionDelays) == 50 &&
              offsetof(PositionDelays, listenPosition) == 48);
extern PositionDelays g_positionDelays;
extern BYTE& g_listenPosition;
extern BYTE& g_modeFilePosition;

// The system items the link reads after a good identity check, in order, and
// the one it reads first when connecting.
extern std::array<BYTE, 15> g_systemReadItems;
extern BYTE g_identityReadItem;

// Level readings of the last status reply (written by the link's worker).
extern std::array<std::atomic<int>, 12> g_levelReadings;
