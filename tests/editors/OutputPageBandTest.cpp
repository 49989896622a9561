/*
 * Checks that a change to one equaliser band on the output page reaches the band's record, the
 * outputs linked to it, the column's other controls and the graph. Outputs 0 and 1 are linked and
 * 0 is shown, while output 2 stays outside the group to prove that nothing spreads too far. Most
 * tests move a control, which alone changes no record, then send the notification that makes the
 * page read it. Gains are indices in which 200 is 0.0 dB, and a band at 200 counts as bypassed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "controls/BitmapSlider.h"
#include "tests/editors/OutputPageFixture.h"

namespace {

class OutputPageBandTest : public OutputPageTest {
protected:
    void SetUp() override
    {
        // The base set-up builds the page and records used here. Select comes last so that the
        // page loads output 0 with the mode and the link already in place.
        OutputPageTest::SetUp();
        Out(0).SetGEQMode(0);
        LinkOutputs({0, 1});
        harness->Select(0);
    }
};

// One way into a band value: the control that notifies, how it is moved to
// the value, and what the band then holds.
struct EditRoad {
    const char* name;
    int notifier;  // first id of the notifying row
    int value;
    std::function<void(OutputBandColumn&, int)> move;
    std::function<int(const CFilter&)> read;
    // Whether this road also highlights the band's label; the gain edit and spin leave it
    // unmarked.
    bool marksLabel;
    // First id of the row of edits in which the page highlights one. A spin highlights the edit
    // beside it, so both roads of a pair name the same row.
    int highlightedRow;
};

// Both roads of a pair move the spin and differ in the id that notifies. Their values differ too,
// such as 2500 and 3150 for the frequency, so the second cannot pass on what the first stored. The
// last road leaves the gain at 80, which the fader check after the loop expects.
const EditRoad kRoads[] = {
    {"frequency edit", IDC_BAND_FREQ_EDIT, 2500, [](OutputBandColumn& c, int v) { c.freqSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetFreq(); }, true, IDC_BAND_FREQ_EDIT},
    {"frequency spin", IDC_BAND_FREQ_SPIN, 3150, [](OutputBandColumn& c, int v) { c.freqSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetFreq(); }, true, IDC_BAND_FREQ_EDIT},
    {"bandwidth edit", IDC_BAND_WIDTH_EDIT, 120, [](OutputBandColumn& c, int v) { c.widthSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetBandwidthIndex(); }, true, IDC_BAND_WIDTH_EDIT},
    {"bandwidth spin", IDC_BAND_WIDTH_SPIN, 7, [](OutputBandColumn& c, int v) { c.widthSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetBandwidthIndex(); }, true, IDC_BAND_WIDTH_EDIT},
    {"gain edit", IDC_BAND_GAIN_EDIT, 320, [](OutputBandColumn& c, int v) { c.gainSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetGainIndex(); }, false, IDC_BAND_GAIN_EDIT},
    {"gain spin", IDC_BAND_GAIN_SPIN, 80, [](OutputBandColumn& c, int v) { c.gainSpin.SetPos(v); },
     [](const CFilter& f) { return f.GetGainIndex(); }, false, IDC_BAND_GAIN_EDIT},
};

TEST_F(OutputPageBandTest, EveryEditReachesTheBandItsLinkGroupAndTheGraph)
{
    constexpr int kBand = 5;
    // A band with gain has an area of its own on the graph.
    Band(0, kBand).SetGainIndex(300);
    harness->Select(0);
    for (const EditRoad& road : kRoads) {
        // Output 2 is compared with its own value from before the edit, so the test does not
        // depend on the defaults.
        const int unlinkedBefore = road.read(Band(2, kBand));
        road.move(Column(kBand), road.value);
        harness->ClearGraphLog();
        harness->Command(road.notifier + kBand);
        EXPECT_EQ(road.read(Band(0, kBand)), road.value) << road.name;
        EXPECT_EQ(road.read(Band(1, kBand)), road.value) << road.name;
        EXPECT_EQ(road.read(Band(2, kBand)), unlinkedBefore) << road.name;
        EXPECT_TRUE(harness->GraphHighlighted(kBand)) << road.name;
        EXPECT_EQ(Page().HighlightedLabel(), road.marksLabel ? IDC_BAND_LABEL + kBand : -1) << road.name;
        EXPECT_EQ(Page().HighlightedEdit(), road.highlightedRow + kBand) << road.name;
        // Clears the label mark after each road. The gain roads expect -1, which they would not
        // find if the mark of the bandwidth road before them were still there.
        Page().HighlightBandLabel(0, 0);
    }
    // The gain edit's road moves the fader too.
    EXPECT_EQ(Column(kBand).fader.GetValue(), 80);
}

TEST_F(OutputPageBandTest, TheFaderSetsTheGainAndMarksTheBand)
{
    // The fader reports while it is dragged and again when it is let go. Each message gets its own
    // value, 150 and 275, so both have to store the gain by themselves.
    for (const UINT message : {WM_SLIDER_MOVING, WM_SLIDER_MOVED}) {
        const int value = message == WM_SLIDER_MOVING ? 150 : 275;
        Column(12).fader.SetValue(value);
        harness->ClearGraphLog();
        Page().SendMessage(message, IDC_BAND_FADER + 12, 0);
        EXPECT_EQ(Band(0, 12).GetGainIndex(), value);
        EXPECT_EQ(Band(1, 12).GetGainIndex(), value);
        EXPECT_EQ(Column(12).gainSpin.GetPos(), value);
        EXPECT_TRUE(harness->GraphHighlighted(12));
        EXPECT_EQ(Page().HighlightedLabel(), IDC_BAND_LABEL + 12);
        EXPECT_EQ(Page().HighlightedEdit(), IDC_BAND_GAIN_EDIT + 12);
    }
    // Other faders' notifications are not the page's.
    EXPECT_EQ(Page().SendMessage(WM_SLIDER_MOVED, 1234, 0), 1);
    EXPECT_EQ(Band(0, 12).GetGainIndex(), 275);
}

TEST_F(OutputPageBandTest, EditsMarkTheBandsPendingOnlyWhileADeviceIsOnline)
{
    // Offline runs first, because a mark set online would still be there and spoil the offline
    // check. The gains 240 and 230 differ, so the second round is a real change as well.
    for (const int online : {0, 1}) {
        g_deviceOnline = online;
        Column(9).gainSpin.SetPos(online ? 230 : 240);
        harness->Command(IDC_BAND_GAIN_SPIN + 9);
        EXPECT_EQ(Band(0, 9).IsDirty(), online);
        EXPECT_EQ(Band(1, 9).IsDirty(), online);
        EXPECT_EQ(Band(2, 9).IsDirty(), 0);
    }
}

TEST_F(OutputPageBandTest, ZeroDecibelsTypedBypassesTheBand)
{
    // Fresh bands are already bypassed, so the band first gets gain 260 to switch it on; only then
    // does typing "0.0" have something to bypass.
    Column(4).gainSpin.SetPos(260);
    harness->Command(IDC_BAND_GAIN_SPIN + 4);
    ASSERT_EQ(Column(4).bypass.GetCheck(), 0);
    harness->Commit(Column(4).gain, "0.0");
    EXPECT_EQ(Column(4).bypass.GetCheck(), 1);
    EXPECT_EQ(harness->TextOf(IDC_BAND_GAIN_EDIT + 4), "0.0");
    EXPECT_EQ(Column(4).fader.GetValue(), 200);
    for (int channel : {0, 1}) {
        EXPECT_EQ(Band(channel, 4).IsBypassed(), 1) << channel;
        EXPECT_EQ(Band(channel, 4).GetGainIndex(), 200) << channel;
    }
}

TEST_F(OutputPageBandTest, TheBypassButtonTogglesABandWithGain)
{
    // Bypassing shows the flat index 200 but the band remembers 250, and the second press returns
    // it to the spin and the fader.
    Column(7).gainSpin.SetPos(250);
    harness->Command(IDC_BAND_GAIN_SPIN + 7);
    harness->Command(IDC_BAND_BYPASS + 7);
    EXPECT_EQ(Column(7).bypass.GetCheck(), 1);
    EXPECT_EQ(Column(7).gainSpin.GetPos(), 200);
    EXPECT_EQ(Band(0, 7).IsBypassed(), 1);
    EXPECT_EQ(Band(1, 7).IsBypassed(), 1);
    EXPECT_EQ(Page().HighlightedLabel(), IDC_BAND_LABEL + 7);

    harness->Command(IDC_BAND_BYPASS + 7);
    EXPECT_EQ(Column(7).bypass.GetCheck(), 0);
    EXPECT_EQ(Column(7).gainSpin.GetPos(), 250);
    EXPECT_EQ(Column(7).fader.GetValue(), 250);
    EXPECT_EQ(Band(0, 7).IsBypassed(), 0);
    EXPECT_EQ(Band(1, 7).IsBypassed(), 0);
}

TEST_F(OutputPageBandTest, AZeroDecibelBandStaysBypassed)
{
    ASSERT_EQ(Column(6).bypass.GetCheck(), 1);  // fresh bands are flat and off
    // With no gain to return to, a press cannot switch the band on, and the button has to stay
    // checked.
    harness->Command(IDC_BAND_BYPASS + 6);
    EXPECT_EQ(Column(6).bypass.GetCheck(), 1);
    EXPECT_EQ(Band(0, 6).IsBypassed(), 1);
}

TEST_F(OutputPageBandTest, ABandBypassedByBypassAllComesBackAndEndsBypassAll)
{
    // Gain and bypass-all are written to the record directly, so Select is needed before the page
    // shows them.
    Band(0, 3).SetGainIndex(250);
    Out(0).ForceBypassAll(1);
    harness->Select(0);
    ASSERT_EQ(Page().AllBypassButton().GetCheck(), 1);
    // Once one band is back, "all bypassed" no longer holds, so the page's state, its button and
    // its check box must all drop it.
    harness->Command(IDC_BAND_BYPASS + 3);
    EXPECT_EQ(Band(0, 3).IsBypassed(), 0);
    EXPECT_EQ(Column(3).bypass.GetCheck(), 0);
    EXPECT_EQ(Column(3).gainSpin.GetPos(), 250);
    EXPECT_EQ(Page().AllBypassed(), 0);
    EXPECT_EQ(Page().AllBypassButton().GetCheck(), 0);
    EXPECT_EQ(Page().AllBypassCheck().GetCheck(), BST_UNCHECKED);
}

TEST_F(OutputPageBandTest, ABandDraggedOnTheGraphIsShownAndCopiedToTheGroup)
{
    // Stands in for a drag on the graph, which changes only the shown output's band. RefreshBand
    // then has to update the column and copy the band to output 1.
    CFilter& dragged = Band(0, 9);
    dragged.SetFreq(3000, 1);
    dragged.SetBandwidthIndex(80);
    dragged.SetGainIndex(300);
    harness->ClearGraphLog();
    Page().RefreshBand(9);
    EXPECT_EQ(Column(9).freqSpin.GetPos(), 3000);
    EXPECT_EQ(Column(9).widthSpin.GetPos(), 80);
    EXPECT_EQ(Column(9).gainSpin.GetPos(), 300);
    EXPECT_EQ(Column(9).fader.GetValue(), 300);
    EXPECT_EQ(Column(9).bypass.GetCheck(), 0);
    EXPECT_EQ(Band(1, 9).GetFreq(), 3000);
    EXPECT_EQ(Band(1, 9).GetBandwidthIndex(), 80);
    EXPECT_EQ(Band(1, 9).GetGainIndex(), 300);
    EXPECT_NE(Band(2, 9).GetFreq(), 3000);
    EXPECT_TRUE(harness->GraphHighlighted(-1));
    EXPECT_EQ(Page().HighlightedLabel(), IDC_BAND_LABEL + 9);
    EXPECT_EQ(Page().HighlightedEdit(), IDC_BAND_GAIN_EDIT + 9);
}

TEST_F(OutputPageBandTest, ABypassedBandWidenedOnTheGraphKeepsTheGroupsGain)
{
    Column(9).gainSpin.SetPos(260);
    harness->Command(IDC_BAND_GAIN_SPIN + 9);
    harness->Command(IDC_BAND_BYPASS + 9);
    // The width changes while the band is bypassed and shows the flat gain 200. Copying that gain
    // to output 1 along with the width would lose the 260 it remembers.
    Band(0, 9).SetBandwidthIndex(80);  // its width handles dragged
    Page().RefreshBand(9);
    EXPECT_EQ(Column(9).bypass.GetCheck(), 1);
    EXPECT_EQ(Band(1, 9).GetBandwidthIndex(), 80);
    EXPECT_EQ(Band(1, 9).IsBypassed(), 1);

    // Ending the bypass is what reveals the remembered gain: both linked outputs must return to
    // 260, not 200.
    harness->Command(IDC_BAND_BYPASS + 9);
    for (const int channel : {0, 1}) {
        EXPECT_EQ(Band(channel, 9).IsBypassed(), 0) << channel;
        EXPECT_EQ(Band(channel, 9).GetGainIndex(), 260) << channel;
    }
}

}  // namespace
