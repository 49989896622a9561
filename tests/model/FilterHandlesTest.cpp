/*
 * Checks where the handles and info texts of a filter lie on the plot, and how dragging a handle
 * changes the filter. Place() gives the filter its plot; a drag of the main handle then starts
 * with BeginDrag() at its centre and goes on with DragEqHandle() for a band or DragXoverHandle()
 * for a crossover. Columns stand for frequencies and rows for gain, and mouse points are plot
 * positions plus the plot's offset. Edits by dragging are also reported to a slider, if one has
 * been set.
 */
#include "FilterTestSupport.h"

// A plot of 600 by 200 pixels at the graph's offset (35, 10).
class FilterHandles : public FilterTest {
protected:
    // With 200 rows for 40 dB, one dB is five rows and 0 dB is row 100, window row 110. Known
    // columns are 0 for 20 Hz, 339 for 1000, 400 for 2000 and 600 for 20000.
    const CRect plot{35, 10, 635, 210};

    void Place(CFilter& f) { f.SetGraphSize(plot); }
    // Grabs the main handle at its centre and moves it to a plot position.
    static int DragMainTo(CFilter& f, int x, int y)
    {
        f.BeginDrag(f.GetHandleRect(CFilter::HANDLE_MAIN).CenterPoint());
        return f.DragEqHandle(CPoint(x + 35, y + 10));
    }
};

TEST_F(FilterHandles, BandHandlePlacement)
{
    const struct {
        int freq, gainIndex, item;
        // The handle is 16 pixels square: column 339 + 35 is 374, less 8 is 366, and row 70 + 10
        // is 80, less 8 is 72.
        CRect main;
    } cases[] = {
        {1000, 260, 0, {366, 72, 382, 88}},   // column 339, row of +6 dB 70
        {20, 200, 3, {27, 102, 43, 118}},     // left edge may stick out 8 pixels
        {20, 200, 9, {35, 102, 51, 118}},     // later bands stay inside
        {20000, 200, 30, {619, 102, 635, 118}},
        {1000, 400, 0, {366, 10, 382, 26}},   // +20 dB: top row 0
        {1000, 0, 0, {366, 194, 382, 210}},   // -20 dB: kept inside the bottom
    };
    for (const auto& c : cases) {
        CFilter f;
        f.SetItem(c.item);
        Place(f);
        MakeBand(f, c.freq, c.gainIndex);
        EXPECT_EQ(f.GetHandleRect(CFilter::HANDLE_MAIN), c.main) << c.freq << " " << c.gainIndex;
    }
}

TEST_F(FilterHandles, BypassedBandSitsOnTheZeroRow)
{
    CFilter f;
    Place(f);
    MakeBand(f, 1000, 300);
    f.ForceBypass(1);
    EXPECT_EQ(f.GetHandleRect(CFilter::HANDLE_MAIN).top, 102);
}

TEST_F(FilterHandles, InfoRectangleStaysInsideThePlot)
{
    CFilter f;
    Place(f);
    MakeBand(f, 1000, 260);
    // The text starts 9 pixels below the handle, 88 + 9 = 97; when it goes above, it ends 9 pixels
    // before it, 194 - 9 = 185.
    EXPECT_EQ(f.GetInfoRect(), CRect(366, 97, 592, 113));
    MakeBand(f, 10000, 260);  // column 539: the text would pass the right edge
    EXPECT_EQ(f.GetInfoRect(), CRect(435, 97, 635, 113));
    MakeBand(f, 1000, 0);  // at the bottom the text goes above
    EXPECT_EQ(f.GetInfoRect(), CRect(366, 169, 592, 185));
    f.SetShelfMode(1);
    EXPECT_EQ(f.GetInfoRect(), CRect(366, 169, 472, 185));
}

TEST_F(FilterHandles, BandwidthHandlesSitOneBandwidthOut)
{
    CFilter f;
    Place(f);
    MakeBand(f, 1000, 260, 95);  // 1 octave
    // Centre (374, 80), pushed 10 down for a gain of 0 dB or more.
    EXPECT_EQ(f.GetHandleRect(CFilter::HANDLE_RIGHT), CRect(441, 86, 449, 94));  // 2000 Hz: 400 + 45
    // The 45 and 25 are the offset 35 with 10 more outward, away from the main handle, on either
    // side.
    EXPECT_EQ(f.GetHandleRect(CFilter::HANDLE_LEFT), CRect(300, 86, 308, 94));   // 500 Hz: 279 + 25
    f.SetGainIndex(140);
    // A cut pushes the small handle 10 up instead, and half its height of 8 makes 14.
    EXPECT_EQ(f.GetHandleRect(CFilter::HANDLE_LEFT).top, f.GetHandleRect(CFilter::HANDLE_MAIN).CenterPoint().y - 14);
}

