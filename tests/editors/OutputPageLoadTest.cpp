/*
 * Writes values straight into an output's record, has the harness select that output, and reads
 * the page's spins, edits, faders and buttons back. The record is written before the select,
 * because selecting is what makes the page load it. Gains are held as an index where 200 is flat
 * and ten steps make one unit of the text, so 260 reads "6.0". Two further tests cover the page as
 * a bare child window and the bitmaps it needs.
 */
#include <gtest/gtest.h>

#include "tests/editors/OutputPageFixture.h"

#include "res/SkinTable.h"

namespace {

TEST_F(OutputPageTest, IsAHiddenChildOfTheHostUntilAChannelIsShown)
{
    // The fixture's own page is already visible, so a second dialog is needed to see the state
    // right after creation.
    COutputDlg other;
    CWnd* host = Page().GetParent();
    ASSERT_TRUE(other.CreatePage(host, CRect(0, 0, 1225, 209)));
    EXPECT_FALSE(other.IsWindowVisible());
    CRect rect;
    other.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 1225);
    EXPECT_EQ(rect.Height(), 209);
    other.DestroyWindow();
    EXPECT_TRUE(Page().IsWindowVisible());
}

TEST_F(OutputPageTest, EveryBitmapThePageNamesIsInTheSkin)
{
    for (UINT id : {286u, 287u, 217u, 218u, 8820u, 8821u, 8822u, 8823u, 8830u, 8831u, 8832u, 8833u, 3310u, 3311u,
                    3312u, 3313u})
        EXPECT_NE(FindSkinBitmap(id), nullptr) << id;
}

TEST_F(OutputPageTest, LoadShowsEveryBandOfTheCurrentOutput)
{
    Band(1, 3).SetFreq(1234, 0);
    Band(1, 3).SetBandwidthIndex(50);
    Band(1, 3).SetGainIndex(260);
    Band(1, 7).SetGainIndex(330);
    Band(1, 7).SetBandOff(1);  // bypassed with its gain kept
    harness->Select(1);

    OutputBandColumn& shown = Column(3);
    EXPECT_EQ(shown.freqSpin.GetPos(), 1234);
    EXPECT_EQ(harness->TextOf(IDC_BAND_FREQ_EDIT + 3), "1234");
    EXPECT_EQ(shown.widthSpin.GetPos(), 50);
    EXPECT_EQ(shown.gainSpin.GetPos(), 260);
    EXPECT_EQ(harness->TextOf(IDC_BAND_GAIN_EDIT + 3), "6.0");
    EXPECT_EQ(shown.fader.GetValue(), 260);
    EXPECT_EQ(shown.bypass.GetCheck(), 0);

    // The record still holds gain 330, yet a bypassed band is drawn flat: its spin and fader stand
    // at 200.
    OutputBandColumn& bypassed = Column(7);
    EXPECT_EQ(bypassed.bypass.GetCheck(), 1);
    EXPECT_EQ(harness->TextOf(IDC_BAND_GAIN_EDIT + 7), "0.0");
    EXPECT_EQ(bypassed.gainSpin.GetPos(), 200);
    EXPECT_EQ(bypassed.fader.GetValue(), 200);
    EXPECT_EQ(Page().CurrentOutput(), &Out(1));
    EXPECT_EQ(Page().HighlightedLabel(), -1);
    EXPECT_EQ(Page().HighlightedEdit(), -1);
}

TEST_F(OutputPageTest, LoadClearsTheHighlightOfTheLastEdit)
{
    Column(4).gainSpin.SetPos(250);
    harness->Command(IDC_BAND_GAIN_SPIN + 4);
    Page().HighlightBandLabel(4, 1);
    // Proves that a highlight exists before the select; without it the -1 checks below would also
    // pass on a page that highlights nothing.
    ASSERT_EQ(Page().HighlightedEdit(), IDC_BAND_GAIN_EDIT + 4);
    harness->Select(2);
    EXPECT_EQ(Page().HighlightedLabel(), -1);
    EXPECT_EQ(Page().HighlightedEdit(), -1);
}

TEST_F(OutputPageTest, GeqModeLocksTheFrequencyAndBandwidthEdits)
{
    // Going 1, 0, 1 makes the page unlock the edits again as well as lock them.
    for (const int geq : {1, 0, 1}) {
        Out(2).SetGEQMode(geq);
        harness->Select(2);
        EXPECT_EQ(Page().GeqMode(), geq);
        EXPECT_EQ(Page().EqModeButton().GetCheck(), geq);
        for (int i = 0; i < kPageBands; ++i) {
            EXPECT_EQ(Column(i).freq.IsWindowEnabled(), !geq) << i;
            EXPECT_EQ(Column(i).width.IsWindowEnabled(), !geq) << i;
            EXPECT_TRUE(Column(i).gain.IsWindowEnabled()) << i;
            EXPECT_TRUE(Column(i).fader.IsWindowEnabled()) << i;
            EXPECT_TRUE(Column(i).bypass.IsWindowEnabled()) << i;
        }
    }
}

TEST_F(OutputPageTest, LoadShowsTheOutputsBypassAllState)
{
    // Fresh filters are all off; one band with gain makes CH1 live.
    Band(0, 2).SetGainIndex(250);
    // Output 3 is forced off while output 0 stays live, so a switch left over from the previous
    // output would fail the second half.
    Out(3).ForceBypassAll(1);
    harness->Select(3);
    EXPECT_EQ(Page().AllBypassed(), 1);
    EXPECT_EQ(Page().AllBypassButton().GetCheck(), 1);
    EXPECT_EQ(Page().AllBypassCheck().GetCheck(), BST_CHECKED);
    harness->Select(0);
    EXPECT_EQ(Page().AllBypassed(), 0);
    EXPECT_EQ(Page().AllBypassButton().GetCheck(), 0);
    EXPECT_EQ(Page().AllBypassCheck().GetCheck(), BST_UNCHECKED);
}

}  // namespace
