// What the microphone and the music page do alike, tried on both: every
// control reaches the input's one record, the filters keep their rules,
// bypass-all asks and restores, values from outside a field's range show its
// nearest end, and a person can type into every field.

#include <string>

#include "editors/CrossoverRules.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "platform/ui/ButtonMessages.h"
#include "tests/editors/InputPageFixture.h"
#include "tests/support/PersonInput.h"

namespace {

using InputPages = ::testing::Types<CMICDlg, CMusicDlg>;
// Every TYPED_TEST below is built once for each page type. The fixture is a template base class
// there, so its members have to be reached through this->.
TYPED_TEST_SUITE(InputPageTest, InputPages);

TYPED_TEST(InputPageTest, EveryFieldAClickReachesTakesTyping)
{
    EXPECT_FALSE(person::WritableEdits(this->P()).empty());
    EXPECT_TRUE(person::EditsRefusingTyping(this->P()).empty());
}

TYPED_TEST(InputPageTest, EveryValueReachesTheInputsOneRecordAtBothEnds)
{
    struct Case {
        int value, code;
        int (CInputRecord::*read)() const;
    };
    // The upper codes 100, 120 and 360 are the ends of the three fields, and 0 is the lower end of
    // each.
    const Case cases[] = {
        {IN_GATE, 100, &CInputRecord::GetNoiseGate},     {IN_GATE, 0, &CInputRecord::GetNoiseGate},
        {IN_DELAY, 120, &CInputRecord::GetDelay},        {IN_DELAY, 0, &CInputRecord::GetDelay},
        {IN_LIMITER, 360, &CInputRecord::GetLimitThreshold}, {IN_LIMITER, 0, &CInputRecord::GetLimitThreshold},
    };
    for (const Case& c : cases) {
        const ValueRowIds& row = this->Ids().values[static_cast<size_t>(c.value)];
        // The same value is entered twice, once announced by the edit and once by the spin,
        // because the page handles the two notifications under separate ids.
        for (int notify : {row.edit, row.spin}) {
            this->Enter(row.spin, notify, c.code);
            EXPECT_EQ((this->Record().*c.read)(), c.code) << "value " << c.value << " from " << notify;
            // Moves the value one step off the end (100 to 99, 0 to 1), so the next notification
            // has to change the record again and cannot pass on what is already there.
            this->Enter(row.spin, notify, c.code == 0 ? 1 : c.code - 1);
        }
    }
}

TYPED_TEST(InputPageTest, ListsAndThePolarityButtonReachTheRecord)
{
    const InputPageIds& ids = this->Ids();
    // The list sets polarity 1 first, so the first press of the button must turn it to 0 and the
    // second back to 1.
    this->harness->Choose(ids.polarityList, 1);
    EXPECT_EQ(this->Record().GetPolarity(), 1);
    this->harness->Command(ids.polarityButton);
    EXPECT_EQ(this->Record().GetPolarity(), 0);
    EXPECT_EQ(this->P().PolarityButton().GetCheck(), 0);
    this->harness->Command(ids.polarityButton);
    EXPECT_EQ(this->P().PolarityButton().GetCheck(), 1);
    // Family 2 comes before 0, so choosing 0 is a real change and not the value the filters may
    // have started with.
    for (int family : {2, 0}) {
        this->harness->Choose(ids.hpf.family, family);
        this->harness->Choose(ids.lpf.family, family);
        EXPECT_EQ(this->Record().GetHPF()->GetFamily(), family);
        EXPECT_EQ(this->Record().GetLPF()->GetFamily(), family);
    }
}

TYPED_TEST(InputPageTest, BandRowsReachTheirBandAndMirrorTheirCompanion)
{
    const BandRowIds& rows = this->Ids().bands;
    // Band 3 is not a shelf, so both its width and its Q fields are in use.
    const int b = 3;
    this->Enter(rows.freqSpin + b, rows.freqEdit + b, 20000);
    EXPECT_EQ(this->Band(b).GetFreq(), 20000);
    // Width and Q are two views of one bandwidth index: entering 295 as width puts 295 in the Q
    // spin, and entering 0 as Q puts 0 in the width spin.
    this->Enter(rows.widthSpin + b, rows.widthEdit + b, 295);
    EXPECT_EQ(this->Band(b).GetBandwidthIndex(), 295);
    EXPECT_EQ(this->Spin(rows.qSpin + b).GetPos(), 295);
    this->Enter(rows.qSpin + b, rows.qSpin + b, 0);
    EXPECT_EQ(this->Band(b).GetBandwidthIndex(), 0);
    EXPECT_EQ(this->Spin(rows.widthSpin + b).GetPos(), 0);
    this->Enter(rows.gainSpin + b, rows.gainEdit + b, 400);
    EXPECT_EQ(this->Band(b).GetGainIndex(), 400);
    EXPECT_EQ(this->P().Column(b).fader.GetValue(), 400);
    EXPECT_TRUE(this->harness->GraphDrawn());
    // The fader moves the band and the spin.
    this->P().Column(b).fader.SetValue(120);
    // SetValue moves only the fader itself. The page reads it when this message names the fader's
    // id, and SendMessage returns after the page has handled it.
    this->P().SendMessage(WM_SLIDER_MOVED, static_cast<WPARAM>(rows.fader + b), 0);
    EXPECT_EQ(this->Band(b).GetGainIndex(), 120);
    EXPECT_EQ(this->Spin(rows.gainSpin + b).GetPos(), 120);
}

TYPED_TEST(InputPageTest, AFlatGainShowsTheBandBypassedAndBypassTogglesIt)
{
    const BandRowIds& rows = this->Ids().bands;
    const int b = 2;
    // Index 260 lies above the flat index 200. Bypassing shows 200 and "0.0" but remembers 260,
    // which the second click brings back; entering 200 directly counts as bypassing.
    this->Enter(rows.gainSpin + b, rows.gainEdit + b, 260);
    EXPECT_FALSE(this->Checked(rows.bypass + b));
    this->harness->Click(rows.bypass + b);
    EXPECT_TRUE(this->Band(b).IsBypassed());
    EXPECT_EQ(this->harness->TextOf(rows.gainEdit + b), CString("0.0"));
    EXPECT_EQ(this->Spin(rows.gainSpin + b).GetPos(), 200);
    this->harness->Click(rows.bypass + b);
    EXPECT_FALSE(this->Band(b).IsBypassed());
    EXPECT_EQ(this->Spin(rows.gainSpin + b).GetPos(), 260);
    this->Enter(rows.gainSpin + b, rows.gainEdit + b, 200);
    EXPECT_TRUE(this->Checked(rows.bypass + b));
    EXPECT_EQ(this->harness->TextOf(rows.gainEdit + b), CString("0.0"));
}

// The edited filter moves back so that the high-pass never passes the low-pass.
TYPED_TEST(InputPageTest, TheHighPassStaysAtOrBelowTheLowPass)
{
    const InputPageIds& ids = this->Ids();
    // The order gives each filter a limit to run into: with the low-pass at 5000, a high-pass of
    // 8000 falls back to 5000; with the high-pass then at 1000, a low-pass of 500 falls back to
    // 1000. The spin has to show the corrected frequency as well as the record.
    this->Enter(ids.lpf.spin, ids.lpf.edit, 5000);
    this->Enter(ids.hpf.spin, ids.hpf.edit, 8000);
    EXPECT_EQ(this->Record().GetHPF()->GetFreq(), 5000);
    EXPECT_EQ(this->Spin(ids.hpf.spin).GetPos(), 5000);
    this->Enter(ids.hpf.spin, ids.hpf.edit, 1000);
    this->Enter(ids.lpf.spin, ids.lpf.spin, 500);
    EXPECT_EQ(this->Record().GetLPF()->GetFreq(), 1000);
    EXPECT_EQ(this->Spin(ids.lpf.spin).GetPos(), 1000);
}

// The input's crossovers have two slopes (mode 1); a filter in mode 0
// counts all of them, and "24dB/Oct" is its slope 2.
TYPED_TEST(InputPageTest, TheSlopeListsNameTheFilterModesSlopes)
{
    struct Case {
        int mode, item, slope;
    };
    // Mode 1 takes the list item as the slope, so item 1 is slope 1. Mode 0 stores item 1 as slope
    // 2, and item 0 is slope 0 in both. The items alternate, so each choice changes the selection.
    const Case cases[] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 2}, {0, 0, 0}};
    const InputPageIds& ids = this->Ids();
    for (const Case& c : cases) {
        for (CFilter* filter : {this->Record().GetHPF(), this->Record().GetLPF()})
            filter->SetFilterMode(c.mode);
        this->harness->Choose(ids.hpf.slope, c.item);
        this->harness->Choose(ids.lpf.slope, c.item);
        EXPECT_EQ(this->Record().GetHPF()->GetSlope(), c.slope) << "mode " << c.mode;
        EXPECT_EQ(this->Record().GetLPF()->GetSlope(), c.slope) << "mode " << c.mode;
        // With its selection cleared, the high-pass list can only show the right item if
        // LoadChannel turns the stored slope back into one, for example slope 2 in mode 0 into
        // item 1.
        this->P().HpfSlope().SetCurSel(-1);
        this->P().LoadChannel();
        EXPECT_EQ(this->P().HpfSlope().GetCurSel(), c.item) << "mode " << c.mode;
        EXPECT_EQ(this->P().LpfSlope().GetCurSel(), c.item) << "mode " << c.mode;
    }
}

