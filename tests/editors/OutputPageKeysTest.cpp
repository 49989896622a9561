/*
 * Sends key presses to the output page and checks where the focus goes and what is stored. It
 * covers the arrows between faders, Enter through a band's edits, Enter and Escape on other
 * controls, and the keys that move a focused fader. Keys go to whatever has the focus, so each
 * walk first places it with Focus.
 */
#include <gtest/gtest.h>

#include <Qt>

#include "tests/editors/OutputPageFixture.h"

namespace {

class OutputPageKeysTest : public OutputPageTest {
protected:
    void SetUp() override
    {
        OutputPageTest::SetUp();
        Out(0).SetGEQMode(0);  // the frequency and bandwidth edits take the focus
        // Selected again after the mode has changed, so that the page is loaded with it.
        harness->Select(0);
    }

    void Focus(CWnd& control)
    {
        control.SetFocus();
        PumpEvents();
    }
};

TEST_F(OutputPageKeysTest, ArrowsWalkAlongTheFadersAndWrapAround)
{
    const struct {
        int from;
        int key;
        int to;
    } cases[] = {{0, Qt::Key_Left, 30}, {30, Qt::Key_Right, 0}, {5, Qt::Key_Left, 4}, {5, Qt::Key_Right, 6}};
    // There are 31 faders, 0 to 30, so left from 0 lands on 30 and right from 30 on 0.
    for (const auto& c : cases) {
        Focus(Column(c.from).fader);
        harness->PressKey(c.key);
        EXPECT_EQ(harness->FocusId(), IDC_BAND_FADER + c.to) << c.from;
        // Reaching a fader edits nothing, so no band is marked.
        EXPECT_EQ(Page().HighlightedLabel(), -1) << c.from;
        EXPECT_EQ(Page().HighlightedEdit(), -1) << c.from;
    }
}

TEST_F(OutputPageKeysTest, EnterWalksABandsEditsCommittingEach)
{
    Focus(Column(3).freq);
    // Focus is set once; each later edit relies on the Enter before it having moved the focus on.
    OutputPageHarness::Type(Column(3).freq, "800");
    harness->PressKey(Qt::Key_Return);
    EXPECT_EQ(harness->FocusId(), IDC_BAND_WIDTH_EDIT + 3);
    EXPECT_EQ(Band(0, 3).GetFreq(), 800);

    OutputPageHarness::Type(Column(3).width, "2.87");  // the Q of index 45
    harness->PressKey(Qt::Key_Return);
    EXPECT_EQ(harness->FocusId(), IDC_BAND_GAIN_EDIT + 3);
    EXPECT_EQ(Band(0, 3).GetBandwidthIndex(), Column(3).widthSpin.GetPos());
    EXPECT_NE(Band(0, 3).GetBandwidthIndex(), 43);  // the default width moved

    OutputPageHarness::Type(Column(3).gain, "-6.5");
    harness->PressKey(Qt::Key_Return);
    EXPECT_EQ(harness->FocusId(), IDC_BAND_FADER + 3);
    // The index counts tenths from -20.0: (-6.5 + 20) * 10 = 135.
    EXPECT_EQ(Band(0, 3).GetGainIndex(), 135);
    EXPECT_EQ(Column(3).fader.GetValue(), 135);
}

TEST_F(OutputPageKeysTest, EnterAndEscapeElsewhereOnlyCommitAndNeverClose)
{
    CWnd* threshold = Page().GetDlgItem(1010);
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Set again for each key, because the key before moved the focus to the page.
        Focus(*threshold);
        harness->PressKey(key);
        EXPECT_EQ(CWnd::GetFocus(), &Page()) << key;
        EXPECT_TRUE(Page().IsWindowVisible()) << key;
    }
    for (const int command : {IDOK, IDCANCEL}) {
        Page().SendMessage(WM_COMMAND, command, 0);
        EXPECT_TRUE(Page().IsWindowVisible()) << command;
    }
}

TEST_F(OutputPageKeysTest, AFocusedFaderStepsAndJumpsTheBandGain)
{
    const struct {
        int key;
        int gainIndex;
    } cases[] = {{Qt::Key_Up, 201}, {Qt::Key_Home, 400}, {Qt::Key_End, 0}, {Qt::Key_Down, 0}};
    // The keys build on each other: Up steps to 201, Home and End jump to 400 and 0, and Down at 0
    // must stay there.
    Focus(Column(8).fader);
    for (const auto& c : cases) {
        harness->PressKey(c.key);
        EXPECT_EQ(Band(0, 8).GetGainIndex(), c.gainIndex) << c.key;
        EXPECT_EQ(Column(8).gainSpin.GetPos(), c.gainIndex) << c.key;
    }
    EXPECT_EQ(harness->TextOf(IDC_BAND_GAIN_EDIT + 8), "-20.0");
}

}  // namespace
