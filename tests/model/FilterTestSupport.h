#pragma once
// Small helpers shared by the filter tests.

#include <gtest/gtest.h>

#include <vector>

#include "model/SessionFlags.h"
#include "model/ValueConversions.h"
#include "model/Filter.h"
#include "model/FilterSlider.h"

// Runs each test offline in English, whatever the test before it left.
class FilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_deviceOnline = 0;
        g_langChinese = 0;
    }
    void TearDown() override
    {
        g_deviceOnline = 0;
        g_langChinese = 0;
    }
};

// Records what a filter does to its fader.
struct RecordingSlider : IFilterSlider {
    std::vector<int> tableValues;
    std::vector<int> values;
    void SetTableValue(int frequency) override { tableValues.push_back(frequency); }
    void SetValue(int value) override { values.push_back(value); }
};

// A band (not in graphic mode) at a frequency and gain index.
inline void MakeBand(CFilter& f, int freq, int gainIndex, int bandwidthIndex = 95)
{
    f.SetGEQMode(0);
    f.SetFreq(freq, 0);
    f.SetGainIndex(gainIndex);
    f.SetBandwidthIndex(bandwidthIndex);
}

// A crossover of a type, frequency and channel kind.
inline void MakeCrossover(CFilter& f, int type, int freq, int kind = 0)
{
    f.SetIsBand(0);
    f.SetChannelKind(kind);
    f.SetType(type);
    f.SetFreq(freq, 0);
}

inline bool IsFlat(const CFilter& f)
{
    for (int k = 0; k < kGridPoints; ++k)
        if (f.GetResponse()[k] != 0.0) return false;
    return true;
}