TYPED_TEST(InputPageTest, TheShelvesChooseTheirSlopeAndKeepTheirSideOf2kHz)
{
    const BandRowIds& rows = this->Ids().bands;
    // In layout mode 1 column 0 is the low shelf and column 8 the high shelf, each with two slopes
    // to choose from. Band 4 between them has a fixed type, so its list is disabled.
    EXPECT_EQ(this->P().Column(0).type.GetCount(), 2);
    EXPECT_EQ(this->P().Column(8).type.GetCount(), 2);
    EXPECT_TRUE(this->harness->Enabled(rows.type));
    EXPECT_TRUE(this->harness->Enabled(rows.type + 8));
    EXPECT_FALSE(this->harness->Enabled(rows.type + 4));
    CString item;
    this->P().Column(0).type.GetLBText(1, item);
    EXPECT_EQ(item, CString("Lo/12"));
    this->P().Column(8).type.GetLBText(0, item);
    EXPECT_EQ(item, CString("Hi/6"));
    // Item 1 sets both the shelf type and slope 1, since the list position is the slope.
    this->harness->Choose(rows.type, 1);
    EXPECT_EQ(this->Band(0).GetType(), FILTER_LOW_SHELF);
    EXPECT_EQ(this->Band(0).GetLowShelfSlope(), 1);
    this->harness->Choose(rows.type + 8, 1);
    EXPECT_EQ(this->Band(8).GetType(), FILTER_HIGH_SHELF);
    EXPECT_EQ(this->Band(8).GetHighShelfSlope(), 1);
    // The shelves' frequency spins stop at 2 kHz from either side.
    int lower = 0;
    int upper = 0;
    this->P().Column(0).freqSpin.GetRange32(lower, upper);
    EXPECT_EQ(upper, 2000);
    this->P().Column(8).freqSpin.GetRange32(lower, upper);
    EXPECT_EQ(lower, 2000);
    // A shelf has no bandwidth to edit, so its fields are hidden; one is checked on each shelf.
    EXPECT_FALSE(this->harness->Visible(rows.widthEdit));
    EXPECT_FALSE(this->harness->Visible(rows.qEdit + 8));
}

