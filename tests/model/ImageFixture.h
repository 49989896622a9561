#pragma once
// Puts the parameter image and the system records back to their program-start
// state (all zero), so that each test starts from the same bytes.

#include <gtest/gtest.h>

#include <vector>

#include "model/DeviceImage.h"
#include "model/LinkGroups.h"

inline void ClearParameterImages()
{
    g_liveImage = DeviceImage{};
    g_presetImages = {};
    g_effectGroups = {};
    g_infoText = {};
    g_deviceLock = {};
    g_backlight = 0;
    g_deviceScanByte = 0;
    g_systemSettings = {};
    g_xoverCap = 0;
    g_firmwareIdentity = {};
    g_positionDelays = PositionDelays{};
    for (int i = 0; i < kOutputCount; ++i)
        g_linkGroup[static_cast<size_t>(i)] = i;
}

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override { ClearParameterImages(); }
    void TearDown() override { ClearParameterImages(); }
};

inline std::vector<BYTE> Slice(const void* start, size_t count)
{
    const auto* bytes = static_cast<const BYTE*>(start);
    return std::vector<BYTE>(bytes, bytes + count);
}
