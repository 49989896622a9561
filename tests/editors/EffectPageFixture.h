#pragma once
// The effect page on a whole-device record with no device connected: edits
// change the record only and nothing is queued.

#include <gtest/gtest.h>

#include <memory>

#include "link/LinkSession.h"
#include "model/Effect_Data.h"
#include "model/Filter.h"
#include "model/ImageDefaults.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "tests/editors/EffectPageHarness.h"

class EffectPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDataModelDefaults();
        g_deviceOnline = 0;
        g_langChinese = 0;
        data = std::make_unique<CKTV_Data>();
        harness = std::make_unique<EffectPageHarness>(session, *data);
        harness->Show();
    }

    void TearDown() override
    {
        harness.reset();
        data.reset();
        g_deviceOnline = 0;
        g_langChinese = 0;
    }

    CEffectDlg& Page() { return harness->page; }
    CEffect_Data& Effect() { return *data->GetEffect(); }
    CFilter& Band(int band) { return *Effect().GetBand(band); }
    EffectBandColumn& Column(int band) { return Page().Column(band); }

    CLinkSession session;
    std::unique_ptr<CKTV_Data> data;
    std::unique_ptr<EffectPageHarness> harness;
};