TYPED_TEST(InputPageTest, BypassAllAsksYesNoInBothLanguagesAndOfflineReportsNothing)
{
    struct Case {
        int chinese, answer;
        const char* question;
        int state;  // the record's all-bypassed state after
    };
    // The rows run in order and each starts from the state the one before left: 0, 1, 1, 0, 1, 0.
    // The question follows that state, bypass from 0 and restore from 1, and a No keeps it.
    const Case cases[] = {
        {0, IDNO, "ByPass All EQ?", 0},
        {0, IDYES, "ByPass All EQ?", 1},
        {1, IDNO, "恢复所有均衡？", 1},
        {1, IDYES, "恢复所有均衡？", 0},
        {1, IDYES, "旁路所有均衡？", 1},
        {0, IDYES, "Restore All EQ?", 0},
    };
    const BandRowIds& rows = this->Ids().bands;
    const int allBypass = this->Ids().allBypass;
    // A flat band would show as bypassed all the time. At 280 the check box of band 1 can follow
    // bypass-all on and off.
    this->Enter(rows.gainSpin + 1, rows.gainEdit + 1, 280);
    for (const Case& c : cases) {
        g_langChinese = c.chinese;
        this->harness->boxes.clear();
        this->harness->AnswerBoxes(c.answer);
        this->harness->Click(allBypass);
        ASSERT_EQ(this->harness->boxes.size(), 1u) << c.question;
        EXPECT_EQ(std::string(this->harness->boxes[0].text), c.question);
        // The low four bits of a message box type hold its set of buttons; masking them out leaves
        // any icon flag aside.
        EXPECT_EQ(this->harness->boxes[0].type & 0xF, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(this->Record().IsAllBypassed(), c.state) << c.question;
        EXPECT_EQ(this->Checked(allBypass), c.state == 1);
        EXPECT_EQ(this->Checked(rows.bypass + 1), c.state == 1) << c.question;
    }
    // The gain has been through two full rounds of bypass and restore and must come back
    // unchanged, in the record and in the spin.
    EXPECT_EQ(this->Band(1).GetGainIndex(), 280);
    EXPECT_EQ(this->Spin(rows.gainSpin + 1).GetPos(), 280);
}

TYPED_TEST(InputPageTest, UncheckingWhileEveryBandIsOffRechecksWithoutAQuestion)
{
    // The bands are switched off directly in the record, one by one, so the page knows of it only
    // after LoadChannel.
    for (int b = 0; b < this->Record().GetBandCount(); ++b)
        this->Record().GetBand(b)->SetBandOff(1);
    this->P().LoadChannel();
    ASSERT_TRUE(this->Checked(this->Ids().allBypass));
    this->harness->boxes.clear();
    // The click would uncheck the button, but with each band off by its own setting the page
    // checks it again and asks nothing.
    this->harness->Click(this->Ids().allBypass);
    EXPECT_TRUE(this->harness->boxes.empty());
    EXPECT_TRUE(this->Checked(this->Ids().allBypass));
}

// A device or a file may hold values past a field's range: the field shows
// its nearest end, no box appears and the record keeps its value.
TYPED_TEST(InputPageTest, AValueOutsideAFieldsRangeShowsItsNearestEnd)
{
    // These go past the page, straight into the record. The gate's 150 shows as 100, the delay's
    // 500 as 120, the high-pass's 30000 as 20000 and polarity 7 as item 1; band 0 is the low
    // shelf, so its 5000 shows as 2000.
    this->Record().SetNoiseGate(150);
    this->Record().SetDelay(500);
    this->Record().GetHPF()->SetFreq(30000, 0);
    this->Record().GetBand(0)->SetFreq(5000, 0);
    this->Record().GetBand(3)->SetBandwidthIndex(400);
    this->Record().SetPolarity(7);
    this->harness->boxes.clear();
    this->P().LoadChannel();
    EXPECT_EQ(this->P().ValueSpin(IN_GATE).GetPos(), 100);
    EXPECT_EQ(this->P().ValueSpin(IN_DELAY).GetPos(), 120);
    EXPECT_EQ(this->P().HpfSpin().GetPos(), 20000);
    EXPECT_EQ(this->P().Column(0).freqSpin.GetPos(), 2000);
    EXPECT_EQ(this->P().PolarityList().GetCurSel(), 1);
    EXPECT_TRUE(this->harness->boxes.empty());
    // Loading must not write the shown 100 back, or just opening the page would alter the input.
    EXPECT_EQ(this->Record().GetNoiseGate(), 150);
}

TYPED_TEST(InputPageTest, TheGateShowsOffInEitherLanguage)
{
    const ValueRowIds& gate = this->Ids().values[IN_GATE];
    // Code 0 is shown as a word and not as a level, so it has to be translated again when the
    // language changes, without a new entry. Code 1 is the lowest one with a level.
    this->Enter(gate.spin, gate.edit, 0);
    EXPECT_EQ(this->harness->TextOf(gate.edit), CString("OFF"));
    g_langChinese = 1;
    this->P().SetLanguageTexts();
    EXPECT_EQ(this->harness->TextOf(gate.edit), CString("关闭"));
    this->Enter(gate.spin, gate.edit, 1);
    EXPECT_EQ(this->harness->TextOf(gate.edit), CString("-119dBu"));
}

TYPED_TEST(InputPageTest, TheGraphsBandsShowAndOtherNumbersChangeNothing)
{
    this->Record().GetBand(2)->SetFreq(3150, 0);
    this->Record().GetBand(2)->SetGainIndex(300);
    this->Record().GetLPF()->SetFreq(9000, 0);
    // RefreshBand is how a change made on the graph reaches the fields. Numbers below the filters'
    // own mean a band; kInputGraphLpf selects the low-pass.
    this->P().RefreshBand(2);
    this->P().RefreshBand(kInputGraphLpf);
    EXPECT_EQ(this->P().Column(2).freqSpin.GetPos(), 3150);
    EXPECT_EQ(this->P().Column(2).gainSpin.GetPos(), 300);
    EXPECT_EQ(this->P().LpfSpin().GetPos(), 9000);
    // Neither number belongs to a band or a filter the page shows, so the calls must return
    // without reaching for a column.
    this->P().RefreshBand(11);
    this->P().RefreshBand(-1);
}

}  // namespace
