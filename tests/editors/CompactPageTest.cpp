// The compact output page bound to a whole-device record with no device
// connected: its controls reach the current output, band edits reach the
// link group and high-pass edits the group's CH1..CH5, the band types keep
// their side of 2 kHz, and a person can type into every field.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editors/EditorSelection.h"
#include "editors/SLRCENDlg.h"
#include "link/LinkSession.h"
#include "model/Filter.h"
#include "model/ImageDefaults.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/LinkGroups.h"
#include "model/SessionFlags.h"
#include "tests/editors/BandPageHarness.h"
#include "tests/editors/PagePictures.h"
#include "tests/support/PersonInput.h"

namespace {

// Exercises the compact page on a fresh record while output index 1, which is CH2, is current.
// Some tests set a control through the harness, which notifies the page and pumps events, and then
// read the record; others change the record and call LoadChannel or RefreshBand to see the page
// follow. The language, the current output and the link groups are globals, so SetUp prepares them
// before the page loads and TearDown puts them back once it is gone.
constexpr int kChannel = 1;
// These are the ids of the first band's controls; adding a zero-based band index gives another
// band's, so type + 2 is the third band's type list.
const BandRowIds& kRows = kCompactBandRows;

class CompactPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDataModelDefaults();
        g_deviceOnline = 0;
        g_langChinese = 0;
        g_currentChannel = kChannel;
        data = std::make_unique<CKTV_Data>();
        data->InitOutputLinks();
        harness = std::make_unique<BandPageHarness<CSLRCENDlg>>(session, *data);
        harness->Show();
    }

    void TearDown() override
    {
        // The page and the graph were given pointers to the record, so they are destroyed before
        // it.
        harness.reset();
        data.reset();
        for (int j = 0; j < kOutputCount; ++j)
            g_linkGroup[static_cast<size_t>(j)] = j;
        g_langChinese = 0;
        g_currentChannel = 0;
    }

    // CH1, CH2 and CH6 in one group.
    void LinkOneTwoAndSix()
    {
        // Outputs with the same group number are linked. TearDown gives each output its own number
        // again, so this group does not outlast the test.
        for (int j : {0, 1, 5})
            g_linkGroup[static_cast<size_t>(j)] = 0;
    }

    CSLRCENDlg& Page() { return harness->page; }
    // The default is the constant kChannel, not g_currentChannel: after a test makes CH6 current,
    // Output() still means CH2.
    CKTV_OutData& Output(int j = kChannel) { return *data->GetOutput(j); }
    CFilter& Band(int b, int j = kChannel) { return *Output(j).GetBand(b); }
    CNumSpin& Spin(int id) { return *static_cast<CNumSpin*>(Page().GetDlgItem(id)); }
    // The value goes in as the spin's position even when notifyId names the edit, so either
    // notification must lead the page to the same value.
    void Enter(int spinId, int notifyId, int value)
    {
        Spin(spinId).SetPos(value);
        harness->Command(notifyId);
    }
    bool Checked(int id) { return static_cast<CButton*>(Page().GetDlgItem(id))->GetCheck() == BST_CHECKED; }

    CLinkSession session;
    std::unique_ptr<CKTV_Data> data;
    std::unique_ptr<BandPageHarness<CSLRCENDlg>> harness;
};

TEST_F(CompactPageTest, EveryFieldAClickReachesTakesTyping)
{
    // Without this check, a page with no writable edit at all would pass the next line.
    EXPECT_FALSE(person::WritableEdits(Page()).empty());
    EXPECT_TRUE(person::EditsRefusingTyping(Page()).empty());
}

// At the output page's place in the main view (1225 by 209 pixels), in
// both languages: every control whole inside the page and every field
// taking typing.
TEST_F(CompactPageTest, ThePageFitsTheMainViewsPageAreaInBothLanguages)
{
    const CRect area(0, 0, 1225, 209);
    Page().MoveWindow(&area);
    for (int chinese : {0, 1}) {
        g_langChinese = chinese;
        Page().SetLanguageTexts();
        Page().LoadChannel();
        PumpEvents();
        SavePagePicture(Page(), chinese ? "compact-page-zh" : "compact-page-en");
        EXPECT_TRUE(ControlsOutside(Page()).empty());
        EXPECT_TRUE(person::EditsRefusingTyping(Page()).empty());
    }
}

TEST_F(CompactPageTest, EveryValueFromItsEditOrSpinReachesTheRecordAtBothEnds)
{
    for (int v = 0; v < CP_VALUE_COUNT; ++v) {
        const OutputValueField& spec = CompactValueSpecOf(v);
        for (int value : {spec.upper, spec.lower}) {
            for (int notify : {spec.edit, spec.spin}) {
                // A neighbouring value goes in first, so that reaching the bound is a change each
                // time. With bounds 0 and 100 the entries would be 99 then 100, and 1 then 0.
                // Otherwise the spin's round could pass on the value left by the edit's round.
                Enter(spec.spin, notify, value == spec.lower ? value + 1 : value - 1);
                Enter(spec.spin, notify, value);
                EXPECT_EQ((Output().*spec.get)(), value) << "value " << v << " from " << notify;
            }
        }
    }
}

