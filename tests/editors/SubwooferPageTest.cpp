// The subwoofer page bound to a whole-device record with no device
// connected: every control road reaches the current output's record, the
// crossover and band rules hold, bypass-all asks Yes/No in both languages,
// and the texts follow the language.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editors/EditorSelection.h"
#include "editors/SubwooferValues.h"
#include "link/LinkSession.h"
#include "model/Filter.h"
#include "model/ImageDefaults.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/SessionFlags.h"
#include "platform/ui/ButtonMessages.h"
#include "tests/editors/SubwooferPageHarness.h"
#include "tests/support/PersonInput.h"

namespace {

// Differs from 0, the value TearDown puts back, so a page that ignored g_currentChannel would
// change another output and fail.
constexpr int kChannel = 5;

// Builds a fresh record and a shown page for each test. The language, online and channel globals
// are set before the page is shown, because loading depends on them, and language and channel are
// put back afterwards for the tests that follow.
class SubwooferPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDataModelDefaults();
        g_deviceOnline = 0;
        g_langChinese = 0;
        g_currentChannel = kChannel;
        data = std::make_unique<CKTV_Data>();
        harness = std::make_unique<SubwooferPageHarness>(session, *data);
        harness->Show();
    }

    void TearDown() override
    {
        // The page and graph hold pointers to the record, so the harness has to go before the
        // data.
        harness.reset();
        data.reset();
        g_langChinese = 0;
        g_currentChannel = 0;
    }

    CSWDlg& Page() { return harness->page; }
    CKTV_OutData& Output() { return *data->GetOutput(kChannel); }
    CFilter& Band(int b) { return *Output().GetBand(b); }
    // The cast is unchecked: the id must belong to a number spin of this page.
    CNumSpin& Spin(int id) { return *static_cast<CNumSpin*>(Page().GetDlgItem(id)); }
    // The value put in the spin, then its edit commits or the spin steps.
    void Enter(int spinId, int notifyId, int value)
    {
        // The spin carries the value even when the edit's id is the one that notifies. SetPos is
        // held to the spin's range, so a value beyond it needs a wider range first.
        Spin(spinId).SetPos(value);
        harness->Command(notifyId);
    }
    int ValueSpinPos(int value) { return Page().ValueSpin(value).GetPos(); }
    bool Checked(int id) { return static_cast<CButton*>(Page().GetDlgItem(id))->GetCheck() == BST_CHECKED; }

    CLinkSession session;
    std::unique_ptr<CKTV_Data> data;
    std::unique_ptr<SubwooferPageHarness> harness;
};

// The page takes the focus on every press; the field clicked takes it back.
TEST_F(SubwooferPageTest, EveryFieldAClickReachesTakesTyping)
{
    // Makes sure there are fields to try; with none, the next check would pass without testing
    // anything.
    EXPECT_FALSE(person::WritableEdits(harness->page).empty());
    EXPECT_TRUE(person::EditsRefusingTyping(harness->page).empty());
}

TEST_F(SubwooferPageTest, EveryValueFromItsEditOrSpinReachesTheRecordAtBothEnds)
{
    for (int v : {SW_GAIN, SW_DELAY, SW_THRESHOLD, SW_ATTACK, SW_MIC_MIX, SW_MUSIC_MIX, SW_EFFECT_MIX}) {
        const OutputValueField& spec = SubwooferValueSpecOf(v);
        // Each value differs from the one before it, so a notification that is ignored leaves the
        // old value and fails. The last is just past the middle: a range of 0 to 960 would give
        // 481.
        for (const int notify : {spec.edit, spec.spin})
            for (const int value : {spec.upper, spec.lower, (spec.lower + spec.upper) / 2 + 1}) {
                Enter(spec.spin, notify, value);
                // The getter comes from the same table as the control ids, and the record must
                // hold the spin's position unscaled.
                EXPECT_EQ((Output().*spec.get)(), value) << "control " << notify << " value " << value;
            }
    }
}

