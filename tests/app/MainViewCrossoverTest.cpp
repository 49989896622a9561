// The main view's crossover beside the graph, its equaliser reset and its
// input and mix switches: what reaches the records, the linked outputs and
// the device.

#include <algorithm>
#include <string>

#include "app/RT6600Doc.h"
#include "controls/NumSpin.h"
#include "editors/EditorSelection.h"
#include "model/BlockLayouts.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/Filter.h"
#include "model/SystemItems.h"
#include "model/KTV_Data.h"
#include "model/LinkGroups.h"
#include "model/LookupTables.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxMessages.h"
#include "tests/app/MainViewFixture.h"

namespace {

using Getter = int (CFilter::*)() const;

// The tests work a control as the user would, through its command to the view, then read the
// filters, the linked outputs and, when connected, what the device received. Groups are set
// straight in g_linkGroup, and the commands for the channel buttons choose the output that the
// edits apply to.
class MainViewCrossover : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        data = view->GetDocument()->GetData();
    }

    void Command(int id, int code = BN_CLICKED)
    {
        // An id without a control still sends the command, with a null handle as its sender.
        CWnd* control = view->GetDlgItem(id);
        const HWND from = control ? control->GetSafeHwnd() : nullptr;
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(from));
    }

    CNumSpin& Spin(int id) { return *static_cast<CNumSpin*>(view->GetDlgItem(id)); }

    void Choose(int comboId, int item)
    {
        // Selecting an item from code does not notify the parent, so the command is sent
        // separately.
        static_cast<CComboBox*>(view->GetDlgItem(comboId))->SetCurSel(item);
        Command(comboId, CBN_SELCHANGE);
    }

    void Step(int spinId, int pos)
    {
        // The position is set first, because the command tells the view only that the spin changed
        // and the handler has to find the new value in it.
        Spin(spinId).SetPos(pos);
        Command(spinId);
    }

    // Returns the record's own filter by reference, so a SetFreq on it changes the output itself.
    CFilter& Filter(int channel, bool highPass)
    {
        CKTV_OutData* output = data->GetOutput(channel);
        return highPass ? *output->GetHPF() : *output->GetLPF();
    }

    void SetCrossover(int channel, int hp, int lp)
    {
        Filter(channel, true).SetFreq(hp, 0);
        Filter(channel, false).SetFreq(lp, 0);
    }

    // CH1, CH2 and CH6 share a group; CH3 keeps its own.
    void LinkCh1Ch2Ch6()
    {
        // Writing the table joins the outputs without copying anything, so each keeps its values
        // until an edit spreads.
        g_linkGroup[1] = g_linkGroup[0].load();
        g_linkGroup[5] = g_linkGroup[0].load();
    }

    CKTV_Data* data = nullptr;
};

// One way to edit the crossover: the control to work, the filter it belongs to, the getter that
// reads the result and the value to set.
struct Road {
    const char* name;
    int control;  // the combo or the spin the user works
    bool highPass;
    Getter get;
    int value;
};

const Road kRoads[] = {
    {"high-pass family", 5502, true, &CFilter::GetFamily, 2},
    {"high-pass slope", 5503, true, &CFilter::GetSlope, 7},
    {"high-pass frequency", 5501, true, &CFilter::GetFreq, 315},
    {"low-pass family", 5512, false, &CFilter::GetFamily, 1},
    {"low-pass slope", 5513, false, &CFilter::GetSlope, 4},
    {"low-pass frequency", 5511, false, &CFilter::GetFreq, 8000},
};

// The ids of the frequency spins end in 1 (5501, 5511), those of the combos in 2 or 3.
bool IsFrequencySpin(int control) { return control % 10 == 1; }

}  // namespace

