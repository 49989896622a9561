// The main window as a person types into it: clicks at a field's place on
// the screen and keys typed to whatever holds the focus, through Qt's input
// events, then what reached the records and the graph.

#include <string>

#include "app/RT6600Doc.h"
#include "model/KTV_Data.h"
#include "model/ValueConversions.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/WindowDC.h"
#include "tests/app/MainViewFixture.h"
#include "tests/support/PersonInput.h"

namespace {

using namespace person;

constexpr int kHpfEdit = 5500;
constexpr int kLpfEdit = 5510;
constexpr int kFirstStripGainEdit = 8630;

class MainViewTyping : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        data = view->GetDocument()->GetData();
        SetWindowDrawingLog(view->Graph().GetSafeHwnd(), &graphLog);
    }

    void TearDown() override
    {
        SetWindowDrawingLog(view->Graph().GetSafeHwnd(), nullptr);
        MainViewTest::TearDown();
    }

    static int FocusId()
    {
        CWnd* focus = CWnd::GetFocus();
        return focus ? focus->GetDlgCtrlID() : 0;
    }

    CWnd& ViewItem(int id) { return *view->GetDlgItem(id); }
    CKTV_OutData& Output(int k) { return *data->GetOutput(k); }
    // A band's gain index counts tenths of a dB from -20 dB.
    double BandGainDb(int band) { return (Output(0).GetBand(band)->GetGainIndex() - 200) / 10.0; }

    // The middle height of the band's number as the graph last drew it.
    int BandPointMiddle(int band) const
    {
        const CString label = CString::Formatted("%d", band + 1);
        int middle = -1;
        for (const DrawRecord& record : graphLog.Records())
            if (record.kind == DrawKind::FormattedText && record.text == label)
                middle = record.rect.CenterPoint().y;
        return middle;
    }

    CKTV_Data* data = nullptr;
    CDrawingLog graphLog;
};

TEST_F(MainViewTyping, ABandGainClickedTypedAndLeftWithTabReachesTheOutputAndTheGraph)
{
    view->Graph().Redraw(-1);
    const int flatMiddle = BandPointMiddle(0);
    ASSERT_GT(flatMiddle, kPlotTop);
    CNumEdit& gain = view->OutputPage().Column(0).gain;

    ClickOn(gain);
    ASSERT_EQ(FocusId(), gain.GetDlgCtrlID());
    SelectTheText();
    Type("6");
    EXPECT_EQ(TextOf(gain), "6");
    graphLog.Clear();
    Press(Qt::Key_Tab);

    EXPECT_DOUBLE_EQ(BandGainDb(0), 6.0);
    EXPECT_EQ(TextOf(gain), "6.0");
    EXPECT_NE(FocusId(), gain.GetDlgCtrlID());
    // The 0 dB line is the middle of the plot, which spans +20 to -20 dB.
    const int sixMiddle = BandPointMiddle(0);
    ASSERT_GT(sixMiddle, 0) << "the graph was not drawn again";
    const double halfPlot = flatMiddle - kPlotTop;
    EXPECT_NEAR(20.0 * (flatMiddle - sixMiddle) / halfPlot, 6.0, 0.5);
}

TEST_F(MainViewTyping, ADoubleClickTakesTheWholeValueSoTypingReplacesIt)
{
    CNumEdit& gain = view->OutputPage().Column(0).gain;
    ClickOn(gain, true);
    ASSERT_EQ(FocusId(), gain.GetDlgCtrlID());
    Type("-4.5");
    // Enter walks on to the band's fader, which commits the edit.
    Press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(BandGainDb(0), -4.5);
    EXPECT_EQ(TextOf(gain), "-4.5");
}

TEST_F(MainViewTyping, TabReachesTheNextBandsGainWithItsTextSelected)
{
    ClickOn(view->OutputPage().Column(0).gain);
    // Band 1's gain, its fader, its bypass, then band 2's gain.
    for (int step = 0; step < 3; ++step)
        Press(Qt::Key_Tab);
    ASSERT_EQ(FocusId(), view->OutputPage().Column(1).gain.GetDlgCtrlID());
    Type("3");
    Press(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(BandGainDb(1), 3.0);
    EXPECT_DOUBLE_EQ(BandGainDb(0), 0.0);
}

TEST_F(MainViewTyping, ACrossoverFrequencyTypedBesideTheGraphReachesTheCurrentOutput)
{
    struct Case {
        int edit;
        const char* typed;
        const char* shown;
        bool highPass;
        int freq;
    };
    for (const Case& c : {Case{kHpfEdit, "80", "80Hz", true, 80}, Case{kLpfEdit, "5000", "5000Hz", false, 5000}}) {
        SCOPED_TRACE(c.edit);
        ClickOn(ViewItem(c.edit));
        ASSERT_EQ(FocusId(), c.edit);
        SelectTheText();
        Type(c.typed);
        Press(Qt::Key_Tab);
        CFilter& filter = c.highPass ? *Output(0).GetHPF() : *Output(0).GetLPF();
        EXPECT_EQ(filter.GetFreq(), c.freq);
        EXPECT_EQ(TextOf(ViewItem(c.edit)), c.shown);
    }
}

TEST_F(MainViewTyping, AChannelGainTypedUnderItsFaderReachesItsOutput)
{
    for (const int k : {0, 3}) {
        SCOPED_TRACE(k);
        CWnd& edit = ViewItem(kFirstStripGainEdit + k);
        ClickOn(edit, true);
        ASSERT_EQ(FocusId(), kFirstStripGainEdit + k);
        Type("-6");
        Press(Qt::Key_Tab);
        // The code counts dB above -60.
        EXPECT_EQ(Output(k).GetGain(), 54);
        EXPECT_EQ(view->Column(k).fader.GetValue(), 54);
        EXPECT_EQ(TextOf(edit), "-6dB");
    }
    EXPECT_EQ(Output(1).GetGain(), 60);
}

TEST_F(MainViewTyping, TheNameFieldTakesTheFocusButNoTyping)
{
    CWnd& name = ViewItem(1002);
    view->ShowFileTitle("Car 1");
    ClickOn(name);
    EXPECT_EQ(FocusId(), 1002);
    Type("x");
    EXPECT_EQ(TextOf(name), "Car 1");
}

TEST_F(MainViewTyping, EveryFieldAPersonCanReachTakesAClickAndTyping)
{
    EXPECT_TRUE(EditsRefusingTyping(*view).empty());
    EXPECT_GT(WritableEdits(view->OutputPage()).size(), 20u);
}

}  // namespace

// The hidden pages are made after the first paint: the focus stays where the
// start left it, and the fields take typing as before.
TEST_F(MainViewTyping, MakingTheHiddenPagesLeavesTheFocusAlone)
{
    view->SubwooferPage().DestroyWindow();
    view->CompactPage().DestroyWindow();
    CWnd::FromHandle(view->OutputPage().GetSafeHwnd())->SetFocus();
    const HWND before = ::GetFocus();
    view->SendMessage(WM_VIEW_HIDDEN_PAGES);
    ASSERT_TRUE(::IsWindow(view->SubwooferPage().GetSafeHwnd()));
    ASSERT_TRUE(::IsWindow(view->CompactPage().GetSafeHwnd()));
    EXPECT_EQ(::GetFocus(), before);
    CWnd& edit = ViewItem(kFirstStripGainEdit);
    ClickOn(edit, true);
    Type("-6");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Output(0).GetGain(), 54);
}
