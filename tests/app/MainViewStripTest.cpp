// The main view's channel strip: choosing the output, gains, mutes and
// polarity with and without link groups, the master volume, the extra curves
// and the refresh from the records.

#include "app/RT6600Doc.h"
#include "controls/GraphViewFlags.h"
#include "editors/EditorSelection.h"
#include "model/KTV_Data.h"
#include "model/LinkGroups.h"
#include "tests/app/MainViewFixture.h"

namespace {

// Sends the strip's button commands, or sets a control and sends the message its movement would
// cause, then compares the view's controls, the output records and the globals for channel, link
// groups and extra curves. A change at one control has to reach its record, its twin control and,
// for gain and polarity, the linked output. RefreshStrip works the other way, from the records to
// the controls, and ends the links.
class MainViewStrip : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        // The view exists only once the base start has run, so the data is fetched after it. The
        // pointer is borrowed from the document.
        data = view->GetDocument()->GetData();
    }

    // A click of the control, or the bare command where the form has no such control.
    void Command(int id)
    {
        CWnd* control = view->GetDlgItem(id);
        const HWND from = control ? control->GetSafeHwnd() : nullptr;
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(from));
    }

    // The checked channel-select buttons, CH1 first.
    std::vector<int> SelectChecks()
    {
        std::vector<int> checks;
        for (int k = 0; k < 6; ++k)
            checks.push_back(view->Column(k).select.GetCheck());
        return checks;
    }

    CString Text(int id)
    {
        CString text;
        view->GetDlgItemText(id, text);
        return text;
    }

    // Outputs with the same group number are linked. Setting the number and the button directly
    // links CH1 and CH2 without sending a link command, and keeps the button in step with the
    // group.
    void LinkFirstPair()
    {
        g_linkGroup[1] = g_linkGroup[0].load();
        view->PairLink(0).SetCheck(1);
    }

    CKTV_Data* data = nullptr;
};

}  // namespace