TEST_F(MainViewCrossover, EachEditReachesTheOutputAndItsCrossoverLinksButNeverCh6)
{
    LinkCh1Ch2Ch6();
    g_deviceOnline = 1;  // user changes are marked pending only while online; no worker takes them here
    for (const Road& road : kRoads) {
        // Set again for each edit, so that both frequencies tried fit the crossover: 315 is below
        // 10000 and 8000 is above 100. Otherwise one filter would stop at the other.
        SetCrossover(0, 100, 10000);
        view->RefreshCrossover();
        // CH3 and CH6 are read before the edit and compared with themselves afterwards. CH3 is in
        // another group, while CH6 is in the edited group and must still stay as it was.
        const int ch3Before = (Filter(2, road.highPass).*road.get)();
        const int ch6Before = (Filter(5, road.highPass).*road.get)();
        if (IsFrequencySpin(road.control))
            Step(road.control, road.value);
        else
            Choose(road.control, road.value);
        EXPECT_EQ((Filter(0, road.highPass).*road.get)(), road.value) << road.name;
        EXPECT_TRUE(Filter(0, road.highPass).IsDirty()) << road.name;
        EXPECT_EQ((Filter(1, road.highPass).*road.get)(), road.value) << road.name;
        EXPECT_TRUE(Filter(1, road.highPass).IsDirty()) << road.name;
        EXPECT_EQ((Filter(2, road.highPass).*road.get)(), ch3Before) << road.name;
        EXPECT_EQ((Filter(5, road.highPass).*road.get)(), ch6Before) << road.name;
    }
}

TEST_F(MainViewCrossover, AnEditOnCh6StaysOnCh6)
{
    LinkCh1Ch2Ch6();
    Command(8905);
    ASSERT_EQ(g_currentChannel, 5);
    const int ch1Family = Filter(0, false).GetFamily();
    // Picks a family that CH1 does not have, 1 if CH1 has 2 and otherwise 2, so an edit that
    // leaked to the link could not go unnoticed.
    Choose(5512, ch1Family == 2 ? 1 : 2);
    EXPECT_NE(Filter(5, false).GetFamily(), ch1Family);
    EXPECT_EQ(Filter(0, false).GetFamily(), ch1Family);
    EXPECT_EQ(Filter(1, false).GetFamily(), ch1Family);
}

TEST_F(MainViewCrossover, TheHighPassStaysAtOrBelowTheLowPass)
{
    struct Case {
        int channel;
        int hp, lp;  // before
        int spin, asked;
        int hpAfter, lpAfter;
    };
    const Case cases[] = {
        {0, 100, 800, 5501, 1000, 800, 800},     // the high-pass stops at the low-pass
        {0, 500, 5000, 5511, 400, 500, 500},     // the low-pass stops at the high-pass
        {0, 100, 5000, 5501, 1000, 1000, 5000},  // within the crossover
        {5, 40, 5000, 5501, 250, 100, 5000},     // the subwoofer's high-pass ceiling
    };
    for (const Case& c : cases) {
        Command(c.channel == 5 ? 8905 : 8900);
        ASSERT_EQ(g_currentChannel, c.channel);
        // The records are set first and the spins refreshed from them, so the step starts from the
        // crossover named in the case.
        SetCrossover(c.channel, c.hp, c.lp);
        view->RefreshCrossover();
        Step(c.spin, c.asked);
        EXPECT_EQ(Filter(c.channel, true).GetFreq(), c.hpAfter) << c.asked;
        EXPECT_EQ(Filter(c.channel, false).GetFreq(), c.lpAfter) << c.asked;
        // The spin has to show the limited value and not the one asked for. In the first case 1000
        // is asked for, and both the filter and the spin end at 800.
        EXPECT_EQ(Spin(5501).GetPos(), c.hpAfter) << c.asked;
        EXPECT_EQ(Spin(5511).GetPos(), c.lpAfter) << c.asked;
    }
}

TEST_F(MainViewCrossover, AGraphDragCopiesTheFrequencyToTheLinks)
{
    LinkCh1Ch2Ch6();
    const int ch6Hp = Filter(5, true).GetFreq();
    struct Case {
        int band;
        bool highPass;
        int freq;
        int spin;
    };
    for (const Case& c : {Case{31, true, 160, 5501}, Case{32, false, 6300, 5511}}) {
        Filter(0, c.highPass).SetFreq(c.freq, 1);  // what the dragged handle did
        // The filter already holds the new frequency. The message names the band that moved, here
        // 31 for the high-pass and 32 for the low-pass, and the view then updates the spin and the
        // linked output.
        view->SendMessage(WM_GRAPH_CHANGED, static_cast<WPARAM>(c.band), 0);
        EXPECT_EQ(Spin(c.spin).GetPos(), c.freq) << c.band;
        EXPECT_EQ(Filter(1, c.highPass).GetFreq(), c.freq) << c.band;
        EXPECT_NE(Filter(2, c.highPass).GetFreq(), c.freq) << c.band;
    }
    EXPECT_EQ(Filter(5, true).GetFreq(), ch6Hp);
}

