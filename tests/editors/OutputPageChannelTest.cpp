/*
 * Moves the controls of the output page's channel block and checks what each edit leaves in the
 * output records, the pending marks and the response graph. The shared set-up links CH1 to CH6 in
 * one group, flags the device as online and shows CH2. Tables drive much of it: a row says how to
 * move a control, which notification to send and how to read the result back. A spin or list is
 * moved first and the page is notified afterwards, so that the handler finds the new value in the
 * control. Reads go to the records, not to the controls alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "platform/ui/ButtonMessages.h"
#include "platform/ui/ComboBoxMessages.h"
#include "tests/editors/OutputPageFixture.h"

namespace {

// Channel constants are zero-based indexes, while failure messages print j + 1, so index 1 is
// reported as CH2.
constexpr int kCurrent = 1;  // CH2
constexpr int kSubwoofer = 5;  // CH6
// Must differ from -1, which in a row means a redraw with no band highlighted. ExpectGraph tests
// for it before it asks GraphHighlighted, because that method treats every negative band alike.
constexpr int kNoRedraw = -2;

// Which outputs of a link group an edit reaches besides the edited one.
enum class Reach { CrossoverOutputs, WholeGroup };

using ShowValue = std::function<void(COutputChannelBlock&, int)>;

// One way from a channel-block control to the record: the controls that
// notify (edit and spin, or the list), the values tried in turn, how the
// control is moved to a value, what the record then holds, which pending
// mark the edit sets, how far it is copied and which graph band is drawn.
struct BlockRoad {
    const char* name;
    std::vector<int> notifiers;
    int code;
    std::vector<int> values;  // per language (Chinese, English), per notifier
    ShowValue show;
    std::function<int(const CKTV_OutData&)> read;
    // Returns int so that it can be compared with exactly 1 (marked) or 0 (not marked).
    std::function<int(const CKTV_OutData&)> pending;
    Reach reach;
    // 31 in the high-pass rows, 32 in the low-pass rows, -1 for a redraw without a highlighted
    // band, or kNoRedraw.
    int graphBand;
};

// The low-pass spin is opened to 20000 first, because a high-pass frequency is held at the
// low-pass one. With the spin left at 25, for example, asking for 30 would store 25 and the row
// would fail for a reason it does not test.
void ShowHighPass(COutputChannelBlock& b, int hz)
{
    b.LpfFreqSpin().SetPos(20000);
    b.HpfFreqSpin().SetPos(hz);
}

// The mirror case: with the high-pass spin at 20, no low-pass value of the table is raised to meet
// it.
void ShowLowPass(COutputChannelBlock& b, int hz)
{
    b.HpfFreqSpin().SetPos(20);
    b.LpfFreqSpin().SetPos(hz);
}

// The closure keeps the accessor, not a control, and looks the control up in the block it is
// given. The table is built before any page exists and serves a new page in each test, so a stored
// control could not work.
ShowValue OnList(CComboBox& (COutputChannelBlock::*list)())
{
    return [list](COutputChannelBlock& b, int v) { (b.*list)().SetCurSel(v); };
}

ShowValue OnSpin(CNumSpin& (COutputChannelBlock::*spin)())
{
    return [spin](COutputChannelBlock& b, int v) { (b.*spin)().SetPos(v); };
}

// The input is the block's own index (0 mic, 1 music, 2 effect). It does not follow the control
// ids, where the effect controls end in 3.
ShowValue OnMixSpin(int input)
{
    return [input](COutputChannelBlock& b, int v) { b.MixSpin(input).SetPos(v); };
}

// The crossover marks live in the two filter objects, the other three on the output itself. These
// wrappers give them one signature, so that a row can name its mark without knowing where it is
// kept.
int HpfPending(const CKTV_OutData& o) { return o.GetHPF()->IsDirty(); }
int LpfPending(const CKTV_OutData& o) { return o.GetLPF()->IsDirty(); }
int BasicPending(const CKTV_OutData& o) { return o.GetBasicDirty(); }
int LimiterPending(const CKTV_OutData& o) { return o.GetLimiterDirty(); }
int MixPending(const CKTV_OutData& o) { return o.GetMixDirty(); }

// A row needs two values per notifier, one for each language, so four for an edit with a spin and
// two for a list. The limiter threshold takes 175 from 1010 and 0 from 1308 in Chinese, then 360
// and 240 in English. Neighbouring values in a row differ, so an edit that did nothing cannot pass
// on the value left by the one before. Only edits and spins use code 0; a list has to send
// CBN_SELCHANGE.
const BlockRoad kRoads[] = {
    {"HPF family", {1001}, CBN_SELCHANGE, {1, 0}, OnList(&COutputChannelBlock::HpfFamily),
     [](const CKTV_OutData& o) { return o.GetHPF()->GetFamily(); }, HpfPending, Reach::CrossoverOutputs, 31},
    {"HPF slope", {1014}, CBN_SELCHANGE, {5, 6}, OnList(&COutputChannelBlock::HpfSlope),
     [](const CKTV_OutData& o) { return o.GetHPF()->GetSlope(); }, HpfPending, Reach::CrossoverOutputs, 31},
    {"HPF frequency", {1004, 1351}, 0, {30, 35, 38, 25}, ShowHighPass,
     [](const CKTV_OutData& o) { return o.GetHPF()->GetFreq(); }, HpfPending, Reach::CrossoverOutputs, 31},
    {"LPF family", {1013}, CBN_SELCHANGE, {0, 1}, OnList(&COutputChannelBlock::LpfFamily),
     [](const CKTV_OutData& o) { return o.GetLPF()->GetFamily(); }, LpfPending, Reach::CrossoverOutputs, 32},
    {"LPF slope", {1015}, CBN_SELCHANGE, {0, 3}, OnList(&COutputChannelBlock::LpfSlope),
     [](const CKTV_OutData& o) { return o.GetLPF()->GetSlope(); }, LpfPending, Reach::CrossoverOutputs, 32},
    {"LPF frequency", {1005, 1352}, 0, {8000, 7000, 12000, 9000}, ShowLowPass,
     [](const CKTV_OutData& o) { return o.GetLPF()->GetFreq(); }, LpfPending, Reach::CrossoverOutputs, 32},
    {"limiter threshold", {1010, 1308}, 0, {175, 0, 360, 240},
     OnSpin(&COutputChannelBlock::ThresholdSpin),
     [](const CKTV_OutData& o) { return o.GetLimitThreshold(); }, LimiterPending, Reach::WholeGroup, kNoRedraw},
    {"limiter attack", {1609, 1613}, 0, {50, 0, 106, 6}, OnSpin(&COutputChannelBlock::AttackSpin),
     [](const CKTV_OutData& o) { return o.GetLimitAttack(); }, LimiterPending, Reach::WholeGroup, kNoRedraw},
    {"limiter release", {1614}, CBN_SELCHANGE, {3, 0}, OnList(&COutputChannelBlock::Release),
     [](const CKTV_OutData& o) { return o.GetLimitRelease(); }, LimiterPending, Reach::WholeGroup, kNoRedraw},
    {"output gain", {1625, 1626}, 0, {45, 1, 59, 30}, OnSpin(&COutputChannelBlock::GainSpin),
     [](const CKTV_OutData& o) { return o.GetGain(); }, BasicPending, Reach::WholeGroup, -1},
    {"polarity", {1861}, CBN_SELCHANGE, {1, 0}, OnList(&COutputChannelBlock::Polarity),
     [](const CKTV_OutData& o) { return o.GetPolarity(); }, BasicPending, Reach::WholeGroup, kNoRedraw},
    {"mic mix level", {6720, 6730}, 0, {70, 0, 100, 12}, OnMixSpin(0),
     [](const CKTV_OutData& o) { return o.GetMicMixLevel(); }, MixPending, Reach::WholeGroup, kNoRedraw},
    {"music mix level", {6721, 6731}, 0, {30, 100, 0, 64}, OnMixSpin(1),
     [](const CKTV_OutData& o) { return o.GetMusicMixLevel(); }, MixPending, Reach::WholeGroup, kNoRedraw},
    {"effect mix level", {6723, 6733}, 0, {90, 5, 100, 0}, OnMixSpin(2),
     [](const CKTV_OutData& o) { return o.GetEffectMixLevel(); }, MixPending, Reach::WholeGroup, kNoRedraw},
};

// Answers for edits made on an output other than CH6, and leaves the edited output itself to the
// caller. A crossover edit on CH6 reaches no other output, so the test for that case does not use
// this function.
bool Reaches(Reach reach, int output) { return reach == Reach::WholeGroup || output != kSubwoofer; }

class OutputPageChannelTest : public OutputPageTest {
protected:
    // The base set-up must run first: it creates the records and the harness and sets the online
    // flag to 0, which would undo the line below. The channel is selected last, once links and
    // flag are in place.
    void SetUp() override
    {
        OutputPageTest::SetUp();
        LinkOutputs({0, 1, 2, 3, 4, 5});
        g_deviceOnline = 1;
        harness->Select(kCurrent);
    }

    COutputChannelBlock& Block() { return Page().ChannelBlock(); }
    CWnd& Control(int id) { return *Page().GetDlgItem(id); }

    // Changing the flag alone does not touch the texts already on the page, so they are set again
    // here.
    void SwitchLanguage(int chinese)
    {
        g_langChinese = chinese;
        Page().SetLanguageTexts();
    }

    // The road with one value, from the output now shown.
    void Take(const BlockRoad& road, int notifier, int value)
    {
        // The control moves before the log is cleared, so that any drawing caused by the move is
        // dropped and ExpectGraph sees only what the notification drew.
        road.show(Block(), value);
        harness->ClearGraphLog();
        harness->Notify(notifier, road.code);
    }

    // Valid right after Take, which leaves the log holding the drawing of that one edit.
    void ExpectGraph(const BlockRoad& road)
    {
        if (road.graphBand == kNoRedraw)
            EXPECT_FALSE(harness->GraphDrawn());
        else
            EXPECT_TRUE(harness->GraphHighlighted(road.graphBand));
    }

    std::array<int, kOutputCount> Read(const BlockRoad& road)
    {
        std::array<int, kOutputCount> values{};
        for (int j = 0; j < kOutputCount; ++j)
            values[static_cast<size_t>(j)] = road.read(Out(j));
        return values;
    }

    // Called before an edit so that a mark seen afterwards can only come from that edit, not from
    // an earlier row or from preparing the record.
    void ClearPending()
    {
        for (int j = 0; j < kOutputCount; ++j)
            Out(j).SetAllDirty(0);
    }
};

TEST_F(OutputPageChannelTest, EveryRoadReachesTheRecordItsLinkedOutputsAndTheGraph)
{
    for (const BlockRoad& road : kRoads) {
        // Runs on through both loops, so the order of a row's values is language first, then
        // notifier. For the high-pass frequency, index 2 is 38: English, from edit 1004.
        size_t next = 0;
        for (const int chinese : {1, 0}) {
            SwitchLanguage(chinese);
            for (const int notifier : road.notifiers) {
                SCOPED_TRACE(testing::Message() << road.name << " from " << notifier << ", Chinese " << chinese);
                // A row with too few values makes at() throw, which fails the test instead of
                // reading past the end.
                const int value = road.values.at(next++);
                const std::array<int, kOutputCount> before = Read(road);
                ClearPending();
                Take(road, notifier, value);
                for (int j = 0; j < kOutputCount; ++j) {
                    // For the high-pass slope with value 5, CH1 to CH5 must hold 5 and be marked,
                    // while CH6 keeps its earlier slope unmarked. For the output gain CH6 is
                    // expected to follow as well.
                    const bool reached = j == kCurrent || Reaches(road.reach, j);
                    EXPECT_EQ(road.read(Out(j)), reached ? value : before[static_cast<size_t>(j)]) << "CH" << j + 1;
                    EXPECT_EQ(road.pending(Out(j)), reached ? 1 : 0) << "CH" << j + 1;
                }
                ExpectGraph(road);
            }
        }
    }
}

TEST_F(OutputPageChannelTest, CrossoverEditsOnTheSubwooferStayThere)
{
    harness->Select(kSubwoofer);
    for (const BlockRoad& road : kRoads) {
        if (road.reach != Reach::CrossoverOutputs)
            continue;
        SCOPED_TRACE(road.name);
        // The snapshot is taken anew for each road, but the marks are not cleared. A mark set on
        // CH1 to CH5 by any earlier road would therefore still show up here.
        const std::array<int, kOutputCount> before = Read(road);
        Take(road, road.notifiers.front(), road.values.front());
        EXPECT_EQ(road.read(Out(kSubwoofer)), road.values.front());
        for (int j = 0; j < kSubwoofer; ++j) {
            EXPECT_EQ(road.read(Out(j)), before[static_cast<size_t>(j)]) << "CH" << j + 1;
            EXPECT_EQ(road.pending(Out(j)), 0) << "CH" << j + 1;
        }
        ExpectGraph(road);
    }
}

TEST_F(OutputPageChannelTest, WhileOfflineEditsChangeOnlyTheRecords)
{
    // Overrides the online flag from SetUp. Values still have to reach the linked outputs, but no
    // mark may be set, so nothing is left pending from the time offline.
    g_deviceOnline = 0;
    for (const BlockRoad& road : kRoads) {
        SCOPED_TRACE(road.name);
        Take(road, road.notifiers.front(), road.values.front());
        for (int j = 0; j < kOutputCount; ++j) {
            if (j == kCurrent || Reaches(road.reach, j)) {
                EXPECT_EQ(road.read(Out(j)), road.values.front()) << "CH" << j + 1;
                EXPECT_EQ(road.pending(Out(j)), 0) << "CH" << j + 1;
            }
        }
    }
}

// A crossover frequency as asked on one spin, with the other spin's
// frequency, and what the output stores and the spin then shows.
struct FrequencyCase {
    // Zero-based, and selected before the spins are moved, because the 100 Hz limit depends on the
    // channel.
    int channel;
    bool highPass;
    int asked;
    // Position of the opposite spin, which must come through the edit unchanged: the edited
    // frequency gives way, never the other one.
    int other;
    int stored;
};

// A high-pass on CH6 gets the lowest of the asked value, 100 and the low-pass: 150 becomes 100
// against 500, but 80 against 80. On CH1 only the low-pass limits it, so 2000 against 1000 becomes
// 1000, and equal frequencies are allowed. A low-pass is raised to the high-pass instead, 500 to
// 800, and has no 100 Hz limit on CH6, where 500 stays 500.
constexpr FrequencyCase kFrequencies[] = {
    {kSubwoofer, true, 150, 500, 100}, {kSubwoofer, true, 150, 80, 80}, {kSubwoofer, true, 90, 80, 80},
    {kSubwoofer, true, 90, 500, 90},   {0, true, 2000, 1000, 1000},     {0, true, 150, 500, 150},
    {0, true, 1000, 1000, 1000},       {0, false, 500, 800, 800},       {kSubwoofer, false, 500, 80, 500},
    {3, false, 20000, 20, 20000},      {kSubwoofer, false, 60, 100, 100},
};

TEST_F(OutputPageChannelTest, TheHighPassStaysBelowTheLowPassAndOnTheSubwooferBelow100Hz)
{
    for (const FrequencyCase& c : kFrequencies) {
        SCOPED_TRACE(testing::Message() << "CH" << c.channel + 1 << (c.highPass ? " HPF " : " LPF ") << c.asked);
        harness->Select(c.channel);
        CNumSpin& asked = c.highPass ? Block().HpfFreqSpin() : Block().LpfFreqSpin();
        CNumSpin& other = c.highPass ? Block().LpfFreqSpin() : Block().HpfFreqSpin();
        // Both spins are set in each case, so nothing carries over from the case before.
        other.SetPos(c.other);
        asked.SetPos(c.asked);
        harness->Command(c.highPass ? 1351 : 1352);
        const CFilter& filter = c.highPass ? *Out(c.channel).GetHPF() : *Out(c.channel).GetLPF();
        EXPECT_EQ(filter.GetFreq(), c.stored);
        EXPECT_EQ(asked.GetPos(), c.stored);
        EXPECT_EQ(other.GetPos(), c.other);
    }
}

// Text typed beyond each end of a numeric control's range.
struct EndCase {
    int edit;
    const char* below;
    int lowest;
    const char* above;
    int highest;
    std::function<int(const CKTV_OutData&)> read;
};

TEST_F(OutputPageChannelTest, TypedValuesAreHeldAtBothEndsOfTheRange)
{
    // The text is in the unit shown to the user, the limits are stored codes. A gain of -80 ends
    // at code 0 and one of 15 at code 60.
    const EndCase cases[] = {
        {1004, "5", 20, "30000", 20000, [](const CKTV_OutData& o) { return o.GetHPF()->GetFreq(); }},
        {1005, "5", 20, "30000", 20000, [](const CKTV_OutData& o) { return o.GetLPF()->GetFreq(); }},
        {1010, "-45", 0, "12", 360, [](const CKTV_OutData& o) { return o.GetLimitThreshold(); }},
        {1609, "0", 0, "900", 106, [](const CKTV_OutData& o) { return o.GetLimitAttack(); }},
        {1625, "-80", 0, "15", 60, [](const CKTV_OutData& o) { return o.GetGain(); }},
        {6720, "-5", 0, "250", 100, [](const CKTV_OutData& o) { return o.GetMicMixLevel(); }},
        {6721, "-5", 0, "250", 100, [](const CKTV_OutData& o) { return o.GetMusicMixLevel(); }},
        {6723, "-5", 0, "250", 100, [](const CKTV_OutData& o) { return o.GetEffectMixLevel(); }},
    };
    // The crossover spins start apart, so that neither limits the other.
    Block().HpfFreqSpin().SetPos(20);
    Block().LpfFreqSpin().SetPos(20000);
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.edit);
        // The upper end comes first so that each case finishes at its lowest value. The high-pass
        // is thus back at 20 when the low-pass is tried; left at 20000, it would keep the low-pass
        // from going down to 20.
        harness->Commit(Control(c.edit), c.above);
        EXPECT_EQ(c.read(Out(kCurrent)), c.highest);
        harness->Commit(Control(c.edit), c.below);
        EXPECT_EQ(c.read(Out(kCurrent)), c.lowest);
    }
}

TEST_F(OutputPageChannelTest, GainCodeZeroSwitchesTheGainOffInBothLanguages)
{
    for (const auto& [chinese, off] : {std::pair{1, "关闭"}, std::pair{0, "OFF"}}) {
        SwitchLanguage(chinese);
        // Starts from a gain that is on, checked by the ASSERT, so that the off flag seen later is
        // the work of code 0. In the second pass this also shows that a non-zero code turns the
        // gain on again.
        Block().GainSpin().SetPos(40);
        harness->Command(1626);
        ASSERT_EQ(Out(kCurrent).GetGainOff(), 0);
        Block().GainSpin().SetPos(0);
        harness->Command(1626);
        EXPECT_EQ(harness->TextOf(1625), off);
        for (int j = 0; j < kOutputCount; ++j) {
            EXPECT_EQ(Out(j).GetGainOff(), 1) << "CH" << j + 1;
            EXPECT_EQ(Out(j).GetGain(), 0) << "CH" << j + 1;
        }
    }
}

// A setter-driven copy carries the edited output's whole group of values:
// what the edited output held before, the edit, and what a linked output
// then holds.
struct GroupCopy {
    const char* name;
    std::function<void(CKTV_OutData&)> prepare;
    std::function<void(COutputChannelBlock&)> show;
    int notifier;
    // Lists the values in the same order as expected, since the two vectors are compared whole.
    std::function<std::vector<int>(const CKTV_OutData&)> group;
    std::vector<int> expected;
    std::function<int(const CKTV_OutData&)> pending;
};

TEST_F(OutputPageChannelTest, LinkedOutputsReceiveTheEditedOutputsWholeGroup)
{
    // In each row one expected value comes from the edit and the rest from prepare. For the
    // limiter, 200 is the threshold just set, while 40 and 1 are the attack and release CH2
    // already had.
    const GroupCopy copies[] = {
        {"limiter",
         [](CKTV_OutData& o) {
             o.SetLimitAttack(40);
             o.SetLimitRelease(1);
         },
         [](COutputChannelBlock& b) { b.ThresholdSpin().SetPos(200); }, 1308,
         [](const CKTV_OutData& o) {
             return std::vector{o.GetLimitThreshold(), o.GetLimitAttack(), o.GetLimitRelease()};
         },
         {200, 40, 1}, LimiterPending},
        {"basic", [](CKTV_OutData& o) { o.SetPolarity(1); },
         [](COutputChannelBlock& b) { b.GainSpin().SetPos(45); }, 1626,
         [](const CKTV_OutData& o) { return std::vector{o.GetGain(), o.GetPolarity()}; }, {45, 1}, BasicPending},
        {"mix",
         [](CKTV_OutData& o) {
             o.SetMusicMixLevel(33);
             o.SetEffectMixLevel(44);
         },
         [](COutputChannelBlock& b) { b.MixSpin(0).SetPos(70); }, 6730,
         [](const CKTV_OutData& o) {
             return std::vector{o.GetMicMixLevel(), o.GetMusicMixLevel(), o.GetEffectMixLevel()};
         },
         {70, 33, 44}, MixPending},
    };
    for (const GroupCopy& copy : copies) {
        SCOPED_TRACE(copy.name);
        // Prepared alone, then linked with CH3 only.
        data->InitOutputLinks();
        copy.prepare(Out(kCurrent));
        // Puts CH2 and CH3 in one group. CH4 stays outside and serves as the control: neither its
        // values nor its mark may change.
        LinkOutputs({kCurrent, 2});
        ClearPending();
        const std::vector<int> untouched = copy.group(Out(3));
        copy.show(Block());
        harness->Command(copy.notifier);
        EXPECT_EQ(copy.group(Out(kCurrent)), copy.expected);
        EXPECT_EQ(copy.group(Out(2)), copy.expected);
        EXPECT_EQ(copy.pending(Out(2)), 1);
        EXPECT_EQ(copy.group(Out(3)), untouched);
        EXPECT_EQ(copy.pending(Out(3)), 0);
    }
}

// The mic and music switches: the mix-off flag and level they set, and the
// level edit and spin they enable. Nothing of it is copied.
struct MixSwitch {
    int id;
    int input;
    std::function<int(const CKTV_OutData&)> off;
    std::function<int(const CKTV_OutData&)> level;
};

TEST_F(OutputPageChannelTest, TheMixSwitchesTurnAnInputAndItsLevelEditOnAndOff)
{
    const MixSwitch switches[] = {
        {6710, 0, [](const CKTV_OutData& o) { return o.GetMicMixOff(); },
         [](const CKTV_OutData& o) { return o.GetMicMixLevel(); }},
        {6711, 1, [](const CKTV_OutData& o) { return o.GetMusicMixOff(); },
         [](const CKTV_OutData& o) { return o.GetMusicMixLevel(); }},
    };
    for (const MixSwitch& s : switches) {
        SCOPED_TRACE(s.id);
        const int linkedOff = s.off(Out(0));
        CButtonRadio& button = Block().MixSwitch(s.input);
        // Begins with a click that turns the input on, so the switch must start unchecked. The
        // last step shows that switching on again brings back level 1 and the enabled controls.
        for (const int on : {1, 0, 1}) {
            // A click toggles the check box before it tells the page.
            ASSERT_NE(button.GetCheck() == BST_CHECKED, on != 0);
            button.SendMessage(BM_CLICK, 0, 0);
            PumpEvents();
            // The flag is the inverse of the button: checked gives off 0 and level 1, unchecked
            // gives off 1 and level 0.
            EXPECT_EQ(s.off(Out(kCurrent)), on ? 0 : 1);
            EXPECT_EQ(s.level(Out(kCurrent)), on ? 1 : 0);
            EXPECT_EQ(MixPending(Out(kCurrent)), 1);
            EXPECT_EQ(Block().MixLevel(s.input).IsWindowEnabled(), on);
            EXPECT_EQ(Block().MixSpin(s.input).IsWindowEnabled(), on);
            EXPECT_EQ(s.off(Out(0)), linkedOff);
        }
    }
    // The effect mix has no switch: its level edit is always there.
    EXPECT_TRUE(Block().MixLevel(2).IsWindowEnabled());
    EXPECT_TRUE(Block().MixSpin(2).IsWindowEnabled());
}

TEST_F(OutputPageChannelTest, LoadingAChannelLeavesTheBlockAsItWas)
{
    Block().HpfFreqSpin().SetPos(120);
    Block().LpfFreqSpin().SetPos(4000);
    // Moves the threshold away from its initial value, so that the text compared after the switch
    // is one set here.
    Block().ThresholdSpin().SetPos(123);
    const CString thresholdText = harness->TextOf(1010);
    // Written straight to CH4's record, so record (60) and spin (120) disagree when the channel is
    // loaded. The spin and its text must stay at 120, and the notification at the end then
    // replaces the 60.
    Out(3).GetHPF()->SetFreq(60, 0);
    harness->Select(3);
    EXPECT_EQ(Block().HpfFreqSpin().GetPos(), 120);
    EXPECT_EQ(Block().LpfFreqSpin().GetPos(), 4000);
    EXPECT_EQ(harness->TextOf(1004), "120Hz");
    EXPECT_EQ(harness->TextOf(1010), thresholdText);
    // The next crossover edit starts from what the block shows.
    harness->Command(1351);
    EXPECT_EQ(Out(3).GetHPF()->GetFreq(), 120);
}

}  // namespace
