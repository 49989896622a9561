// The delay manager run from the main view: the six delays in the chosen
// unit, the unit cycle, the pair and front-four links, the toggles that
// exclude each other, the keys that must not close it and its mode files.

#include <QTest>

#include "platform/ui/WindowHost.h"

#include "app/DelayManagerDlg.h"
#include "res/DelayManagerTemplate.h"
#include "tests/app/DelayViewFixture.h"
#include "tests/support/PersonInput.h"
#include "tests/support/TempFolder.h"

namespace {

using Delays = std::array<int, kOutputCount>;

// Run clicks the main view's button, and the answerer from WithAnswers hands the open manager to
// drive. When drive returns, the dialog is answered with OK, so checks on the open dialog belong
// inside drive.
class DelayManager : public DelayViewTest {
protected:
    // Opens the manager with the main view's button and lets drive work it.
    void Run(const std::function<void(CDelayDlg&)>& drive, std::optional<CString> file = std::nullopt)
    {
        // Catches a manager that never opened; the expectations inside drive would then be skipped
        // without a failure.
        bool ran = false;
        WithAnswers(
            file, [this] { Click(2246); },
            [&](CWnd& dialog) {
                ran = true;
                // The cast is unchecked, so the manager must be the only dialog that opens during
                // the run.
                drive(static_cast<CDelayDlg&>(dialog));
            });
        EXPECT_TRUE(ran);
    }

    // The user sets channel c to v with its spin.
    static void Commit(CDelayDlg& d, int c, int v)
    {
        d.Spin(c).SetPos(v);
        // The command makes the manager take over the position set above, so it has to come
        // second. The sum relies on consecutive spin ids.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DELAY_SPIN + c, 0), 0);
    }

    static Delays Spins(CDelayDlg& d)
    {
        Delays spins{};
        for (int k = 0; k < kOutputCount; ++k)
            spins[static_cast<size_t>(k)] = d.Spin(k).GetPos();
        return spins;
    }