TEST_F(MainViewStrip, StartsOnCh1AndChoosingAChannelMovesEveryMarkToIt)
{
    EXPECT_EQ(view->GetCurrentOutput(), 0);
    EXPECT_EQ(g_currentPage, 3);
    EXPECT_EQ(SelectChecks(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    struct Case {
        int id;  // a channel-select or car-diagram button
        int output;
    };
    // Channel-select ids are 6703 plus the output, car-diagram ids 8900 plus it. The order jumps
    // about, so each choice has to take the marks off another channel.
    for (const Case& c : {Case{6705, 2}, Case{8905, 5}, Case{8900, 0}, Case{6704, 1}}) {
        Command(c.id);
        EXPECT_EQ(view->GetCurrentOutput(), c.output) << c.id;
        EXPECT_EQ(g_currentChannel, c.output) << c.id;
        for (int k = 0; k < 6; ++k) {
            const int on = k == c.output ? 1 : 0;
            EXPECT_EQ(view->Column(k).select.GetCheck(), on) << c.id << " CH" << k + 1;
            EXPECT_EQ(view->Column(k).speaker.GetCheck(), on) << c.id << " CH" << k + 1;
            EXPECT_EQ(view->Column(k).line.GetCheck(), on) << c.id << " CH" << k + 1;
        }
    }
}

TEST_F(MainViewStrip, AnUnknownDeviceModeIgnoresTheChoice)
{
    g_deviceMode = 3;
    // In mode 1 this id chooses output 3, so staying on 0 shows that the command was dropped.
    Command(6706);
    EXPECT_EQ(view->GetCurrentOutput(), 0);
    g_deviceMode = 1;
}

TEST_F(MainViewStrip, ALinkedPairKeepsBothButtonsPressedAndLeavingItReleasesBoth)
{
    LinkFirstPair();
    Command(6704);
    EXPECT_EQ(SelectChecks(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    Command(6705);
    EXPECT_EQ(SelectChecks(), (std::vector<int>{0, 0, 1, 0, 0, 0}));
}

TEST_F(MainViewStrip, GainReachesTheLinkedOutputAndMuteDoesNot)
{
    LinkFirstPair();
    view->Column(0).fader.SetValue(45);
    // The message stands for the user's move of CH1's fader; on it the view carries code 45 to the
    // records, spins and faders of both outputs. The field then reads 45 - 60 = -15 dB.
    view->SendMessage(WM_SLIDER_MOVED, 8650, 0);
    for (int k : {0, 1}) {
        EXPECT_EQ(data->GetOutput(k)->GetGain(), 45) << k;
        EXPECT_EQ(view->Column(k).gainSpin.GetPos(), 45) << k;
        EXPECT_EQ(view->Column(k).fader.GetValue(), 45) << k;
    }
    EXPECT_EQ(Text(8631), CString("-15dB"));

    // From the field: the spin's value goes to the fader and the group.
    view->Column(1).gainSpin.SetPos(20);
    // This is CH2's spin, so the group is now driven from its other member.
    Command(8641);
    EXPECT_EQ(view->Column(0).fader.GetValue(), 20);
    EXPECT_EQ(data->GetOutput(0)->GetGain(), 20);

    const int mutedBefore = data->GetOutput(1)->GetMute();
    // The starting mute is read rather than assumed, so the toggle is checked correctly from
    // either state.
    const int first = data->GetOutput(0)->GetMute();
    Command(6052);
    EXPECT_EQ(data->GetOutput(0)->GetMute(), first ? 0 : 1);
    EXPECT_EQ(view->Column(0).mute.GetCheck(), first ? 0 : 1);
    EXPECT_EQ(data->GetOutput(1)->GetMute(), mutedBefore);
}

TEST_F(MainViewStrip, PolarityTogglesAndShowsOnTheLinkedOutputOnly)
{
    LinkFirstPair();
    Command(1944);
    // CH3 is included as the output outside the pair, which has to stay uninverted.
    for (int k = 0; k < 3; ++k) {
        const int inverted = k < 2 ? 1 : 0;
        EXPECT_EQ(data->GetOutput(k)->GetPolarity(), inverted) << k;
        EXPECT_EQ(view->Column(k).polarity.GetCheck(), inverted) << k;
    }
    Command(1944);
    EXPECT_EQ(view->Column(1).polarity.GetCheck(), 0);
}

TEST_F(MainViewStrip, GainFieldsShowOffAtZeroAndDecibelsAboveInEitherLanguage)
{
    struct Case {
        int code;
        int chinese;
        const char* text;
    };
    // Code 0 shows the word for off; above it the text is the code less 60, so 1 gives -59dB and
    // 60 gives 0dB. The word changes with the language, the decibel text of code 30 does not.
    for (const Case& c : {Case{0, 0, "OFF"}, Case{0, 1, "关闭"}, Case{60, 0, "0dB"}, Case{1, 0, "-59dB"},
                          Case{30, 1, "-30dB"}}) {
        g_langChinese = c.chinese;
        view->SetLanguageTexts();
        view->Column(3).gainSpin.SetPos(c.code);
        view->MasterSpin().SetPos(c.code);
        EXPECT_EQ(Text(8633), CString(c.text)) << c.code << " " << c.chinese;
        EXPECT_EQ(Text(2225), CString(c.text)) << c.code << " " << c.chinese;
    }
    // The language switch alone rewrites a field's text.
    view->Column(3).gainSpin.SetPos(0);
    g_langChinese = 1;
    view->SetLanguageTexts();
    EXPECT_EQ(Text(8633), CString("关闭"));
    g_langChinese = 0;
}

TEST_F(MainViewStrip, TheMasterFaderAndFieldSetTheMusicInputsGain)
{
    view->MasterFader().SetValue(50);
    // The gain has to follow the moving message alone; no WM_SLIDER_MOVED is sent here.
    view->SendMessage(WM_SLIDER_MOVING, 2227, 0);
    EXPECT_EQ(data->GetMusic(0)->GetGain(), 50);
    EXPECT_EQ(view->MasterSpin().GetPos(), 50);

    view->MasterSpin().SetPos(12);
    Command(2226);
    EXPECT_EQ(data->GetMusic(0)->GetGain(), 12);
    EXPECT_EQ(view->MasterFader().GetValue(), 12);
}

TEST_F(MainViewStrip, LineButtonsShowOtherCurvesButNotToggleTheCurrentOne)
{
    Command(2103);  // CH1 is current
    // The current channel's button stays pressed although its flag is 0: the flag stands for an
    // extra curve, while the button also marks the current one.
    EXPECT_EQ(g_lineFlags[0], 0);
    EXPECT_EQ(view->Column(0).line.GetCheck(), 1);
    Command(2105);
    EXPECT_EQ(g_lineFlags[2], 1);
    EXPECT_EQ(view->Column(2).line.GetCheck(), 1);
    Command(6065);  // the same command by its other id
    EXPECT_EQ(g_lineFlags[2], 0);
    EXPECT_EQ(view->Column(2).line.GetCheck(), 0);
}

TEST_F(MainViewStrip, TheRefreshShowsTheRecordsAndDissolvesTheLinks)
{
    LinkFirstPair();
    g_lineFlags[4] = 1;
    CKTV_OutData* output = data->GetOutput(4);
    output->SetMute(1);
    output->SetPolarity(1);
    output->SetGain(33);
    // The records hold "off" switches while the buttons show "on", so the refresh inverts them: 1
    // leaves the mic button released, 0 presses the music button.
    output->SetMicMixOff(1);
    output->SetMusicMixOff(0);
    data->GetMusic(0)->SetGain(41);
    view->RefreshStrip();
    const StripColumn& c = view->Column(4);
    EXPECT_EQ(c.mute.GetCheck(), 1);
    EXPECT_EQ(c.polarity.GetCheck(), 1);
    EXPECT_EQ(c.line.GetCheck(), 1);
    EXPECT_EQ(const_cast<StripColumn&>(c).gainSpin.GetPos(), 33);
    EXPECT_EQ(c.fader.GetValue(), 33);
    EXPECT_EQ(c.micMix.GetCheck(), 0);
    EXPECT_EQ(c.musicMix.GetCheck(), 1);
    EXPECT_EQ(view->MasterFader().GetValue(), 41);
    EXPECT_NE(g_linkGroup[1], g_linkGroup[0]);
    EXPECT_EQ(view->PairLink(0).GetCheck(), 0);
    g_lineFlags[4] = 0;
}

TEST_F(MainViewStrip, ValuesOutsideAFieldsRangeShowTheNearestEndWithoutABox)
{
    // The gain scale ends at 60, so 90 is shown as 60 while the record keeps 90: the refresh
    // limits the display and does not write back.
    data->GetOutput(2)->SetGain(90);
    data->GetOutput(0)->GetHPF()->SetFreq(5, 0);
    view->RefreshStrip();
    EXPECT_EQ(view->Column(2).gainSpin.GetPos(), 60);
    EXPECT_EQ(view->Column(2).fader.GetValue(), 60);
    EXPECT_EQ(data->GetOutput(2)->GetGain(), 90);
    EXPECT_EQ(Text(5500), CString("20Hz"));
    // The fixture records each message box, so a complaint about the range would show up here.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainViewStrip, CopyingAnOutputTakesItsSettingsButKeepsMuteAndDelay)
{
    CKTV_OutData* from = data->GetOutput(0);
    CKTV_OutData* to = data->GetOutput(3);
    from->SetGain(17);
    from->SetPolarity(1);
    from->SetDelay(200);
    // The delays differ, 200 against 5, so a copied one could not pass for a kept one.
    to->SetDelay(5);
    const int mute = to->GetMute();
    view->CopyOutputChannel(0, 3);
    EXPECT_EQ(to->GetGain(), 17);
    EXPECT_EQ(to->GetPolarity(), 1);
    EXPECT_EQ(to->GetDelay(), 5);
    EXPECT_EQ(to->GetMute(), mute);
}

TEST_F(MainViewStrip, ADraggedCrossoverHandleMovesItsField)
{
    data->GetOutput(0)->GetLPF()->SetFreq(8000, 1);
    // Neither parameter holds 8000, so the field's text has to come from the filter record changed
    // just before.
    view->SendMessage(WM_GRAPH_CHANGED, 32, 3 * 256);
    EXPECT_EQ(Text(5510), CString("8000Hz"));
}

TEST_F(MainViewStrip, TheOutputPageShowsTheChosenOutputAndFollowsTheRefresh)
{
    EXPECT_TRUE(view->OutputPage().IsWindowVisible());
    EXPECT_EQ(view->OutputPage().CurrentOutput(), data->GetOutput(0));
    Command(6706);
    EXPECT_EQ(view->OutputPage().CurrentOutput(), data->GetOutput(3));
    // The subwoofer and the compact page sit at the output page's place, never shown.
    CRect outputPlace;
    view->OutputPage().GetWindowRect(&outputPlace);
    for (CWnd* hidden : {static_cast<CWnd*>(&view->SubwooferPage()), static_cast<CWnd*>(&view->CompactPage())}) {
        // A window that was never made could also pass as not visible, so its existence is
        // asserted first.
        ASSERT_TRUE(::IsWindow(hidden->GetSafeHwnd()));
        EXPECT_FALSE(hidden->IsWindowVisible());
        CRect place;
        hidden->GetWindowRect(&place);
        EXPECT_EQ(place, outputPlace);
    }
    // Gain indexes count tenths of a dB from -20, so 260 is (260 - 200) / 10 = 6.0 dB. Band index
    // 4 appears in field 5004, and the page still shows output 3 after the refresh.
    data->GetOutput(3)->GetBand(4)->SetGainIndex(260);
    view->RefreshStrip();
    CString gain;
    view->OutputPage().GetDlgItemText(5004, gain);
    EXPECT_EQ(gain, CString("6.0"));
}