TEST_F(MainViewCrossover, TheResetAsksInTheLanguageAndOnlyOkResetsTheGroup)
{
    struct Case {
        int chinese;
        int answer;
        const char* question;
    };
    const Case cases[] = {
        {1, IDCANCEL, "是否重置所有均衡?"},
        {0, IDCANCEL, "Whether the reset all EQ?"},
        {1, IDOK, "是否重置所有均衡?"},
        {0, IDOK, "Whether the reset all EQ?"},
    };
    // CH4 joins CH3. CH5 stays outside the group and shows that the reset goes no further.
    g_linkGroup[3] = g_linkGroup[2].load();
    Command(6705);
    ASSERT_EQ(g_currentChannel, 2);
    for (const Case& c : cases) {
        // Repeated for every case, because a case answered with OK changes the bands and the next
        // one must start from the same values.
        for (int ch : {2, 3, 4}) {
            data->GetOutput(ch)->GetBand(7)->SetGainIndex(330);
            data->GetOutput(ch)->GetBand(8)->SetFreq(4444, 0);
            data->GetOutput(ch)->SetGain(50);
            data->GetOutput(ch)->SetDelay(77);
        }
        SetCrossover(2, 125, 6300);
        g_langChinese = c.chinese;
        std::vector<ModalRequest> asked;
        const ModalAnswerer previous = SetModalAnswerer([&](const ModalRequest& request) {
            asked.push_back(request);
            return ModalAnswer::Button(c.answer);
        });
        Command(2228);
        SetModalAnswerer(previous);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, CString(c.question));
        // The low four bits of a message box type hold its set of buttons. The mask drops the icon
        // and other flags.
        EXPECT_EQ(asked[0].type & 0xF, static_cast<UINT>(MB_OKCANCEL));
        const bool reset = c.answer == IDOK;
        for (int ch : {2, 3}) {
            CKTV_OutData* output = data->GetOutput(ch);
            EXPECT_EQ(output->GetBand(8)->GetFreq(), reset ? g_outputBandFreqs[8] : 4444) << ch << c.question;
            // Asks only that the gain index is no longer 330 after OK and is still 330 after
            // Cancel, without naming the value a reset gives.
            EXPECT_EQ(output->GetBand(7)->GetGainIndex() == 330, !reset) << ch << c.question;
            EXPECT_EQ(output->GetGain(), 50) << ch;
            EXPECT_EQ(output->GetDelay(), 77) << ch;
        }
        // The crossover is no part of the equaliser reset, so both frequencies stay whatever the
        // answer.
        EXPECT_EQ(Filter(2, true).GetFreq(), 125);
        EXPECT_EQ(Filter(2, false).GetFreq(), 6300);
        EXPECT_EQ(data->GetOutput(4)->GetBand(8)->GetFreq(), 4444);  // not linked
    }
}

TEST_F(MainViewCrossover, AConnectedResetSendsTheGroupWholeWithItMuted)
{
    ASSERT_TRUE(ConnectOnline());
    g_linkGroup[3] = g_linkGroup[2].load();
    Command(6705);
    for (int ch : {2, 3}) {
        data->GetOutput(ch)->SetMute(1);
        // The changed mute must not go out on its own, because it would mix with the writes
        // compared below.
        data->GetOutput(ch)->SetBasicDirty(0);
        data->GetOutput(ch)->GetBand(5)->SetGainIndex(330);
    }
    // The link has to be idle before the count is taken, so that no earlier transfer is counted
    // with the reset.
    PumpUntil([] { return g_transferBusy == 0; });
    const size_t seen = ReceivedCount();
    Command(2228);
    // Both outputs get a block here, since the reset changes each of them. Their mutes of 1 come
    // back only after the last block.
    const std::vector<std::string> expected = {"c2 mute 0", "c3 mute 0", "c2 block",
                                               "c3 block",  "c2 mute 1", "c3 mute 1"};
    std::vector<std::string> writes;
    PumpUntil([&] {
        // The list is read afresh on each poll. If the wait runs out, the last list read is
        // compared and fails as too short.
        writes = OutputWritesSince(seen);
        return writes.size() >= expected.size();
    });
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(data->GetOutput(2)->GetMute(), 1);
}