TEST_F(CompactPageTest, ListsSwitchesAndThePolarityButtonReachTheRecord)
{
    harness->Choose(IDC_CP_RELEASE, 5);
    EXPECT_EQ(Output().GetLimitRelease(), 5);
    harness->Choose(IDC_CP_POLARITY, 1);
    EXPECT_EQ(Output().GetPolarity(), 1);
    harness->Command(IDC_CP_POLARITY_BUTTON);
    EXPECT_EQ(Output().GetPolarity(), 0);
    harness->Choose(IDC_CP_HPF_FAMILY, 0);
    EXPECT_EQ(Output().GetHPF()->GetFamily(), 0);
    Enter(IDC_CP_HPF_SPIN, IDC_CP_HPF_EDIT, 250);
    EXPECT_EQ(Output().GetHPF()->GetFreq(), 250);
    harness->Click(IDC_CP_MIX_SWITCH + 1);
    // The record holds an off flag, the inverse of the check: checked gives 0, unchecked gives 1.
    // The click toggles whatever state the box had, so the expected value is taken from the box.
    EXPECT_EQ(Output().GetMusicMixOff(), Checked(IDC_CP_MIX_SWITCH + 1) ? 0 : 1);
    EXPECT_EQ(harness->Enabled(IDC_CP_MIX_EDIT + 1), Checked(IDC_CP_MIX_SWITCH + 1));
}

TEST_F(CompactPageTest, TheSlopeListNamesTheFilterModesSlopes)
{
    struct Case {
        int mode, item, slope;
    };
    // The second item means slope 2 in mode 0 but slope 1 in mode 1, so the list index cannot
    // simply be stored as the slope.
    for (const Case& c : {Case{0, 1, 2}, Case{0, 0, 0}, Case{1, 1, 1}, Case{1, 0, 0}}) {
        Output().GetHPF()->SetFilterMode(c.mode);
        harness->Choose(IDC_CP_HPF_SLOPE, c.item);
        EXPECT_EQ(Output().GetHPF()->GetSlope(), c.slope) << "mode " << c.mode;
        // With the selection cleared, LoadChannel must find the item from the stored slope: in
        // mode 0, slope 2 leads back to item 1.
        Page().List(IDC_CP_HPF_SLOPE).SetCurSel(-1);
        Page().LoadChannel();
        EXPECT_EQ(Page().List(IDC_CP_HPF_SLOPE).GetCurSel(), c.item) << "mode " << c.mode;
    }
}

TEST_F(CompactPageTest, ALowShelfMovesTheBandBelow2kHzAndLocksItsBandwidth)
{
    Band(2).SetFreq(5000, 0);
    Page().LoadChannel();
    harness->Choose(kRows.type + 2, 2);  // "Lo/12dB"
    EXPECT_EQ(Band(2).GetFreq(), 2000);
    int lower = 0;
    int upper = 0;
    Page().Column(2).freqSpin.GetRange32(lower, upper);
    EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(20, 2000));
    for (int id : {kRows.widthEdit + 2, kRows.widthSpin + 2, kRows.qEdit + 2, kRows.qSpin + 2})
        EXPECT_FALSE(harness->Enabled(id)) << id;
    // The lock belongs to the one band: its neighbour, still without a shelf, stays editable.
    EXPECT_TRUE(harness->Enabled(kRows.widthEdit + 1));
}

TEST_F(CompactPageTest, BandwidthAndQShowOneIndexAndABypassedBandShowsFlat)
{
    Enter(kRows.widthSpin + 1, kRows.widthEdit + 1, 150);
    EXPECT_EQ(Spin(kRows.qSpin + 1).GetPos(), 150);
    Enter(kRows.qSpin + 1, kRows.qEdit + 1, 40);
    EXPECT_EQ(Spin(kRows.widthSpin + 1).GetPos(), 40);
    EXPECT_EQ(Band(1).GetBandwidthIndex(), 40);
    // No offset, so this is band 0. Gain index 300 is well away from 200, the index of 0.0 dB, so
    // the flat reading must come from the bypass.
    Enter(kRows.gainSpin, kRows.gainEdit, 300);
    harness->Click(kRows.bypass);
    EXPECT_EQ(harness->TextOf(kRows.gainEdit), CString("0.0"));
    EXPECT_EQ(Spin(kRows.gainSpin).GetPos(), 200);
    EXPECT_EQ(Page().Column(0).fader.GetValue(), 200);
}

