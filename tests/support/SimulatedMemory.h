#pragma once
// What the simulated device keeps: its live preset, 20 stored presets, 20
// effect groups and its system items, each in the device's byte layout, and
// where a frame's preset, block, channel and item point into it.

#include <array>
#include <span>
#include <vector>

#include "model/DeviceImage.h"
#include "platform/core/WinTypes.h"

// The identity the simulated device reports unless a test changes it.
constexpr char kSimulatedIdentity[] = "R5MDSP01V10";

struct SimulatedSystem {
    std::array<BYTE, 19> settings{};  // the host's settings bytes, in the same places
    std::array<BYTE, 40> infoText{};
    std::array<BYTE, 7> lock{};
    BYTE backlight = 0;
    std::array<BYTE, 2> xoverCap{};
    std::array<BYTE, kIdentityLength> identity{};
    std::array<BYTE, sizeof(PositionDelays)> positionDelays{};
    std::array<BYTE, 2> defaults{};  // the restore-default bytes last written
    BYTE deviceMode = 1;
    // The level readings and the two bytes that follow them in a status reply.
    std::array<BYTE, 14> levels{};
    // The ids a device scan reports.
    std::vector<BYTE> scanIds{1};
};

class SimulatedMemory {
public:
    SimulatedMemory();

    DeviceImage live{};
    std::array<DeviceImage, kStoredPresetCount> presets{};
    std::array<EffectGroupRecord, kEffectGroupCount> effectGroups{};
    SimulatedSystem system;

    // Preset 0 is the live one, 1..20 the stored ones; nullptr otherwise.
    DeviceImage* Preset(int preset);
    // Effect group 21..40; nullptr otherwise.
    EffectGroupRecord* EffectGroup(int number);
    // The block a block frame addresses: of preset `preset`, and for the effect
    // block of effect group `preset` when that is 21..40. Empty when none.
    std::span<BYTE> Block(int preset, int blockType, int channel);
    // The bytes of a system item; empty for items the device does not keep
    // (firmware stages, the scan).
    std::span<BYTE> SystemItem(int item, int preset);
};
