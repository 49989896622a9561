#include "model/DeviceImage.h"

DeviceImage g_liveImage{};
std::array<DeviceImage, kStoredPresetCount> g_presetImages{};
std::array<EffectGroupRecord, kEffectGroupCount> g_effectGroups{};

std::array<BYTE, 40> g_infoText{};
std::array<BYTE, 7> g_deviceLock{};
BYTE g_backlight = 0;
BYTE g_deviceScanByte = 0;
std::array<BYTE, 19> g_systemSettings{};
WORD g_xoverCap = 0;
std::array<BYTE, 14> g_firmwareIdentity{};
PositionDelays g_positionDelays{};
BYTE& g_listenPosition = g_positionDelays.listenPosition;
BYTE& g_modeFilePosition = g_positionDelays.modeFilePosition;

std::array<BYTE, 15> g_systemReadItems{};
BYTE g_identityReadItem = 0;
std::array<std::atomic<int>, 12> g_levelReadings{};

DeviceImage* StoredPreset(int n)
{
    if (n < 1 || n > kStoredPresetCount)
        return nullptr;
    return &g_presetImages[static_cast<size_t>(n - 1)];
}

EffectGroupRecord* StoredEffectGroup(int n)
{
    if (n < kFirstEffectGroup || n >= kFirstEffectGroup + kEffectGroupCount)
        return nullptr;
    return &g_effectGroups[static_cast<size_t>(n - kFirstEffectGroup)];
}
