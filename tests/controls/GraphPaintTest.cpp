// What the response graph paints: curves where the plot's conversions put
// them, the scale and grid, the handle labels, the bypass banner and the
// painters of the other modes; and pictures of the graph for people to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "controls/GraphColors.h"
#include "model/LookupTables.h"
#include "model/ValueConversions.h"
#include "platform/ui/DcConstants.h"
#include "platform/ui/SmoothPathCache.h"
#include "tests/controls/GraphFixture.h"

namespace {

// The byte order differs: ARGB holds red in bits 16 to 23, COLORREF in the lowest byte. 0xFF804000
// becomes RGB(128, 64, 0), and the alpha is dropped.
COLORREF ToColorRef(ARGB color)
{
    return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
int Distance(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// The summed response of a channel at grid index k, in dB.
double SummedResponse(const CKTVEQ& eq, int k)
{
    // The responses are in dB, so adding them corresponds to multiplying the filters' gains.
    double sum = 0;
    for (int i = 0; i < eq.GetSize(); ++i)
        sum += eq.GetFilter(i)->GetResponse()[k];
    return sum;
}

// Where the grid lines that start on the plot's left edge (rows) or top edge
// (columns) lie.
std::vector<int> GridLines(const CDrawingLog& log, bool rows)
{
    std::vector<int> places;
    for (const DrawRecord& record : log.Records()) {
        if (record.kind != DrawKind::Line)
            continue;
        const CPoint from = record.points[0];
        const CPoint to = record.points[1];
        // A line counts if it starts exactly on the margin and runs straight, which leaves out
        // other lines in the log. The places keep the order of drawing, so comparing lists also
        // checks that order.
        if (rows && from.x == kPlotLeft && to.y == from.y)
            places.push_back(from.y);
        if (!rows && from.y == kPlotTop && to.x == from.x)
            places.push_back(from.x);
    }
    return places;
}

std::vector<ARGB> CurveColours(const CDrawingLog& log)
{
    std::vector<ARGB> colours;
    for (const DrawRecord& record : log.Records())
        if (record.kind == DrawKind::SmoothLines)
            colours.push_back(record.flags);
    return colours;
}

class GraphPaint : public GraphTest {
public:
    // The row of the column's pixel nearest in colour to the curve's.
    int CurveRowAt(int column, COLORREF colour)
    {
        int best = -1;
        // The greatest possible distance, so any pixel that is not the exact opposite colour can
        // become the first candidate.
        int bestDistance = 3 * 255;
        // Leaves out the first and last row of the plot, where the frame lies.
        for (int y = kPlotTop + 1; y < kPlotTop + kPlotHeight - 1; ++y) {
            const int distance = Distance(PixelAt(graph, column, y), colour);
            if (distance < bestDistance) {
                best = y;
                bestDistance = distance;
            }
        }
        // The curve's edges blend with the background, so an exact match is not required. If
        // nothing comes within 60, the column holds no such curve and the result is -1.
        return bestDistance < 60 ? best : -1;
    }

    // Output 0 with a wide +10 dB band at 1 kHz; output 1, shown beside it,
    // with a -10 dB band at 5 kHz.
    void ShapeTwoCurves()
    {
        Band(17).SetGainIndex(300);
        Band(17).SetBandwidth(2.0);
        Band(24, 1).SetGainIndex(100);
        Band(24, 1).SetBandwidth(1.0);
        // Shows output 1 beside the selected output 0; without the flag its curve would not be
        // drawn.
        g_lineFlags[1] = 1;
    }

    // Creates the folder if needed. Only the saving is checked here, not what the picture shows.
    void SavePicture(const char* name)
    {
        const QString folder = QStringLiteral(DSP_ARTIFACT_DIR);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/" + name;
        EXPECT_TRUE(graph.Surface().save(path)) << path.toStdString();
    }
};

TEST_F(GraphPaint, EachCurveLiesInItsColourWhereTheConversionsPutItsGridPoints)
{
    ShapeTwoCurves();
    graph.Redraw(-1);
    struct Sample {
        int output;
        double freq;
    };
    // Grid frequencies off the grid columns, where the curves cross no grid row.
    const std::vector<Sample> samples = {
        {0, 545}, {0, 707}, {0, 1414}, {0, 1782}, {0, 2828}, {1, 3564}, {1, 6350}, {1, 7127},
    };
    for (const Sample& s : samples) {
        const int k = FreqToIndex(s.freq);
        // A response's entry k belongs to the frequency table's entry k + 1. The check also makes
        // sure the sample lies exactly on a grid point, where no interpolation blurs the expected
        // row.
        ASSERT_EQ(g_freqTable[k + 1], s.freq);
        const int column = kPlotLeft + FreqToX(s.freq, kPlotWidth);
        // The expected row comes from the model's sum and the shared conversions, independently of
        // what was painted.
        const int row = kPlotTop + GainToY(SummedResponse(Out(s.output).GetEQ(), k), kPlotHeight);
        ARGB colour = 0;
        Out(s.output).GetColorARGB(colour);
        const int found = CurveRowAt(column, ToColorRef(colour));
        // One row of tolerance allows for rounding and for the smoothed line's pixels.
        EXPECT_NEAR(found, row, 1) << "output " << s.output << " at " << s.freq << " Hz";
    }
}

TEST_F(GraphPaint, TheScaleAndGridOfA110PixelPlot)
{
    // The graph is created anew at this height, since the plot size follows from the size of the
    // control.
    Rebuild(kPlotWidth, 110);
    graph.Invalidate();
    PaintNow(graph);
    struct Text {
        const char* text;
        CPoint at;
    };
    const std::vector<Text> texts = {
        {"+20", {6, 5}},     {"+10", {6, 29}},    {"0dB", {6, 55}},    {"-10", {6, 81}},     {"-20", {6, 110}},
        {"20", {30, 120}},   {"100", {164, 120}}, {"1K", {366, 120}},  {"10K", {564, 120}},  {"20K", {620, 120}},
    };
    for (const Text& t : texts) {
        const DrawRecord* record = log.FindText(t.text);
        ASSERT_NE(record, nullptr) << t.text;
        EXPECT_EQ(record->rect.TopLeft(), t.at) << t.text;
        EXPECT_EQ(record->color, kGraphScaleText) << t.text;
    }
    // The eight rows are 110 / 8 = 13.75 pixels apart and each is truncated from the exact
    // multiple: 10 + 13.75 gives 23, 10 + 27.5 gives 37.
    EXPECT_EQ(GridLines(log, true), (std::vector<int>{23, 37, 51, 65, 78, 92, 106, 120}));
    // 30 Hz ... 10 kHz; 20 Hz is the frame's edge.
    const std::vector<int> columns = GridLines(log, false);
    // Eight lines from 30 to 100 Hz, nine up to 1 kHz and nine up to 10 kHz make 26. A decade is
    // 200 pixels wide, so 30 Hz lies at log10(1.5) * 200 = 35 and 10 kHz at 539, truncated.
    ASSERT_EQ(columns.size(), 26u);
    EXPECT_EQ(columns.front(), kPlotLeft + 35);
    EXPECT_EQ(columns[8], kPlotLeft + 200);  // 200 Hz
    EXPECT_EQ(columns.back(), kPlotLeft + 539);
}

TEST_F(GraphPaint, HandleLabelsNameBandsByPositionAndCrossoversByLetterAlignedByTheirPlace)
{
    Band(28).SetFreq(19000, 0);  // its handle now ends on the plot's right edge
    graph.Redraw(-1);
    struct Case {
        int index;
        const char* label;
        UINT align;
    };
    // The number is the index plus one, whatever the frequency: band 28 keeps "29" after its move
    // to 19 kHz. At the left edge the label is right-aligned, at the right edge left-aligned, and
    // between them centred.
    const std::vector<Case> cases = {
        {0, "1", DT_RIGHT},    // 20 Hz
        {17, "18", DT_CENTER}, // 1 kHz
        {28, "29", DT_LEFT},   // on the right edge
        {30, "31", DT_LEFT},   // 20 kHz
        {31, "H", DT_RIGHT},   // the high-pass at 20 Hz
        {32, "L", DT_LEFT},    // the low-pass at 20 kHz
    };
    for (const Case& c : cases) {
        const DrawRecord* record = log.FindText(c.label);
        ASSERT_NE(record, nullptr) << c.label;
        EXPECT_EQ(record->rect, Band(c.index).GetHandleRect(CFilter::HANDLE_MAIN)) << c.label;
        // The whole flag word is compared, so an additional format flag would fail as well.
        EXPECT_EQ(record->flags, DT_TOP | c.align) << c.label;
        EXPECT_EQ(record->color, kGraphLabel) << c.label;
    }
}

TEST_F(GraphPaint, AFullyBypassedOutputShowsTheBannerOverItsCurveInTheLanguageOfTheMoment)
{
    struct Case {
        int chinese;
        const char* text;
    };
    for (const Case& c : {Case{0, "All Bypass"}, Case{1, "直通"}}) {
        // Must come before the language is set, because the reset turns it back to 0.
        Reset();
        g_langChinese = c.chinese;
        Out(0).ForceBypassAll(1);
        graph.Redraw(-1);
        std::vector<float> haloWidths;
        std::vector<ARGB> colours;
        for (const DrawRecord& record : log.Records()) {
            if (record.kind != DrawKind::SmoothPath)
                continue;
            EXPECT_EQ(record.text, c.text);
            colours.push_back(record.flags);
            // The layers with a pen width are the outlines; the fill is recorded with none.
            if (record.penWidth > 0)
                haloWidths.push_back(record.penWidth);
        }
        // Seven outlines are drawn over each other, from the thinnest to the widest.
        EXPECT_EQ(haloWidths, (std::vector<float>{1, 2, 3, 4, 5, 6, 7})) << c.text;
        ASSERT_FALSE(colours.empty());
        // The alpha 0x20 lets the outlines add up to a soft halo, while the fill has alpha 0xFF
        // and covers them.
        EXPECT_EQ(colours.front(), 0x205E6874u);
        EXPECT_EQ(colours.back(), 0xFF9B9B9Bu);  // the fill comes last
    }
    // Continues from the last round, with everything bypassed. Changing a single band's gain is
    // enough to end that state, and the banner must vanish with the next drawing.
    Band(4).SetGainIndex(230);
    log.Clear();
    graph.Redraw(-1);
    for (const DrawRecord& record : log.Records())
        EXPECT_NE(record.kind, DrawKind::SmoothPath);
}

// Set up while hidden, as the main view sets its graph up: the first paint
// finds the banner's layers rendered.
TEST_F(GraphPaint, ABannerDueWhileTheGraphIsSetUpHiddenIsRenderedBeforeItIsShown)
{
    struct Case {
        int chinese;
        int plotWidth;
        int plotHeight;
    };
    // Plot sizes no other test uses, so that none of their banners is cached
    // yet; the last one moves the banner.
    for (const Case& c : {Case{0, 587, 171}, Case{1, 587, 171}, Case{0, 431, 122}}) {
        Reset();
        g_langChinese = c.chinese;
        Out(0).ForceBypassAll(1);
        // Hidden before the graph is rebuilt, and bypassed before that too, so the banner is
        // already due during the setup and no paint can have rendered it.
        parent.ShowWindow(SW_HIDE);
        Rebuild(c.plotWidth, c.plotHeight);
        // Waits for the renderings prepared in advance; otherwise the count taken next could still
        // be changing.
        FinishPreparedPaths();

        const int renderings = PaintRenderings();
        parent.ShowWindow(SW_SHOW);
        graph.Invalidate();
        PaintNow(graph);
        // An unchanged count means the paint rendered no layer itself.
        EXPECT_EQ(PaintRenderings(), renderings) << c.chinese << " " << c.plotWidth;
        const auto layers = std::count_if(log.Records().begin(), log.Records().end(),
                                          [](const DrawRecord& record) { return record.kind == DrawKind::SmoothPath; });
        // Seven outlines and the fill. The check rules out that the count stayed the same because
        // no banner was painted.
        EXPECT_EQ(layers, 8) << c.chinese << " " << c.plotWidth;
    }
}

TEST_F(GraphPaint, EachModesPainterHasItsRowsAndCurve)
{
    struct Case {
        const char* what;
        void (*select)(CFStatic&);
        double rowStep;
        std::vector<ARGB> curves;  // shown output 1 first, the channel's own last
    };
    // Output rows are an eighth of the plot apart, 25 pixels; those of the other modes a twelfth,
    // 16.67 pixels, but there are eight of them too. Without a mode just the curve of the shown
    // output 1 remains.
    const std::vector<Case> cases = {
        {"none", [](CFStatic& g) { g.SetMode(GRAPH_MODE_NONE); }, 200 / 12.0, {g_colorFR}},
        {"effect", [](CFStatic& g) { g.SelectEffect(); }, 200 / 12.0, {g_colorFR, g_colorEffect}},
        {"microphone", [](CFStatic& g) { g.SelectMic(0); }, 200 / 12.0, {g_colorFR, g_colorMic1}},
        {"music", [](CFStatic& g) { g.SelectMusic(0); }, 200 / 12.0, {g_colorFR, g_colorMusic1}},
        {"output", [](CFStatic& g) { g.SelectOutput(2); }, 200 / 8.0, {g_colorFR, g_colorSL}},
    };
    for (const Case& c : cases) {
        Reset();
        // Set after the reset, which clears the line flags, and before the selection, whose
        // drawing is what the log is read for.
        g_lineFlags[1] = 1;
        c.select(graph);
        std::vector<int> rows;
        for (int k = 1; k <= 8; ++k)
            rows.push_back(kPlotTop + static_cast<int>(c.rowStep * k));
        EXPECT_EQ(GridLines(log, true), rows) << c.what;
        EXPECT_EQ(CurveColours(log), c.curves) << c.what;
    }
}

TEST_F(GraphPaint, TheCompactOutputPainterLabelsOnlyTheFirstBandsAndSomeCrossovers)
{
    struct Case {
        int output;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // Output 0 gets labels on its first six bands, outputs 3 and 5 on three. Of these outputs, 5
    // is the one that names its crossovers.
    const std::vector<Case> cases = {
        {0, {"1", "6"}, {"7", "H", "L"}},
        {3, {"1", "3"}, {"4", "H", "L"}},
        {5, {"1", "3", "H", "L"}, {"4"}},
    };
    for (const Case& c : cases) {
        graph.SelectOutput(c.output);
        // Selecting the output has already drawn with the normal painter, whose labels would hide
        // what the compact one leaves out.
        log.Clear();
        graph.PaintOutputCompact();
        for (const char* label : c.shown)
            EXPECT_NE(log.FindText(label), nullptr) << c.output << " " << label;
        for (const char* label : c.hidden)
            EXPECT_EQ(log.FindText(label), nullptr) << c.output << " " << label;
    }
}

TEST_F(GraphPaint, OutsideTheDevicesLayoutModesTheOutputPlotStaysBlack)
{
    ShapeTwoCurves();
    // The curves are shaped first, so there would be something to see if the mode did not prevent
    // it.
    g_deviceMode = 0;
    graph.Invalidate();
    PaintNow(graph);
    EXPECT_TRUE(CurveColours(log).empty());
    // 1414 Hz is one of the places where the curve is found in the layout modes, so -1 here means
    // that it is really missing.
    EXPECT_EQ(CurveRowAt(kPlotLeft + FreqToX(1414, kPlotWidth), RGB(128, 64, 0)), -1);
    EXPECT_EQ(PixelAt(graph, kPlotLeft + 300, kPlotTop + 100), kGraphBlack);
    log.Clear();
    // An explicit redraw with a highlighted band must not get round the mode either: nothing at
    // all is logged.
    graph.Redraw(5);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(GraphPaint, PicturesOfTheGraphAreSavedForPeopleToLookAt)
{
    Out(0).SetGEQMode(0);
    ShapeTwoCurves();
    Band(2).SetGainIndex(260);
    Band(26).SetGainIndex(150);
    Band(26).SetBandwidth(0.5);
    Out(0).GetHPF()->SetFreq(45, 0);
    Out(0).GetLPF()->SetFreq(12000, 0);
    // Hovering makes the picture include the band's area, width handles and value text.
    Move(Centre(Band(17)));
    graph.Invalidate();
    PaintNow(graph);
    SavePicture("response-graph.png");

    // Returns to a flat, unhovered graph, so the second picture shows the banner without the
    // shaped curves.
    Reset();
    g_langChinese = 1;
    Out(0).ForceBypassAll(1);
    graph.Invalidate();
    PaintNow(graph);
    SavePicture("response-graph-bypassed.png");
}

}  // namespace