TEST_F(FilterHandles, CrossoverHandlePlacement)
{
    const struct {
        int type, freq;
        // A crossover handle may stick out on either side, 635 + 8 = 643, but its text is held at
        // the right edge, 635 - 66 = 569. 10 Hz is drawn in column 0, as 20 Hz is.
        CRect main, info;
    } cases[] = {
        {FILTER_HPF, 20, {27, 185, 43, 201}, {27, 200, 93, 226}},
        {FILTER_HPF, 1000, {366, 185, 382, 201}, {366, 200, 432, 226}},
        {FILTER_LPF, 20000, {627, 195, 643, 211}, {569, 180, 635, 231}},
        {FILTER_LPF, 10, {27, 195, 43, 211}, {27, 180, 93, 231}},
    };
    for (const auto& c : cases) {
        CFilter f;
        MakeCrossover(f, c.type, c.freq);
        Place(f);
        EXPECT_EQ(f.GetHandleRect(CFilter::HANDLE_MAIN), c.main) << c.type << " " << c.freq;
        EXPECT_EQ(f.GetInfoRect(), c.info) << c.type << " " << c.freq;
    }
}

TEST_F(FilterHandles, DraggingABandSetsFrequencyAndGain)
{
    g_deviceOnline = 1;
    RecordingSlider slider;
    CFilter f;
    Place(f);
    MakeBand(f, 1000, 200);
    f.SetNotifyWnd(&slider);
    // Row 50 is 50 rows above zero, 10 dB, and the drag adds half a dB away from zero: 10.5 dB is
    // index 200 + 105 = 305. Going down from 1000 to 200 Hz needs no ramp, so the send frequency
    // follows at once.
    EXPECT_EQ(DragMainTo(f, 200, 50), 1);  // 200 Hz, row of +10 dB
    EXPECT_EQ(f.GetFreq(), 200);
    EXPECT_EQ(f.GetSendFreq(), 200);
    EXPECT_EQ(f.GetGainText(), CString("10.5dB"));
    EXPECT_EQ(f.IsDirty(), 1);
    EXPECT_EQ(slider.values, std::vector<int>{305});
    EXPECT_TRUE(slider.tableValues.empty());

    EXPECT_EQ(DragMainTo(f, 200, 100), 1);  // the 0 dB row
    // The zero row itself counts as a cut of half a dB, so the band does not become bypassed.
    EXPECT_EQ(f.GetGainText(), CString("-0.5dB"));
    EXPECT_FALSE(f.IsBypassed());
    EXPECT_EQ(DragMainTo(f, 200, 100), 0);
    EXPECT_EQ(DragMainTo(f, 200, -40), 1) << "the top row always counts";
    EXPECT_EQ(f.GetGainText(), CString("20.0dB"));
}

TEST_F(FilterHandles, DraggingAGraphicBandChangesOnlyItsGain)
{
    CFilter f;
    Place(f);
    MakeBand(f, 1000, 200);
    f.SetGEQMode(1);
    EXPECT_EQ(DragMainTo(f, 100, 150), 1);
    EXPECT_EQ(f.GetFreq(), 1000);
    EXPECT_EQ(f.GetGainText(), CString("-10.5dB"));
}

TEST_F(FilterHandles, DraggedShelvesKeepTheirSideOf2000Hz)
{
    CFilter low, high;
    for (CFilter* f : {&low, &high}) {
        Place(*f);
        MakeBand(*f, 1000, 260);
    }
    low.SetShelfMode(1);
    high.SetShelfMode(3);
    // Column 400 is 2000 Hz, so each target lies beyond the shelf's limit and the frequency stops
    // there.
    DragMainTo(low, 500, 50);
    DragMainTo(high, 100, 50);
    EXPECT_EQ(low.GetFreq(), 2000);
    EXPECT_EQ(high.GetFreq(), 2000);
}