TEST_F(SubwooferPageTest, ListsReachTheRecordAtBothEnds)
{
    struct Case {
        int list;
        int item;
        int (*read)(CKTV_OutData&);
    };
    // For each list the higher item comes first, so choosing item 0 afterwards is a real change
    // and not the value the record may already have.
    const Case cases[] = {
        {IDC_SW_RELEASE, 5, [](CKTV_OutData& o) { return o.GetLimitRelease(); }},
        {IDC_SW_RELEASE, 0, [](CKTV_OutData& o) { return o.GetLimitRelease(); }},
        {IDC_SW_POLARITY, 1, [](CKTV_OutData& o) { return o.GetPolarity(); }},
        {IDC_SW_POLARITY, 0, [](CKTV_OutData& o) { return o.GetPolarity(); }},
        {IDC_SW_HPF_FAMILY, 2, [](CKTV_OutData& o) { return o.GetHPF()->GetFamily(); }},
        {IDC_SW_HPF_FAMILY, 0, [](CKTV_OutData& o) { return o.GetHPF()->GetFamily(); }},
        {IDC_SW_LPF_FAMILY, 2, [](CKTV_OutData& o) { return o.GetLPF()->GetFamily(); }},
        {IDC_SW_LPF_FAMILY, 0, [](CKTV_OutData& o) { return o.GetLPF()->GetFamily(); }},
    };
    for (const Case& c : cases) {
        harness->Choose(c.list, c.item);
        EXPECT_EQ(c.read(Output()), c.item) << "list " << c.list;
    }
}

// "24dB/Oct" is slope 2 of a filter that counts all slopes (mode 0) and
// slope 1 of one that has only two (mode 1), chosen and loaded alike.
TEST_F(SubwooferPageTest, TheSlopeListsNameTheFilterModesSlopes)
{
    struct Case {
        int mode, item, slope;
    };
    // In mode 0 the second item stands for slope 2, in mode 1 for slope 1; the first item is slope
    // 0 in both.
    const Case cases[] = {{0, 0, 0}, {0, 1, 2}, {1, 0, 0}, {1, 1, 1}};
    for (const Case& c : cases) {
        for (CFilter* filter : {Output().GetHPF(), Output().GetLPF()})
            filter->SetFilterMode(c.mode);
        harness->Choose(IDC_SW_HPF_SLOPE, c.item);
        harness->Choose(IDC_SW_LPF_SLOPE, c.item);
        EXPECT_EQ(Output().GetHPF()->GetSlope(), c.slope) << "mode " << c.mode << " item " << c.item;
        EXPECT_EQ(Output().GetLPF()->GetSlope(), c.slope) << "mode " << c.mode << " item " << c.item;
        // The other direction: the slope is written into the record and the load has to find the
        // item for it, so slope 2 in mode 0 must select item 1.
        Output().GetHPF()->SetSlope(c.slope, 0);
        Page().LoadChannel();
        EXPECT_EQ(Page().List(IDC_SW_HPF_SLOPE).GetCurSel(), c.item) << "mode " << c.mode;
    }
    // 18 dB/Oct, which neither item names, shows the nearer one.
    Output().GetHPF()->SetFilterMode(0);
    // The loop ends in mode 1, where slope 1 has an item of its own. Mode 0 is set again because
    // there slope 1 lies between the items for 0 and 2, and the list falls to item 0.
    Output().GetHPF()->SetSlope(1, 0);
    Page().LoadChannel();
    EXPECT_EQ(Page().List(IDC_SW_HPF_SLOPE).GetCurSel(), 0);
}

// A device or a file may hold a high-pass above the page's 100 Hz: the spin
// shows its end and no box appears.
TEST_F(SubwooferPageTest, AValueOutsideAFieldsRangeShowsItsNearestEnd)
{
    Output().GetHPF()->SetFreq(250, 0);
    Output().SetDelay(5000);
    harness->boxes.clear();
    Page().LoadChannel();
    EXPECT_EQ(Spin(IDC_SW_HPF_SPIN).GetPos(), 100);
    EXPECT_EQ(ValueSpinPos(SW_DELAY), 960);
    EXPECT_TRUE(harness->boxes.empty());
    // Loading limits what is shown and writes nothing back: the spin stands at 100 while the
    // record keeps its 250.
    EXPECT_EQ(Output().GetHPF()->GetFreq(), 250);
}