    static void ClickIn(CDelayDlg& d, int id) { d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
};

TEST_F(DelayManager, OpensWithEachOutputsDelayInTheCurrentUnit)
{
    // Includes both ends of the range, 0 and 960, and six different values, so that swapped
    // channels would show.
    const Delays delays = {0, 960, 480, 48, 1, 300};
    SetOutputDelays(delays);
    g_delayUnit = DELAY_UNIT_INCH;
    g_langChinese = 1;
    Run([&](CDelayDlg& d) {
        EXPECT_EQ(Spins(d), delays);
        for (int k = 0; k < kOutputCount; ++k)
            EXPECT_EQ(d.Edit(k).GetType(), NET_DELAY_INCH) << k;
        EXPECT_EQ(TextOf(d), "延时管理");
        EXPECT_FALSE(d.GetDlgItem(IDC_DELAY_SPIN + 5)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(IDC_DELAY_SPIN + 4)->IsWindowVisible());
        for (int q = 0; q < 4; ++q)
            EXPECT_FALSE(d.GetDlgItem(IDC_DELAY_POSITION + q)->IsWindowVisible()) << q;
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DelayManager, TheUnitButtonCyclesMsInchCmAndTheMainViewFollows)
{
    SetOutputDelays({48, 96, 0, 960, 1, 2});
    Run([&](CDelayDlg& d) {
        // The fixture starts in milliseconds, so the third click closes the cycle.
        for (const auto& [unit, type] : {std::pair{DELAY_UNIT_INCH, NET_DELAY_INCH}, std::pair{DELAY_UNIT_CM, NET_DELAY_CM},
                                        std::pair{DELAY_UNIT_MS, NET_DELAY_MS}}) {
            ClickIn(d, IDC_DELAY_UNIT);
            EXPECT_EQ(g_delayUnit, unit);
            EXPECT_EQ(d.Edit(0).GetType(), type);
            // The same samples in the new unit.
            EXPECT_EQ(Spins(d), (Delays{48, 96, 0, 960, 1, 2}));
            // Nothing has been committed, so the main view still shows row 0 of the position table
            // (1, 11, 21 and so on) and not the outputs set above; only the unit changes.
            EXPECT_EQ(Readouts(), TextsOf(Row(0))) << unit;
        }
    });
}

TEST_F(DelayManager, PairsMoveTogetherAndAClippedPartnerForgetsTheSpacing)
{
    g_delayLinkMode = DELAY_LINK_PAIRS;
    g_delayPairLink = 1;
    SetOutputDelays({100, 900, 0, 0, 0, 0});
    struct Step {
        int value;
        int partner;
    };
    Run([&](CDelayDlg& d) {
        // The pair starts 800 apart. CH1 going from 100 to 150 moves CH2 from 900 to 950. The next
        // 50 would give 1000, which is clipped to 960, leaving 760 between them. Going back by 50
        // therefore gives 910 and not 950.
        for (const Step s : {Step{150, 950}, Step{200, 960}, Step{150, 910}}) {
            Commit(d, 0, s.value);
            EXPECT_EQ(OutputDelays()[0], s.value);
            EXPECT_EQ(OutputDelays()[1], s.partner) << s.value;
            EXPECT_EQ(d.Spin(1).GetPos(), s.partner);
        }
        // CH4 moves CH3; CH5 has no partner.
        Commit(d, 3, 40);
        Commit(d, 4, 70);
        EXPECT_EQ(OutputDelays(), (Delays{150, 910, 40, 40, 70, 0}));
    });
    EXPECT_EQ(Readouts(), TextsOf(OutputDelays()));
}

TEST_F(DelayManager, TheFrontFourMoveTogetherAndTheSubwoofersAlone)
{
    g_delayLinkMode = DELAY_LINK_FRONT;
    g_delayFrontLink = 1;
    SetOutputDelays({5, 955, 0, 100, 200, 300});
    Run([&](CDelayDlg& d) {
        // CH3 rises by 10 and the front four follow by the same step: 5 becomes 15, 100 becomes
        // 110, and 955 would become 965 but stops at 960.
        Commit(d, 2, 10);
        EXPECT_EQ(OutputDelays(), (Delays{15, 960, 10, 110, 200, 300}));
        EXPECT_EQ(Spins(d), OutputDelays());
        // The main view shows the six outputs.
        EXPECT_EQ(Readouts(), TextsOf(OutputDelays()));
        Commit(d, 5, 0);
        EXPECT_EQ(OutputDelays(), (Delays{15, 960, 10, 110, 200, 0}));
    });
}

TEST_F(DelayManager, WithoutALinkEachChannelMovesAloneFromItsEditOrSpin)
{
    Run([&](CDelayDlg& d) {
        Commit(d, 0, 30);
        d.Edit(1).SetValue(60);
        // An edit commits like a spin: the value is set first, then the command with the edit's id
        // is sent.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DELAY_EDIT + 1, 0), 0);
        EXPECT_EQ(OutputDelays(), (Delays{30, 60, 0, 0, 0, 0}));
        EXPECT_EQ(Readouts()[1], CRT6600View::FormatDelay(60));
    });
}

TEST_F(DelayManager, AtMostOneToggleIsOnAndTheModeFollowsIt)
{
    struct Case {
        int button;
        int mode;
        int pair;
        int front;
    };
    // The rows are one sequence, each click starting from the state the row before left. Clicking
    // the other toggle switches over, and clicking the same one again turns it off. The last row
    // leaves the pair link on for the second opening below.
    const Case cases[] = {
        {IDC_DELAY_FRONT_LINK, DELAY_LINK_FRONT, 0, 1},
        {IDC_DELAY_PAIR_LINK, DELAY_LINK_PAIRS, 1, 0},
        {IDC_DELAY_PAIR_LINK, DELAY_LINK_NONE, 0, 0},
        {IDC_DELAY_FRONT_LINK, DELAY_LINK_FRONT, 0, 1},
        {IDC_DELAY_FRONT_LINK, DELAY_LINK_NONE, 0, 0},
        {IDC_DELAY_PAIR_LINK, DELAY_LINK_PAIRS, 1, 0},
    };
    Run([&](CDelayDlg& d) {
        for (const Case& c : cases) {
            ClickIn(d, c.button);
            EXPECT_EQ(g_delayLinkMode, c.mode);
            EXPECT_EQ(g_delayPairLink, c.pair);
            EXPECT_EQ(g_delayFrontLink, c.front);
        }
    });
    // The links last to the next opening.
    Run([&](CDelayDlg& d) {
        SetOutputDelays({0, 0, 0, 0, 0, 0});
        Commit(d, 1, 9);
        EXPECT_EQ(OutputDelays(), (Delays{9, 9, 0, 0, 0, 0}));
    });
}

TEST_F(DelayManager, EnterAndEscapeNeverCloseIt)
{
    Run([&](CDelayDlg& d) {
        // The keys are tried from an edit, from OK and from an ordinary button, since Enter can
        // act differently on a focused button.
        for (const int id : {IDC_DELAY_EDIT, IDOK, IDC_DELAY_UNIT}) {
            CWnd* control = d.GetDlgItem(id);
            control->SetFocus();
            QTest::keyClick(control->Host()->Widget(), Qt::Key_Return);
            QTest::keyClick(control->Host()->Widget(), Qt::Key_Escape);
            EXPECT_TRUE(d.IsWindowVisible()) << id;
            EXPECT_EQ(CWnd::GetFocus(), &d) << id;
        }
    });
}

TEST_F(DelayManager, ADelayBeyondTheRangeShowsTheNearestEndWithoutABox)
{
    SetOutputDelays({961, 10, 0, 0, 0, 0});
    Run([&](CDelayDlg& d) {
        // Opening clamps 961 only in the controls.
        EXPECT_EQ(d.Spin(0).GetPos(), 960);
        EXPECT_EQ(d.Edit(0).GetValue(), 960);
        EXPECT_EQ(d.Spin(1).GetPos(), 10);
        // The record keeps its value until the user commits one.
        EXPECT_EQ(OutputDelays()[0], 961);
        Commit(d, 0, 960);
        EXPECT_EQ(OutputDelays()[0], 960);
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DelayManager, AModeFileOpenedHereReloadsTheSpins)
{
    TempFolder folder;
    // The explicit lengths are needed because the data contains zero bytes, at which a string
    // built from the bare literal would end.
    folder.WriteText("seat.dat_d", std::string("\x0CMS_Mode_File\x01", 14) + std::string("\x10\x00\x20\x00\x30\x00\x40\x00\x50\x00\x60\x00", 12));
    Run([&](CDelayDlg& d) {
        ClickIn(d, IDC_DELAY_OPEN);
        EXPECT_EQ(Spins(d), (Delays{16, 32, 48, 64, 80, 96}));
    }, folder.Path("seat.dat_d"));
    // The file's delays land in row 1 of the table, although the listening position stays 0.
    EXPECT_EQ(Row(1), (Delays{16, 32, 48, 64, 80, 96}));
    EXPECT_EQ(g_listenPosition, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DelayManager, APositionAppliesItsRowToTheOutputsAndTheSelectedOneNothing)
{
    SetOutputDelays({7, 7, 7, 7, 7, 7});
    Run([&](CDelayDlg& d) {
        // Position 0 is already selected, so the outputs keep their 7s instead of taking row 0.
        d.SelectPosition(0);
        EXPECT_EQ(OutputDelays(), (Delays{7, 7, 7, 7, 7, 7}));
        // The button is hidden, but the command goes straight to the dialog. Row 2 holds 201, 211
        // and so on up to 251.
        ClickIn(d, IDC_DELAY_POSITION + 2);
        EXPECT_EQ(OutputDelays(), Row(2));
        EXPECT_EQ(Spins(d), Row(2));
        EXPECT_EQ(Readouts(), TextsOf(Row(2)));
        // The main view's choice stays.
        EXPECT_EQ(g_listenPosition, 0);
    });
}

}  // namespace

namespace {

TEST_F(DelayManager, ItsDelayFieldsTakeAClickAndTyping)
{
    Run([&](CDelayDlg& d) {
        // The count keeps the next check from passing on an empty list. It includes CH6's edit,
        // which is shown although its spin is hidden.
        EXPECT_EQ(person::WritableEdits(d).size(), 6u);
        EXPECT_TRUE(person::EditsRefusingTyping(d).empty());
    });
}

}  // namespace
