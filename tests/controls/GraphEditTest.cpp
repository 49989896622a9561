// Editing on the response graph by mouse messages: hover, band, bandwidth and
// crossover drags, the change notification, and drags whose button-up is lost.

#include <gtest/gtest.h>

#include <vector>

#include "controls/GraphColors.h"
#include "model/ValueConversions.h"
#include "tests/controls/GraphFixture.h"
#include "tests/support/WaitUntil.h"

namespace {

// The id changes with the selected output: output c reports as this value plus c.
constexpr UINT kOutputGraphId = 768;  // output page, output 0
const PostedMessage kBand17Changed{WM_GRAPH_CHANGED, 17, kOutputGraphId};

// What the graph drew of one band in the log.
struct BandLook {
    bool area = false;
    bool widthHandles = false;
    bool valueText = false;
};

// Recognises the band's parts by their geometry and text, not by any index in the log. Two bands
// with the same region or label would be taken for each other, so tests that compare bands give
// them different gains.
BandLook LookOf(const CDrawingLog& log, CFilter& band)
{
    BandLook look;
    const CPoint* region = band.GetRegion();
    const CString text = band.GetLabel();
    for (const DrawRecord& record : log.Records()) {
        if (record.kind == DrawKind::Polygon &&
            record.points == std::vector<CPoint>(region, region + CFilter::kRegionPoints))
            look.area = true;
        // The right handle stands for the pair; the left one is not looked for.
        if (record.kind == DrawKind::Rectangle && record.color == kGraphBandArea &&
            record.rect == band.GetHandleRect(CFilter::HANDLE_RIGHT))
            look.widthHandles = true;
        if (record.kind == DrawKind::FormattedText && record.text == text)
            look.valueText = true;
    }
    return look;
}

// Adds to the graph fixture what editing needs: the online state, the way onto a bandwidth handle,
// and the cursors to compare with.
class GraphEdit : public GraphTest {
public:
    void GoOnline()
    {
        g_deviceOnline = 1;
        // Clears the marks after going online, so a band found dirty later was marked by the drag
        // under test.
        device->ClearAllDirty(0);
    }
    // Onto a band's bandwidth handle: the band is hovered first, as the pointer gets there.
    void HoverWidthHandle(CFilter& band, CFilter::Handle side)
    {
        Move(Centre(band));
        Move(Centre(band, side));
    }
    HCURSOR Arrow() const { return LoadCursor(nullptr, IDC_ARROW); }
    HCURSOR SizeAll() const { return LoadCursor(nullptr, IDC_SIZEALL); }
};

TEST_F(GraphEdit, HoveringABandSelectsItShowsTheDragCursorAndDrawsItsAreaWidthHandlesAndValue)
{
    // Outputs start in graphic mode, where bands have no width handles and keep their frequency.
    // Tests that need either switch the mode off first.
    Out(0).SetGEQMode(0);
    CFilter& band = Band(7);
    // -1 means that no band is highlighted from outside, so what is shown depends on hovering
    // alone.
    graph.Redraw(-1);
    const BandLook before = LookOf(log, band);
    EXPECT_FALSE(before.area || before.widthHandles || before.valueText);
    EXPECT_EQ(CursorShown(), Arrow());

    log.Clear();
    Move(Centre(band));
    const BandLook over = LookOf(log, band);
    EXPECT_TRUE(over.area);
    EXPECT_TRUE(over.widthHandles);
    EXPECT_TRUE(over.valueText);
    EXPECT_EQ(CursorShown(), SizeAll());

    // Off every handle: the arrow again, and the band stays displayed.
    Move(CPoint(500, 20));
    EXPECT_EQ(CursorShown(), Arrow());
    log.Clear();
    // The log was emptied after the move, so the band's parts must be drawn again by this call,
    // with the pointer off every handle.
    graph.Redraw(-1);
    const BandLook after = LookOf(log, band);
    EXPECT_TRUE(after.area && after.widthHandles && after.valueText);
}

TEST_F(GraphEdit, AHighlightedBandWinsTheAreaAndTextWhileTheHoveredBandKeepsItsWidthHandles)
{
    Out(0).SetGEQMode(0);
    // Gain indices are tenths of a dB counted from 200: 260 is (260 - 200) / 10 = +6 dB.
    Band(5).SetGainIndex(260);  // +6 dB and -6 dB: two different areas
    Band(7).SetGainIndex(140);
    Move(Centre(Band(7)));
    log.Clear();
    graph.Redraw(5);
    const BandLook highlighted = LookOf(log, Band(5));
    const BandLook hovered = LookOf(log, Band(7));
    EXPECT_TRUE(highlighted.area && highlighted.valueText);
    EXPECT_FALSE(highlighted.widthHandles);
    EXPECT_FALSE(hovered.area || hovered.valueText);
    EXPECT_TRUE(hovered.widthHandles);
}

TEST_F(GraphEdit, ABandInGraphicModeShowsNoWidthHandlesAndItsDragChangesTheGainOnly)
{
    CFilter& band = Band(17);  // the outputs start in graphic mode
    Move(Centre(band));
    EXPECT_FALSE(LookOf(log, band).widthHandles);
    // Column 440 would mean 2118 Hz for a band that can move sideways. The frequency stays at 1000
    // while the gain follows the row.
    Drag(Centre(band), CPoint(440, 60));
    EXPECT_EQ(band.GetFreq(), 1000);
    EXPECT_EQ(band.GetGainIndex(), 305);  // +10.5 dB
}

TEST_F(GraphEdit, DraggingABandMovesFrequencyAndGainAndMarksItPendingOnlyWhileOnline)
{
    for (const bool online : {false, true}) {
        // Each round needs a new device and the offline state, or the second would start from the
        // band as the first one left it.
        Reset();
        if (online)
            GoOnline();
        Out(0).SetGEQMode(0);
        CFilter& band = Band(17);
        // 405 pixels into the plot is 2118 Hz; 50 rows down is +10 dB, +0.5 from the row's rounding.
        Drag(Centre(band), CPoint(kPlotLeft + 405, kPlotTop + 50));
        // The 600 pixels cover three decades from 20 Hz, so 405 / 600 * 3 = 2.025 decades, and 20
        // * 10^2.025 is 2118 Hz.
        EXPECT_EQ(band.GetFreq(), 2118) << online;
        EXPECT_EQ(band.GetGainIndex(), 305) << online;
        EXPECT_EQ(band.IsDirty(), online ? 1 : 0);
        // Changes are reported from the timer, which the fixture has stopped; without this tick
        // the list would stay empty.
        Tick();
        EXPECT_EQ(Notifications(), std::vector<PostedMessage>{kBand17Changed}) << online;
    }
}

TEST_F(GraphEdit, ADragLeavesOneNotificationPerTickWhileTheBandChangesAndNoneAfterwards)
{
    Out(0).SetGEQMode(0);
    CFilter& band = Band(17);
    Move(Centre(band));
    Press(Centre(band));
    Tick();
    EXPECT_TRUE(Notifications().empty());  // grabbing changes nothing
    // This move and the next fall between two ticks and are reported once; the third move has its
    // own tick. That makes two messages for three moves, and the tick after the release adds none.
    Move(CPoint(400, 80), true);
    Move(CPoint(420, 70), true);  // faster than the handle: off it, the band still follows
    Tick();
    Move(CPoint(450, 60), true);
    Tick();
    Release(CPoint(450, 60));
    Tick();
    EXPECT_EQ(Notifications(), (std::vector<PostedMessage>{kBand17Changed, kBand17Changed}));
}

TEST_F(GraphEdit, TheNotificationTimerRunsOnItsOwn)
{
    graph.InitLayout();  // starts the timer again
    Out(0).SetGEQMode(0);
    Drag(Centre(Band(17)), CPoint(440, 60));
    // Events have to be processed while waiting, since the timer's message and the posted
    // notification both arrive through them. The limit is two seconds.
    EXPECT_TRUE(WaitUntil([this] {
        ProcessEvents();
        return !Notifications().empty();
    }, 2000));
    EXPECT_EQ(Notifications().front(), kBand17Changed);
}

TEST_F(GraphEdit, ABandwidthHandleSetsTheOctavesBetweenThePointerAndTheCentre)
{
    struct Case {
        CFilter::Handle side;
        int toX;  // client column the handle is dragged to
        int bandwidthIndex;
    };
    // The index counts hundredths of an octave from 0.05, so 1.00 is index 95 and 3.00 is 295. The
    // left edge lies log2(1000 / 20), about 5.6 octaves, from the centre, which is why the limit
    // applies there.
    const std::vector<Case> cases = {
        {CFilter::HANDLE_RIGHT, kPlotLeft + 400, 95},  // 2000 Hz: 1.00 octave above 1000 Hz
        {CFilter::HANDLE_RIGHT, kPlotLeft + 340, 0},   // onto the centre: the narrowest, 0.05
        {CFilter::HANDLE_LEFT, kPlotLeft, 295},        // 20 Hz: limited to 3.00
    };
    for (const Case& c : cases) {
        Reset();
        Out(0).SetGEQMode(0);
        CFilter& band = Band(17);
        HoverWidthHandle(band, c.side);
        EXPECT_EQ(CursorShown(), SizeAll());
        // Keeps the handle's own row, so the pointer moves sideways only.
        const CPoint to(c.toX, Centre(band, c.side).y);
        Press(Centre(band, c.side));
        Move(to, true);
        Release(to);
        EXPECT_EQ(band.GetBandwidthIndex(), c.bandwidthIndex) << c.toX;
        EXPECT_EQ(band.GetFreq(), 1000);
        Tick();
        EXPECT_EQ(Notifications(), std::vector<PostedMessage>{kBand17Changed}) << c.toX;
    }
}

TEST_F(GraphEdit, AShelfsWidthHandlesShowTheDragCursorButStartNoDrag)
{
    graph.SelectMic(0);
    graph.SetMode(GRAPH_MODE_MIC);
    CFilter& shelf = *device->GetMic(0)->GetBand(0);
    // The test depends on the microphone's first band being a shelf; another type would make the
    // rest meaningless.
    ASSERT_EQ(shelf.GetType(), FILTER_LOW_SHELF);
    shelf.SetGEQMode(0);
    const int before = shelf.GetBandwidthIndex();
    HoverWidthHandle(shelf, CFilter::HANDLE_RIGHT);
    EXPECT_EQ(CursorShown(), SizeAll());
    Drag(Centre(shelf, CFilter::HANDLE_RIGHT), CPoint(kPlotLeft + 500, 130));
    // The cursor alone does not tell whether a drag will start: the bandwidth stays and nothing is
    // reported.
    EXPECT_EQ(shelf.GetBandwidthIndex(), before);
    Tick();
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(GraphEdit, CrossoverDragsKeepTheRulesOfTheirChannelKind)
{
    struct Case {
        const char* what;
        int output;
        int highPass;
        int lowPass;
        bool dragHighPass;
        int toPlotX;
        int expected;
        WPARAM reported;
    };
    // Column 500 is about 6325 Hz, beyond the low-pass at 2000, so the kind 8 high-pass stops
    // there, while kind 9 goes past it to the edge. Columns 650 and -30 lie outside the plot and
    // give the end frequencies 20000 and 20. Column 100 is about 63 Hz, below the high-pass at
    // 200, so the low-pass stops at 200.
    const std::vector<Case> cases = {
        {"kind 8: the high-pass stops at the low-pass", 1, 20, 2000, true, 500, 2000, 31},
        {"kind 9: the high-pass passes at the right edge", 0, 20, 2000, true, 650, 20000, 31},
        {"kind 7: the high-pass is off at the left edge", 2, 500, 20000, true, -30, 20, 31},
        {"kind 7: the low-pass stops at the high-pass", 4, 200, 500, false, 100, 200, 32},
        {"kind 9: the low-pass moves freely above the high-pass", 3, 100, 20000, false, 400, 2000, 32},
    };
    for (const Case& c : cases) {
        Reset();
        CKTV_OutData& output = Out(c.output);
        output.GetHPF()->SetFreq(c.highPass, 0);
        output.GetLPF()->SetFreq(c.lowPass, 0);
        graph.SelectOutput(c.output);
        CFilter& dragged = c.dragHighPass ? *output.GetHPF() : *output.GetLPF();
        const CPoint grab = Centre(dragged);
        // The row stays the same, as a crossover is dragged by its frequency.
        Drag(grab, CPoint(kPlotLeft + c.toPlotX, grab.y));
        EXPECT_EQ(dragged.GetFreq(), c.expected) << c.what;
        Tick();
        // 31 stands for the high-pass and 32 for the low-pass, following on from the bands'
        // indices; the id carries the output.
        const PostedMessage changed{WM_GRAPH_CHANGED, c.reported, static_cast<LPARAM>(kOutputGraphId + c.output)};
        EXPECT_EQ(Notifications(), std::vector<PostedMessage>{changed}) << c.what;
    }
}

TEST_F(GraphEdit, ADragEndsWhenTheButtonIsFoundReleasedOrTheCaptureIsLost)
{
    struct Case {
        const char* what;
        void (*loseTheRelease)(GraphEdit&, CPoint);
    };
    // The first way repeats the last position without the button flag, the second gives the
    // capture to the parent. In neither does the graph receive a button-up message.
    const std::vector<Case> cases = {
        {"released elsewhere", [](GraphEdit& t, CPoint at) { t.Move(at, false); }},
        {"capture taken", [](GraphEdit& t, CPoint) { t.parent.SetCapture(); }},
    };
    for (const Case& c : cases) {
        Reset();
        Out(0).SetGEQMode(0);
        CFilter& band = Band(17);
        Move(Centre(band));
        Press(Centre(band));
        Move(CPoint(440, 60), true);
        c.loseTheRelease(*this, CPoint(440, 60));
        // In the second case the parent still holds the capture; it is released so that the next
        // round starts without one.
        ReleaseCapture();
        EXPECT_NE(GetCapture(), graph.GetSafeHwnd()) << c.what;
        // Later moves, even with a button held, no longer drag the band.
        Move(CPoint(250, 150), false);
        Move(CPoint(200, 170), true);
        // These are the values of point (440, 60), the last one reached during the drag, so both
        // later moves left the band alone.
        EXPECT_EQ(band.GetFreq(), 2118) << c.what;
        EXPECT_EQ(band.GetGainIndex(), 305) << c.what;
    }
}

TEST_F(GraphEdit, OutsideTheDevicesLayoutModesHoveringChangesNothingAndAClickOnlyTakesFocusAndMouse)
{
    Out(0).SetGEQMode(0);
    // Set after the fixture's own setup, which selects mode 1; the teardown puts that back for the
    // next test.
    g_deviceMode = 0;
    CFilter& band = Band(17);
    Move(Centre(band));
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(CursorShown(), Arrow());
    Press(Centre(band));
    EXPECT_EQ(GetFocus(), graph.GetSafeHwnd());
    EXPECT_EQ(GetCapture(), graph.GetSafeHwnd());
    Move(CPoint(440, 60), true);
    Release(CPoint(440, 60));
    EXPECT_EQ(band.GetFreq(), 1000);
    // Gain index 200 is 0 dB, the value the band started with.
    EXPECT_EQ(band.GetGainIndex(), 200);
}

TEST_F(GraphEdit, AnOutputOutsideTheListLeavesTheCurrentOneSelected)
{
    Out(0).SetGEQMode(0);
    // One past the last output and one before the first: both are ignored, so the drag below still
    // edits and reports output 0.
    graph.SelectOutput(kOutputCount);
    graph.SelectOutput(-1);
    Drag(Centre(Band(17)), CPoint(440, 60));
    EXPECT_EQ(Band(17).GetFreq(), 2118);
    Tick();
    EXPECT_EQ(Notifications(), std::vector<PostedMessage>{kBand17Changed});
}

TEST_F(GraphEdit, WhereHandlesOverlapTheLowerIndexWins)
{
    Out(0).SetGEQMode(0);
    Band(3).SetFreq(1000, 0);  // now on band 17's handle
    // Puts band 3 on the 0 dB row as well, so both main handles cover the same place.
    Band(3).SetGainIndex(200);
    // Aimed at band 17, yet the press takes band 3, the lower of the two indices.
    Drag(Centre(Band(17)), CPoint(440, 60));
    EXPECT_EQ(Band(3).GetFreq(), 2118);
    EXPECT_EQ(Band(17).GetFreq(), 1000);
    Tick();
    EXPECT_EQ(Notifications(), (std::vector<PostedMessage>{{WM_GRAPH_CHANGED, 3, kOutputGraphId}}));
}

}  // namespace
