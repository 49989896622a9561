// The equaliser bands and the crossover of the effect page.

#include <gtest/gtest.h>

#include <functional>

#include "controls/GraphViewFlags.h"
#include "model/LookupTables.h"
#include "platform/ui/ComboBoxMessages.h"
#include "tests/editors/EffectPageFixture.h"

namespace {

class EffectPageBandTest : public EffectPageTest {};

// One road into a band value: the control that notifies, how the page's
// control is moved to the value, what the band then holds and what the
// companion control shows.
struct BandRoad {
    const char* name;
    int notifier;  // first id of the notifying row
    int value;
    std::function<void(EffectBandColumn&, int)> move;
    std::function<int(const CFilter&)> read;
    std::function<int(EffectBandColumn&)> companion;
};

const BandRoad kRoads[] = {
    {"frequency edit", IDC_FX_BAND_FREQ_EDIT, 2500, [](EffectBandColumn& c, int v) { c.freqSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetFreq(); }, [](EffectBandColumn& c) { return c.freqSpin.GetPos(); }},
    {"frequency spin", IDC_FX_BAND_FREQ_SPIN, 20000, [](EffectBandColumn& c, int v) { c.freqSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetFreq(); }, [](EffectBandColumn& c) { return c.freqSpin.GetPos(); }},
    {"bandwidth edit", IDC_FX_BAND_WIDTH_EDIT, 120, [](EffectBandColumn& c, int v) { c.widthSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetBandwidthIndex(); }, [](EffectBandColumn& c) { return c.qSpin.GetPos(); }},
    {"bandwidth spin", IDC_FX_BAND_WIDTH_SPIN, 295, [](EffectBandColumn& c, int v) { c.widthSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetBandwidthIndex(); }, [](EffectBandColumn& c) { return c.qSpin.GetPos(); }},
    {"Q edit", IDC_FX_BAND_Q_EDIT, 0, [](EffectBandColumn& c, int v) { c.qSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetBandwidthIndex(); }, [](EffectBandColumn& c) { return c.widthSpin.GetPos(); }},
    {"Q spin", IDC_FX_BAND_Q_SPIN, 77, [](EffectBandColumn& c, int v) { c.qSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetBandwidthIndex(); }, [](EffectBandColumn& c) { return c.widthSpin.GetPos(); }},
    {"gain edit", IDC_FX_BAND_GAIN_EDIT, 400, [](EffectBandColumn& c, int v) { c.gainSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetGainIndex(); }, [](EffectBandColumn& c) { return c.fader.GetValue(); }},
    {"gain spin", IDC_FX_BAND_GAIN_SPIN, 0, [](EffectBandColumn& c, int v) { c.gainSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetGainIndex(); }, [](EffectBandColumn& c) { return c.fader.GetValue(); }},
    {"gain fader", IDC_FX_BAND_FADER, 321, [](EffectBandColumn& c, int v) { c.fader.SetValue(v); },
     [](const CFilter& f) { return f.GetGainIndex(); }, [](EffectBandColumn& c) { return c.gainSpin.GetPos(); }},
};

TEST_F(EffectPageBandTest, EveryRoadOfEveryBandReachesItsFilterAndTheGraph)
{
    for (int band = 0; band < kEffectBands; ++band) {
        for (const BandRoad& road : kRoads) {
            road.move(Column(band), road.value);
            harness->ClearGraphLog();
            if (road.notifier == IDC_FX_BAND_FADER)
                Page().SendMessage(WM_SLIDER_MOVED, IDC_FX_BAND_FADER + band, 0);
            else
                harness->Command(road.notifier + band);
            EXPECT_EQ(road.read(Band(band)), road.value) << road.name << " " << band;
            EXPECT_EQ(road.companion(Column(band)), road.value) << road.name << " " << band;
            EXPECT_TRUE(harness->GraphDrawn()) << road.name << " " << band;
        }
    }
    EXPECT_TRUE(harness->boxes.empty());
}

TEST_F(EffectPageBandTest, ZeroDecibelsBypassesTheBandAndAnyOtherGainClearsIt)
{
    Column(1).gainSpin.SetPos(260);
    harness->Command(IDC_FX_BAND_GAIN_SPIN + 1);
    ASSERT_EQ(Column(1).bypass.GetCheck(), BST_UNCHECKED);
    Column(1).gainSpin.SetPos(200);
    harness->Command(IDC_FX_BAND_GAIN_EDIT + 1);
    EXPECT_EQ(Column(1).bypass.GetCheck(), BST_CHECKED);
    EXPECT_EQ(harness->TextOf(IDC_FX_BAND_GAIN_EDIT + 1), "0.0");
    EXPECT_EQ(Column(1).fader.GetValue(), 200);
    EXPECT_EQ(Band(1).IsBypassed(), 1);
    Column(1).fader.SetValue(190);
    Page().SendMessage(WM_SLIDER_MOVING, IDC_FX_BAND_FADER + 1, 0);
    EXPECT_EQ(Column(1).bypass.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Band(1).IsBypassed(), 0);
}

TEST_F(EffectPageBandTest, TheBypassBoxTogglesABandWithGainAndNotAFlatOne)
{
    Column(2).gainSpin.SetPos(250);
    harness->Command(IDC_FX_BAND_GAIN_SPIN + 2);
    harness->Click(IDC_FX_BAND_BYPASS + 2);
    EXPECT_EQ(Band(2).IsBypassed(), 1);
    EXPECT_EQ(Column(2).gainSpin.GetPos(), 200);
    EXPECT_EQ(Column(2).fader.GetValue(), 200);
    harness->Click(IDC_FX_BAND_BYPASS + 2);
    EXPECT_EQ(Band(2).IsBypassed(), 0);
    EXPECT_EQ(Column(2).bypass.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Column(2).gainSpin.GetPos(), 250);
    EXPECT_EQ(Column(2).fader.GetValue(), 250);

    // A flat band cannot be turned on: the box is checked again.
    Band(0).SetGainIndex(200);
    Page().LoadData();
    harness->Click(IDC_FX_BAND_BYPASS + 0);
    EXPECT_EQ(Column(0).bypass.GetCheck(), BST_CHECKED);
    EXPECT_EQ(Band(0).IsBypassed(), 1);
}

TEST_F(EffectPageBandTest, CrossoverRoadsReachTheFiltersAndKeepTheirFaders)
{
    const int hpf = static_cast<int>(g_freqTable[100]);  // on the fader's table
    Page().HpfSpin().SetPos(hpf);
    harness->Command(IDC_FX_HPF_EDIT);
    EXPECT_EQ(Effect().GetHPF()->GetFreq(), hpf);
    EXPECT_EQ(Page().HpfFader().GetTableValue(), hpf);
    Page().LpfSpin().SetPos(20000);
    harness->Command(IDC_FX_LPF_SPIN);
    EXPECT_EQ(Effect().GetLPF()->GetFreq(), 20000);
    EXPECT_EQ(Page().LpfFader().GetTableValue(), 20000);

    // The faders at the top of their ranges: 1000 Hz and 20 kHz.
    Page().HpfFader().SetValue(Page().HpfFader().GetRangeMax());
    Page().SendMessage(WM_SLIDER_MOVED, IDC_FX_HPF_FADER, 0);
    EXPECT_EQ(Effect().GetHPF()->GetFreq(), Page().HpfSpin().GetPos());
    EXPECT_EQ(Page().HpfSpin().GetPos(), 1000);
    Page().LpfFader().SetValue(0);
    Page().SendMessage(WM_SLIDER_MOVING, IDC_FX_LPF_FADER, 0);
    EXPECT_EQ(Page().LpfSpin().GetPos(), 5000);
    EXPECT_EQ(Effect().GetLPF()->GetFreq(), 5000);
    // The bottom of the high-pass fader's table lies below 20 Hz: held at 20 Hz.
    Page().HpfFader().SetValue(0);
    Page().SendMessage(WM_SLIDER_MOVED, IDC_FX_HPF_FADER, 0);
    EXPECT_EQ(Page().HpfSpin().GetPos(), 20);
    EXPECT_EQ(Effect().GetHPF()->GetFreq(), 20);

    for (const int slope : {1, 0}) {
        for (CComboBox* list : {&Page().HpfSlope(), &Page().LpfSlope()}) {
            list->SetCurSel(list == &Page().HpfSlope() ? slope : !slope);
            Page().SendMessage(WM_COMMAND, MAKEWPARAM(list->GetDlgCtrlID(), CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
        }
        EXPECT_EQ(Effect().GetHPF()->GetSlope(), slope);
        EXPECT_EQ(Effect().GetLPF()->GetSlope(), !slope);
    }
    EXPECT_TRUE(harness->boxes.empty());
}

TEST_F(EffectPageBandTest, TheHighPassNeverPassesTheLowPass)
{
    // Only wider ranges than the page's own let the two meet.
    Page().HpfSpin().SetRange32(20, 20000);
    Page().LpfSpin().SetRange32(20, 20000);
    Page().LpfSpin().SetPos(6000);
    harness->Command(IDC_FX_LPF_SPIN);
    Page().HpfSpin().SetPos(8000);
    harness->Command(IDC_FX_HPF_EDIT);
    EXPECT_EQ(Page().HpfSpin().GetPos(), 6000);
    EXPECT_EQ(Effect().GetHPF()->GetFreq(), 6000);

    Page().LpfSpin().SetPos(3000);
    harness->Command(IDC_FX_LPF_EDIT);
    EXPECT_EQ(Page().LpfSpin().GetPos(), 6000);
    EXPECT_EQ(Effect().GetLPF()->GetFreq(), 6000);

    Page().HpfSpin().SetPos(5000);
    harness->Command(IDC_FX_HPF_SPIN);
    Page().LpfFader().SetValue(0);  // 5 kHz
    Page().SendMessage(WM_SLIDER_MOVED, IDC_FX_LPF_FADER, 0);
    EXPECT_GE(Effect().GetLPF()->GetFreq(), Effect().GetHPF()->GetFreq());
}

TEST_F(EffectPageBandTest, LayoutModeTwoHidesTheSlopesAndModeOneShowsThem)
{
    const int saved = g_deviceMode;
    for (const int mode : {2, 1}) {
        g_deviceMode = mode;
        Page().ApplyLayoutMode();
        EXPECT_EQ(Page().HpfSlope().IsWindowVisible(), mode == 1) << mode;
        EXPECT_EQ(Page().LpfSlope().IsWindowVisible(), mode == 1) << mode;
    }
    g_deviceMode = saved;
}

TEST_F(EffectPageBandTest, ARefreshedBandShowsItsFilterWithoutSetting)
{
    Band(1).SetFreq(3300, 1);
    Band(1).SetBandwidthIndex(90);
    Band(1).SetGainIndex(330);
    Effect().GetLPF()->SetFreq(12000, 1);
    harness->ClearGraphLog();
    for (const int band : {1, kFxGraphLpf})
        Page().RefreshBand(band);
    EXPECT_EQ(Column(1).freqSpin.GetPos(), 3300);
    EXPECT_EQ(Column(1).widthSpin.GetPos(), 90);
    EXPECT_EQ(Column(1).qSpin.GetPos(), 90);
    EXPECT_EQ(Column(1).fader.GetValue(), 330);
    EXPECT_EQ(Page().LpfSpin().GetPos(), 12000);
    EXPECT_FALSE(harness->GraphDrawn());
}

}  // namespace