TEST_F(SubwooferPageTest, BandRowsReachTheirBandAndMirrorTheirCompanion)
{
    // One row of controls, with the spin that takes the value, the control that notifies, and the
    // spin that must follow. A row has consecutive ids, so the band number is added to its first
    // id.
    struct Case {
        int spinRow, notifyRow, value;
        int (*read)(const CFilter&);
        int mirrorRow;  // 0: none
    };
    const Case cases[] = {
        {IDC_SW_BAND_FREQ_SPIN, IDC_SW_BAND_FREQ_EDIT, 20000, [](const CFilter& f) { return f.GetFreq(); }, 0},
        {IDC_SW_BAND_FREQ_SPIN, IDC_SW_BAND_FREQ_SPIN, 20, [](const CFilter& f) { return f.GetFreq(); }, 0},
        {IDC_SW_BAND_WIDTH_SPIN, IDC_SW_BAND_WIDTH_EDIT, 295,
         [](const CFilter& f) { return f.GetBandwidthIndex(); }, IDC_SW_BAND_Q_SPIN},
        {IDC_SW_BAND_Q_SPIN, IDC_SW_BAND_Q_SPIN, 0, [](const CFilter& f) { return f.GetBandwidthIndex(); },
         IDC_SW_BAND_WIDTH_SPIN},
        {IDC_SW_BAND_GAIN_SPIN, IDC_SW_BAND_GAIN_EDIT, 400, [](const CFilter& f) { return f.GetGainIndex(); }, 0},
        {IDC_SW_BAND_GAIN_SPIN, IDC_SW_BAND_GAIN_SPIN, 0, [](const CFilter& f) { return f.GetGainIndex(); }, 0},
    };
    for (int b = 0; b < kSubwooferBands; ++b)
        for (const Case& c : cases) {
            // Cleared for every case, so that GraphDrawn below answers for this change and not for
            // an earlier one.
            harness->ClearGraphLog();
            Enter(c.spinRow + b, c.notifyRow + b, c.value);
            EXPECT_EQ(c.read(Band(b)), c.value) << "row " << c.notifyRow << " band " << b;
            // The bandwidth and Q spins both stand for the band's one bandwidth index. Entering
            // 295 in the first must put 295 in the second, and entering 0 in the second must put 0
            // in the first.
            if (c.mirrorRow) {
                EXPECT_EQ(Spin(c.mirrorRow + b).GetPos(), c.value);
            }
            EXPECT_TRUE(harness->GraphDrawn());
        }
    // The last case leaves every band at gain index 0, so the fader must have followed the gain
    // spin down.
    EXPECT_EQ(Page().Column(0).fader.GetValue(), 0);
}

TEST_F(SubwooferPageTest, TheGainFaderMovesTheBandAndItsSpin)
{
    // The fader is moved first and the message sent after it. The message carries the fader's id,
    // from which the page finds the band.
    Page().Column(1).fader.SetValue(310);
    Page().SendMessage(WM_SLIDER_MOVED, IDC_SW_BAND_FADER + 1, 0);
    EXPECT_EQ(Band(1).GetGainIndex(), 310);
    EXPECT_EQ(Page().Column(1).gainSpin.GetPos(), 310);
    // A fader of another id is no band of the page.
    const int before = Band(0).GetGainIndex();
    // Offset 3 is past the page's columns, so the message is answered but no band may change.
    EXPECT_EQ(Page().SendMessage(WM_SLIDER_MOVING, IDC_SW_BAND_FADER + 3, 0), 1);
    EXPECT_EQ(Band(0).GetGainIndex(), before);
}

TEST_F(SubwooferPageTest, ThePolarityButtonTogglesTheRecordAndShowsIt)
{
    // The record starts at 0, so three clicks give 1, 0, 1; the button has to show the stored
    // state after each of them.
    for (const int expected : {1, 0, 1}) {
        harness->Command(IDC_SW_POLARITY_BUTTON);
        EXPECT_EQ(Output().GetPolarity(), expected);
        EXPECT_EQ(Page().PolarityButton().GetCheck(), expected);
    }
}

TEST_F(SubwooferPageTest, AMixSwitchTurnsItsMixOffAndDisablesItsLevel)
{
    // The record stores "off" while the box shows "on", so the expected value is the inverse of
    // the check mark.
    int (CKTV_OutData::*const offs[])() const = {&CKTV_OutData::GetMicMixOff, &CKTV_OutData::GetMusicMixOff,
                                                  &CKTV_OutData::GetEffectMixOff};
    for (int n = 0; n < 3; ++n)
        for (int click = 0; click < 2; ++click) {
            harness->Click(IDC_SW_MIX_SWITCH + n);
            const bool on = Checked(IDC_SW_MIX_SWITCH + n);
            EXPECT_EQ((Output().*offs[n])(), on ? 0 : 1) << "mix " << n;
            EXPECT_EQ(harness->Enabled(IDC_SW_MIX_EDIT + n), on);
            EXPECT_EQ(harness->Enabled(IDC_SW_MIX_SPIN + n), on);
        }
}