TEST_F(MainViewCrossover, TheInputButtonsActAsOneSwitch)
{
    struct Click {
        int id;
        int in1, in2, source;  // after the click
    };
    // The rows depend on each other, as each click starts from the state the row before left. A
    // click on either button swaps the two, even on the one already selected.
    const Click clicks[] = {
        {1992, 1, 0, 1},  // IN1 unselected at start
        {1992, 0, 1, 0},  // IN1 selected
        {1993, 1, 0, 1},  // IN2 selected
        {1993, 0, 1, 0},  // IN2 unselected
    };
    auto& in1 = *static_cast<CXPButton*>(view->GetDlgItem(1992));
    auto& in2 = *static_cast<CXPButton*>(view->GetDlgItem(1993));
    EXPECT_EQ(in1.GetCheck(), 0);
    EXPECT_EQ(in2.GetCheck(), 1);
    for (const Click& c : clicks) {
        Command(c.id);
        EXPECT_EQ(in1.GetCheck(), c.in1) << c.id;
        EXPECT_EQ(in2.GetCheck(), c.in2) << c.id;
        EXPECT_EQ(g_systemSettings[0], c.source) << c.id;
    }
}

TEST_F(MainViewCrossover, AMixSwitchTogglesItsOwnOutputOnly)
{
    // CH4 is linked to CH3 so that a switch which spread to the group would show in CH4.
    g_linkGroup[3] = g_linkGroup[2].load();
    struct Case {
        int id;
        int (CKTV_OutData::*off)() const;
        CXPButton StripColumn::*button;
    };
    for (const Case& c : {Case{8862, &CKTV_OutData::GetMicMixOff, &StripColumn::micMix},
                          Case{8872, &CKTV_OutData::GetMusicMixOff, &StripColumn::musicMix}}) {
        data->GetOutput(2)->SetMicMixOff(0);
        data->GetOutput(2)->SetMusicMixOff(0);
        view->RefreshStrip();
        CXPButton& button = view->Column(2).*c.button;
        // The button shows the opposite of the record's flag: checked while the off flag is 0.
        ASSERT_EQ(button.GetCheck(), 1) << c.id;
        const int linkedOff = (data->GetOutput(3)->*c.off)();
        // Two clicks, the first setting the off flag to 1 and the second returning it to 0.
        for (int off : {1, 0}) {
            Command(c.id);
            EXPECT_EQ((data->GetOutput(2)->*c.off)(), off) << c.id;
            EXPECT_EQ(button.GetCheck(), !off) << c.id;
            EXPECT_EQ((data->GetOutput(3)->*c.off)(), linkedOff) << c.id;
        }
    }
}

TEST_F(MainViewCrossover, AConnectedInputClickSendsTheSourceItem)
{
    ASSERT_TRUE(ConnectOnline());
    const size_t seen = Device([](DeviceSimulator& d) { return d.Received().size(); });
    Command(1992);
    std::vector<int> sources;
    EXPECT_TRUE(PumpUntil([&] {
        sources = Device([seen](DeviceSimulator& d) {
            std::vector<int> found;
            // Starts after the requests counted before the click and picks out the input source
            // items. An empty payload is recorded as -1, so it fails the comparison instead of
            // being read out of range.
            for (size_t i = seen; i < d.Received().size(); ++i) {
                const ReceivedRequest& r = d.Received()[i];
                if (r.header.blockType == BLOCK_SYSTEM && r.header.channel == SYS_INPUT_SOURCE)
                    found.push_back(r.payload.empty() ? -1 : r.payload[0]);
            }
            return found;
        });
        return !sources.empty();
    }));
    // Exactly one item is expected, with the value 1 that selecting IN1 stores as the source.
    EXPECT_EQ(sources, std::vector<int>{1});
}
