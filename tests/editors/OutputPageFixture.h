#pragma once
// The output page on a whole-device record, showing CH1, with no device
// connected: edits change the records only and nothing is queued.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "link/LinkSession.h"
#include "model/Filter.h"
#include "model/ImageDefaults.h"
#include "model/KTV_Data.h"
#include "model/LinkGroups.h"
#include "model/SessionFlags.h"
#include "tests/editors/OutputPageHarness.h"

class OutputPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDataModelDefaults();
        g_deviceOnline = 0;
        g_langChinese = 0;
        data = std::make_unique<CKTV_Data>();
        harness = std::make_unique<OutputPageHarness>(session, *data);
        harness->Select(0);
    }

    void TearDown() override
    {
        harness.reset();
        data.reset();
        g_deviceOnline = 0;
        g_langChinese = 0;
    }

    COutputDlg& Page() { return harness->page; }
    CKTV_OutData& Out(int channel) { return *data->GetOutput(channel); }
    CFilter& Band(int channel, int band) { return *Out(channel).GetBand(band); }
    OutputBandColumn& Column(int band) { return Page().Column(band); }
    // The outputs join one link group (that of the first).
    static void LinkOutputs(std::initializer_list<int> outputs)
    {
        for (int o : outputs)
            g_linkGroup[static_cast<size_t>(o)] = *outputs.begin();
    }

    CLinkSession session;
    std::unique_ptr<CKTV_Data> data;
    std::unique_ptr<OutputPageHarness> harness;
};