// Two limits apply to the high-pass, and the lower one wins. With the low-pass at 20000, 150 is
// cut to 100; with the low-pass at 60, 90 is cut to 60. Values at or under both limits, such as 20
// and 100, are stored as asked.
TEST_F(SubwooferPageTest, TheHighPassStaysAtOrBelow100HzAndTheLowPass)
{
    struct Case {
        int lpf, askedHpf, storedHpf;
    };
    for (const Case c : {Case{20000, 150, 100}, Case{60, 90, 60}, Case{20000, 20, 20}, Case{20000, 100, 100}}) {
        // The high-pass goes down to 20 first, because the low-pass cannot be set below it: one
        // left at 100 by an earlier case would hold back the 60.
        Enter(IDC_SW_HPF_SPIN, IDC_SW_HPF_SPIN, 20);
        Enter(IDC_SW_LPF_SPIN, IDC_SW_LPF_EDIT, c.lpf);
        Spin(IDC_SW_HPF_SPIN).SetRange32(20, 20000);  // lets the asked value past the spin
        Enter(IDC_SW_HPF_SPIN, IDC_SW_HPF_EDIT, c.askedHpf);
        // The page's own range is put back, and then the spin is set to what was stored, so the
        // next case starts from a spin that agrees with the record.
        Spin(IDC_SW_HPF_SPIN).SetRange32(20, 100);
        Spin(IDC_SW_HPF_SPIN).SetPos(Output().GetHPF()->GetFreq());
        EXPECT_EQ(Output().GetHPF()->GetFreq(), c.storedHpf) << c.askedHpf << " under " << c.lpf;
    }
    EXPECT_EQ(std::string(harness->TextOf(IDC_SW_HPF_EDIT)), "100Hz");
    // The last case left the high-pass at 100, so a low-pass of 50 is raised to 100: the rule
    // between the two filters holds from either side.
    Enter(IDC_SW_LPF_SPIN, IDC_SW_LPF_SPIN, 50);
    EXPECT_EQ(Output().GetLPF()->GetFreq(), 100);
}

TEST_F(SubwooferPageTest, AShelfTypeMovesTheBandAndLocksItsBandwidth)
{
    // 5000 lies above the low shelf's upper limit of 2000, so choosing that type has to pull the
    // band down to 2000 and narrow the spin's range to match.
    Enter(IDC_SW_BAND_FREQ_SPIN + 2, IDC_SW_BAND_FREQ_EDIT + 2, 5000);
    harness->Choose(IDC_SW_BAND_TYPE + 2, 2);  // Lo/12dB
    EXPECT_EQ(Band(2).GetFreq(), 2000);
    EXPECT_EQ(Band(2).GetShelfMode(), 2);
    int lower = 0, upper = 0;
    Spin(IDC_SW_BAND_FREQ_SPIN + 2).GetRange32(lower, upper);
    EXPECT_EQ(lower, 20);
    EXPECT_EQ(upper, 2000);
    for (int row : {IDC_SW_BAND_WIDTH_EDIT, IDC_SW_BAND_Q_EDIT, IDC_SW_BAND_WIDTH_SPIN, IDC_SW_BAND_Q_SPIN})
        EXPECT_FALSE(harness->Enabled(row + 2));
    harness->Choose(IDC_SW_BAND_TYPE + 2, 3);  // Hi/6dB
    // A high shelf works from 2000 upwards; the band already stands at 2000 and must not fall
    // below it.
    EXPECT_GE(Band(2).GetFreq(), 2000);
    // Type 0 has to unlock the four bandwidth and Q controls that the low shelf disabled.
    harness->Choose(IDC_SW_BAND_TYPE + 2, 0);
    for (int row : {IDC_SW_BAND_WIDTH_EDIT, IDC_SW_BAND_Q_EDIT, IDC_SW_BAND_WIDTH_SPIN, IDC_SW_BAND_Q_SPIN})
        EXPECT_TRUE(harness->Enabled(row + 2));
}