TEST_F(CompactPageTest, BandEditsReachTheLinkGroup)
{
    LinkOneTwoAndSix();
    Enter(kRows.freqSpin + 1, kRows.freqEdit + 1, 3150);
    Enter(kRows.gainSpin + 1, kRows.gainEdit + 1, 320);
    Enter(kRows.widthSpin + 1, kRows.widthEdit + 1, 77);
    harness->Choose(kRows.type + 1, 3);  // "Hi/6dB"
    for (int j : {0, 5}) {
        EXPECT_EQ(Band(1, j).GetFreq(), 3150) << "CH" << j + 1;
        EXPECT_EQ(Band(1, j).GetGainIndex(), 320) << "CH" << j + 1;
        EXPECT_EQ(Band(1, j).GetBandwidthIndex(), 77) << "CH" << j + 1;
        EXPECT_EQ(Band(1, j).GetShelfMode(), 3) << "CH" << j + 1;
    }
    EXPECT_NE(Band(1, 2).GetGainIndex(), 320);
}

// Whichever output is current, the high-pass goes to the group's CH1..CH5.
TEST_F(CompactPageTest, AHighPassEditMadeOnCh6ReachesTheLinkedOutputsAmongCh1ToCh5)
{
    LinkOneTwoAndSix();
    g_currentChannel = 5;
    Page().LoadChannel();
    Enter(IDC_CP_HPF_SPIN, IDC_CP_HPF_EDIT, 90);
    harness->Choose(IDC_CP_HPF_FAMILY, 1);
    // CH6 is checked as the output being edited, CH1 and CH2 as its linked outputs; CH3 is outside
    // the group and must not take the 90.
    for (int j : {0, 1, 5}) {
        EXPECT_EQ(Output(j).GetHPF()->GetFreq(), 90) << "CH" << j + 1;
        EXPECT_EQ(Output(j).GetHPF()->GetFamily(), 1) << "CH" << j + 1;
    }
    EXPECT_NE(Output(2).GetHPF()->GetFreq(), 90);
}

// A bypassed band reports 0 dB; the group keeps its own gain.
TEST_F(CompactPageTest, ARefreshedBypassedBandLeavesTheGroupsGain)
{
    LinkOneTwoAndSix();
    // Different gains make a copy visible. While CH2's band is off, the refresh passes on its 160
    // Hz but leaves CH1 at 280; once the band is on again, the same call brings CH1 to 300.
    Band(0, 0).SetGainIndex(280);
    Band(0).SetGainIndex(300);
    Band(0).SetBandOff(1);
    Band(0).SetFreq(160, 0);
    Page().RefreshBand(0);
    EXPECT_EQ(Band(0, 0).GetGainIndex(), 280);
    EXPECT_EQ(Band(0, 0).GetFreq(), 160);
    EXPECT_TRUE(Checked(kRows.bypass));
    Band(0).SetBandOff(0);
    Page().RefreshBand(0);
    EXPECT_EQ(Band(0, 0).GetGainIndex(), 300);
    Page().RefreshBand(7);
}

TEST_F(CompactPageTest, BypassAllOfflineAsksAndReportsNothing)
{
    Enter(kRows.gainSpin + 1, kRows.gainEdit + 1, 280);
    // The boxes are cleared on each pass, so the count belongs to one click. A single box is the
    // question alone; with a device online, a confirmed bypass adds a second one for the result.
    for (int answer : {IDNO, IDYES}) {
        harness->boxes.clear();
        harness->AnswerBoxes(answer);
        harness->Click(IDC_CP_ALL_BYPASS);
        ASSERT_EQ(harness->boxes.size(), 1u);
        EXPECT_EQ(std::string(harness->boxes[0].text), "ByPass All EQ?");
    }
    EXPECT_EQ(Output().IsAllBypassed(), 1);
    EXPECT_TRUE(Checked(kRows.bypass + 1));
}

TEST_F(CompactPageTest, TextsFollowTheLanguageAndListsKeepTheirChoice)
{
    harness->Choose(IDC_CP_HPF_FAMILY, 2);
    g_langChinese = 1;
    Page().SetLanguageTexts();
    EXPECT_EQ(harness->TextOf(IDC_CP_ALL_BYPASS), CString("总旁路"));
    EXPECT_EQ(harness->TextOf(7077), CString("均衡 3"));
    CString item;
    // Reads the text of the item selected now, so one comparison covers both the translation and
    // the kept choice.
    Page().List(IDC_CP_HPF_FAMILY).GetLBText(Page().List(IDC_CP_HPF_FAMILY).GetCurSel(), item);
    EXPECT_EQ(item, CString("巴特沃斯"));
    g_langChinese = 0;
    Page().SetLanguageTexts();
    EXPECT_EQ(harness->TextOf(7061), CString("Mic Gain"));
}

}  // namespace