TEST_F(FilterHandles, DraggingBandwidthHandles)
{
    const struct {
        CFilter::Handle handle;
        int mouseX;
        const char* bandwidth;
    } cases[] = {
        {CFilter::HANDLE_RIGHT, 400 + 35, "1.00Oct"},  // 2000 Hz
        {CFilter::HANDLE_RIGHT, 339 + 35, "0.05Oct"},  // onto the centre
        {CFilter::HANDLE_RIGHT, 0 + 35, "0.05Oct"},
        {CFilter::HANDLE_LEFT, 200 + 35, "2.32Oct"},   // 200 Hz
        {CFilter::HANDLE_LEFT, -100 + 35, "3.00Oct"},  // 20 Hz
    };
    for (const auto& c : cases) {
        CFilter f;
        Place(f);
        MakeBand(f, 1000, 260, 40);
        f.SetDragging(c.handle, 1);
        // Starting and dragging at the same point still changes the bandwidth, since it comes from
        // the mouse position and not from the distance moved. It is the octaves from the centre,
        // log2(1000 / 200) = 2.32, held between 0.05 and 3.00; 20 Hz would be 5.64.
        f.BeginBandwidthDrag(CPoint(c.mouseX, 0));
        EXPECT_EQ(f.DragBandwidth(CPoint(c.mouseX, 0)), 1);
        EXPECT_EQ(f.GetBandwidthText(), CString(c.bandwidth)) << c.handle << " " << c.mouseX;
    }
    CFilter idle;
    MakeBand(idle, 1000, 260, 40);
    // Without a handle marked as dragged, the call still returns 1 but leaves the index alone.
    EXPECT_EQ(idle.DragBandwidth(CPoint(400, 0)), 1);
    EXPECT_EQ(idle.GetBandwidthIndex(), 40);
}

TEST_F(FilterHandles, CrossoverDragsFollowTheChannelRules)
{
    const struct {
        int kind, type, freq, opposite, column;
        // The result is 1 when the frequency changed and 0 when it ends where it began.
        int result, freqAfter;
    } cases[] = {
        {8, FILTER_HPF, 100, 1000, 500, 1, 1000},     // not past the low-pass
        {8, FILTER_HPF, 100, 1000, 200, 1, 200},
        {0, FILTER_HPF, 100, 1000, -10, 1, 20},       // off at the left edge
        {8, FILTER_HPF, 100, 1000, -10, 1, 20},
        {9, FILTER_HPF, 100, 1000, 600, 1, 20000},    // passes only at the right edge
        {9, FILTER_HPF, 100, 1000, 500, 1, 1000},
        {6, FILTER_HPF, 100, 20000, 500, 1, 1000},    // the effect's high-pass ends at 1000
        {6, FILTER_LPF, 20000, 20, 435, 1, 5000},     // the effect's low-pass starts at 5000
        {6, FILTER_LPF, 20000, 20, 520, 1, 7962},
        {0, FILTER_LPF, 20000, 1000, 200, 1, 1000},   // not below the high-pass
        {7, FILTER_LPF, 5000, 1000, 700, 1, 20000},   // beyond the right edge
        {7, FILTER_LPF, 20000, 1000, 700, 0, 20000},
        {0, FILTER_HPF, 200, 1000, 200, 0, 200},      // no change
        {8, FILTER_HPF, 100, 0, 500, 1, 20},          // a wild opposite frequency stays in range
    };
    for (const auto& c : cases) {
        CFilter f;
        MakeCrossover(f, c.type, c.freq, c.kind);
        Place(f);
        f.BeginDrag(f.GetHandleRect(CFilter::HANDLE_MAIN).CenterPoint());
        EXPECT_EQ(f.DragXoverHandle(CPoint(c.column + 35, 150), c.opposite), c.result) << c.kind << " " << c.column;
        EXPECT_EQ(f.GetFreq(), c.freqAfter) << c.kind << " " << c.type << " " << c.column;
    }
}

TEST_F(FilterHandles, CrossoverEditsMoveTheirFader)
{
    g_deviceOnline = 1;
    RecordingSlider slider;
    CFilter f;
    MakeCrossover(f, FILTER_HPF, 100, 0);
    Place(f);
    f.SetNotifyWnd(&slider);
    f.BeginDrag(f.GetHandleRect(CFilter::HANDLE_MAIN).CenterPoint());
    // Window column -5 is 40 left of the plot, so the high-pass goes to 20 Hz, where it is off and
    // its curve flat.
    f.DragXoverHandle(CPoint(-5, 150), 20000);
    EXPECT_EQ(slider.tableValues, std::vector<int>{20});
    EXPECT_TRUE(IsFlat(f));
    EXPECT_EQ(f.IsDirty(), 1);
    f.SetFreq(300, 0);
    EXPECT_EQ(slider.tableValues.size(), 1u) << "only edits by the user";
}

TEST_F(FilterHandles, HandlesOnlyMoveTheirOwnKind)
{
    CFilter band, xover;
    Place(band);
    MakeBand(band, 1000, 260);
    MakeCrossover(xover, FILTER_HPF, 100);
    Place(xover);
    EXPECT_EQ(band.DragXoverHandle(CPoint(300, 100), 20000), 0);
    EXPECT_EQ(xover.DragEqHandle(CPoint(300, 100)), 0);
    EXPECT_EQ(band.GetFreq(), 1000);
    EXPECT_EQ(xover.GetFreq(), 100);
}