TEST_F(SubwooferPageTest, AFlatGainShowsTheBandBypassedAndBypassTogglesIt)
{
    Enter(IDC_SW_BAND_GAIN_SPIN, IDC_SW_BAND_GAIN_EDIT, 260);
    EXPECT_FALSE(Checked(IDC_SW_BAND_BYPASS));
    // Index 200 is flat, so the bypass box becomes checked without a click on it.
    Enter(IDC_SW_BAND_GAIN_SPIN, IDC_SW_BAND_GAIN_EDIT, 200);
    EXPECT_TRUE(Checked(IDC_SW_BAND_BYPASS));
    EXPECT_EQ(harness->TextOf(IDC_SW_BAND_GAIN_EDIT), "0.0");
    Enter(IDC_SW_BAND_GAIN_SPIN, IDC_SW_BAND_GAIN_EDIT, 300);
    harness->Click(IDC_SW_BAND_BYPASS);
    EXPECT_EQ(Band(0).IsBypassed(), 1);
    // While bypassed, the fader shows the flat 200, but the record keeps the 300 that the next
    // click brings back.
    EXPECT_EQ(Page().Column(0).fader.GetValue(), 200);
    harness->Click(IDC_SW_BAND_BYPASS);
    EXPECT_EQ(Band(0).IsBypassed(), 0);
    EXPECT_EQ(Page().Column(0).gainSpin.GetPos(), 300);
}

TEST_F(SubwooferPageTest, TheMicrophoneReduceChangesNothingInTheRecord)
{
    // The values are read before the edits. The pending flag is among them, since an unchanged
    // value that was still marked would be sent to the device.
    const int reduce = Output().GetMicReduce();
    const int threshold = Output().GetMicReduceThreshold();
    const int pending = Output().GetBasicDirty();
    Enter(IDC_SW_REDUCE_SPIN, IDC_SW_REDUCE_EDIT, 80);
    Enter(IDC_SW_REDUCE_THRESHOLD_SPIN, IDC_SW_REDUCE_THRESHOLD_SPIN, 0);
    EXPECT_EQ(Output().GetMicReduce(), reduce);
    EXPECT_EQ(Output().GetMicReduceThreshold(), threshold);
    EXPECT_EQ(Output().GetBasicDirty(), pending);
}

TEST_F(SubwooferPageTest, BypassAllAsksYesNoInBothLanguages)
{
    struct Case {
        int chinese, answer;
        const char* question;
        const char* success;  // null: no second box (offline, nothing was sent)
        int state;            // the record's all-bypassed state after
    };
    // The rows depend on their order, as each starts in the state the one before it left. From 0
    // the state runs 1, 0, 1, 1, 0, 0: a No keeps it, a Yes flips it.
    const Case cases[] = {
        {0, IDYES, "ByPass All EQ?", nullptr, 1},
        {0, IDYES, "Restore All EQ?", nullptr, 0},
        {1, IDYES, "旁路所有均衡？", nullptr, 1},
        {1, IDNO, "恢复所有均衡？", nullptr, 1},
        {1, IDYES, "恢复所有均衡？", nullptr, 0},
        {0, IDNO, "ByPass All EQ?", nullptr, 0},
    };
    // One band with gain makes the output live; without it the first click would find everything
    // already off.
    Enter(IDC_SW_BAND_GAIN_SPIN + 1, IDC_SW_BAND_GAIN_EDIT + 1, 280);
    for (const Case& c : cases) {
        g_langChinese = c.chinese;
        harness->boxes.clear();
        harness->AnswerBoxes(c.answer);
        harness->Click(IDC_SW_ALL_BYPASS);
        ASSERT_GE(harness->boxes.size(), 1u);
        EXPECT_EQ(std::string(harness->boxes[0].text), c.question);
        // Keeps the button-set bits alone, so an icon flag does not matter.
        EXPECT_EQ(harness->boxes[0].type & 0xF, static_cast<UINT>(MB_YESNO));
        ASSERT_EQ(harness->boxes.size(), c.success ? 2u : 1u) << c.question;
        if (c.success) {
            EXPECT_EQ(std::string(harness->boxes[1].text), c.success);
        }
        EXPECT_EQ(Output().IsAllBypassed(), c.state) << c.question;
        // The click has already flipped the box by the time the question is asked, so after a No
        // the page has to set it back.
        EXPECT_EQ(Checked(IDC_SW_ALL_BYPASS), c.state == 1);
        EXPECT_EQ(Checked(IDC_SW_BAND_BYPASS + 1), c.state == 1);
    }
    // Two bypasses and two restores later the gain is unchanged, so bypassing does not overwrite
    // it.
    EXPECT_EQ(Band(1).GetGainIndex(), 280);
}

TEST_F(SubwooferPageTest, UncheckingWhileEveryFilterIsOffRechecksWithoutAQuestion)
{
    // Covers the output's whole set of bands and not just those with a column here, because one
    // live band anywhere keeps the all-bypassed state at 0. The high-pass and low-pass count as
    // well and are switched off below.
    for (int b = 0; b < 31; ++b)
        Output().GetBand(b)->SetGainIndex(200);
    for (CFilter* filter : {Output().GetHPF(), Output().GetLPF()})
        filter->SetBandOff(1);
    Page().LoadChannel();
    ASSERT_EQ(Output().IsAllBypassed(), 1);
    ASSERT_TRUE(Checked(IDC_SW_ALL_BYPASS));
    harness->AnswerBoxes(IDYES);
    // The click takes the check mark away. Every filter is off by itself, so nothing can be
    // restored, and the page must set the mark again without asking.
    harness->Click(IDC_SW_ALL_BYPASS);
    EXPECT_TRUE(harness->boxes.empty());
    EXPECT_TRUE(Checked(IDC_SW_ALL_BYPASS));
    EXPECT_EQ(Output().IsAllBypassed(), 1);
}

TEST_F(SubwooferPageTest, TextsFollowTheLanguageAndListsKeepTheirChoice)
{
    struct Case {
        int id;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {7510, "增益", "Gain"},           {7520, "延时", "Delay"},          {1864, "相位", "Polarity"},
        {7531, "限幅电平", "Threshold"},  {7534, "响应时间", "Attach Time"}, {7537, "释放时间", "Release Time"},
        {7540, "混音", "Mixer"},          {7541, "麦克风增益", "Mic Gain"}, {7542, "音乐增益", "Music Gain"},
        {7543, "效果增益", "Effect Gain"}, {7690, "麦克风关联度", "Mic Reduce"}, {7692, "阀值", "Threshold"},
        {7550, "低切", "HPF"},            {7555, "高切", "LPF"},            {7560, "类型", "Type"},
        {7561, "频率/Hz", "Freq/Hz"},     {7562, "带宽/Oct", "BW/Oct"},     {7563, "Q值", "Q"},
        {7564, "增益/dB", "Gain/dB"},     {1872, "总旁路", "All ByPass"},   {7682, "旁路", "ByPass"},
        {7570, "均衡 1", "EQ 1"},         {7572, "均衡 3", "EQ 3"},
    };
    struct ListCase {
        int id, item;
        const char* chinese;
        const char* english;
    };
    const ListCase lists[] = {
        {IDC_SW_POLARITY, 1, "反相", "Pol-"},
        {IDC_SW_HPF_FAMILY, 2, "巴特沃斯", "Butter_W"},
        {IDC_SW_LPF_FAMILY, 1, "贝塞尔", "Bessel"},
        {IDC_SW_BAND_TYPE + 1, 4, "高架/12", "Hi/12dB"},
    };
    // The choices are made once, in English, before the first switch. Both rewrites of the lists
    // then have to keep the index while the text under it changes.
    for (const ListCase& l : lists)
        harness->Choose(l.id, l.item);
    // The fixture starts in English, so beginning with Chinese makes each pass a real change.
    for (const int chinese : {1, 0}) {
        g_langChinese = chinese;
        Page().SetLanguageTexts();
        for (const Case& c : cases)
            EXPECT_EQ(std::string(harness->TextOf(c.id)), chinese ? c.chinese : c.english) << c.id;
        for (const ListCase& l : lists) {
            auto* list = static_cast<CComboBox*>(Page().GetDlgItem(l.id));
            EXPECT_EQ(list->GetCurSel(), l.item);
            CString text;
            list->GetLBText(l.item, text);
            EXPECT_EQ(std::string(text), chinese ? l.chinese : l.english);
        }
    }
}

TEST(SubwooferPageUnbound, AnUnboundPageIgnoresItsControls)
{
    CLinkSession session;
    CKTV_Data data;
    // Declared after the session and the record, so it is destroyed before them.
    SubwooferPageHarness harness(session, data);
    // The page was bound when the harness was built. Clearing its references afterwards leaves
    // working controls with no record, transfers or graph behind them.
    harness.page.SetReferences(nullptr, nullptr, nullptr);
    harness.Command(IDC_SW_GAIN_EDIT);
    harness.Click(IDC_SW_ALL_BYPASS);
    // The third way in: a command, a check box and a fader message each have to return early on
    // their own. A missing check would show as a crash on a null pointer, and a question box would
    // show below.
    harness.page.SendMessage(WM_SLIDER_MOVED, IDC_SW_BAND_FADER, 0);
    EXPECT_TRUE(harness.boxes.empty());
}

}  // namespace
