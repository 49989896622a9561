// The graph's plot painters: frame, selected band area, grid, curves, handle
// labels, bandwidth handles and value text, each plot drawn off screen and
// copied to the window in one blit.

#include "controls/FStatic.h"

#include <algorithm>

#include "controls/GraphColors.h"
#include "controls/GraphViewFlags.h"
#include "controls/ScopedSelection.h"
#include "controls/memdc.h"
#include "model/KTV_Data.h"
#include "platform/ui/CPaintDC.h"

namespace {

constexpr int kEmptyFramePen = 10;
// Eight lines are drawn whatever the divisor is. With a plot 240 pixels high, divisor 8.0 spaces
// them 30 apart and the last falls on the bottom edge; divisor 12.0 spaces them 20 apart and the
// last lies at 160.
constexpr int kHorizontalRows = 8;
constexpr int kOutputBandsLabelledWide = 6;  // compact labels of outputs 0 and 1
constexpr int kOutputBandsLabelledNarrow = 3;

// Gives an empty text, not null, for other filter types: ElementLabel tests the first character,
// and a compact label of such a filter draws nothing.
const char* CrossoverLetter(const CFilter& filter)
{
    switch (filter.GetType()) {
    case FILTER_HPF: return "H";
    case FILTER_LPF: return "L";
    default: return "";
    }
}

// Bands by their 1-based position, crossovers by their letter.
CString ElementLabel(const CFilter& filter, int index)
{
    const char* letter = CrossoverLetter(filter);
    return *letter ? CString(letter) : CString::Formatted("%d", index + 1);
}

}  // namespace

void CFStatic::PaintEmpty()
{
    if (!CanPaint())
        return;
    CClientDC window(this);
    // Declared after the window's DC, so it is destroyed first, while that DC still exists. In the
    // same way the brush and pen precede their selections and outlive them, because GDI must not
    // delete an object that is still selected.
    CMemDC dc(&window, &m_plot);
    CBrush black(kGraphBlack);
    CPen frame(PS_SOLID, kEmptyFramePen, kGraphEmptyFrame);
    const ScopedSelection<CBrush> brush(dc, &black);
    const ScopedSelection<CPen> pen(dc, &frame);
    dc.Rectangle(&m_plot);
    DrawGrid(dc, 12.0);
    DrawShownOutputs(dc);
}

void CFStatic::PaintEffect()
{
    if (CanPaint() && m_effect)
        PaintPlot(*m_effect, {12.0, true, false, false});
}

void CFStatic::PaintMic()
{
    if (CanPaint() && m_mic)
        PaintPlot(*m_mic, {12.0, true, false, false});
}

void CFStatic::PaintMusic()
{
    if (CanPaint() && m_music)
        PaintPlot(*m_music, {12.0, true, false, false});
}

void CFStatic::PaintOutput()
{
    if (CanPaint() && m_output && PlotShownForDevice())
        PaintPlot(*m_output, {8.0, false, true, false});
}

void CFStatic::PaintOutputCompact()
{
    if (CanPaint() && m_output && PlotShownForDevice())
        PaintPlot(*m_output, {8.0, false, false, true});
}

// Paints from back to front: frame, selected area, grid, curves, labels, handles, value text. A
// style with smoothChain false casts the record to CKTV_OutData, so it may only be passed with an
// output record, as PaintOutput and PaintOutputCompact do.
void CFStatic::PaintPlot(CChannelRecord& record, const PlotStyle& style)
{
    // Comes before the visibility test, so that a hidden graph gets current curves too.
    RecalcShownCurves(record);
    CClientDC window(this);
    // Off screen the curves are only brought up to date, and the banner's
    // rendering is started: the paint that shows the graph draws it.
    CRect visible;
    // An empty clip region means that no pixel of the window can be seen, for instance because it
    // is hidden or wholly covered.
    if (window.GetClipBox(&visible) == NULLREGION) {
        if (!style.smoothChain)
            PrepareBypassText(record);
        // Input curves are drawn without a banner, so only output records have one to prepare.
        return;
    }
    CMemDC dc(&window, &m_plot);
    CBrush black(kGraphBlack);
    CPen frame(PS_SOLID, 1, kGraphFrame);
    const ScopedSelection<CBrush> brush(dc, &black);
    const ScopedSelection<CPen> pen(dc, &frame);
    dc.Rectangle(&m_plot);

    // Filled before the grid and the curves, which would otherwise disappear under the area.
    if (const CFilter* band = SelectedBand()) {
        CPen areaPen(PS_SOLID, 1, kGraphBandArea);
        CBrush areaBrush(kGraphBandArea);
        const ScopedSelection<CPen> withPen(dc, &areaPen);
        const ScopedSelection<CBrush> withBrush(dc, &areaBrush);
        dc.Polygon(band->GetRegion(), CFilter::kRegionPoints);
    }
    DrawGrid(dc, style.rowDivisor);
    DrawShownOutputs(dc);
    // The current channel last, over the curves shown beside it.
    if (style.smoothChain)
        DrawInputCurve(dc, record);
    else
        DrawOutputCurve(dc, static_cast<CKTV_OutData&>(record), true);
    DrawLabels(dc, style.compactLabels);
    DrawBandwidthHandles(dc, record, style.geqHidesWidth);
    DrawInfoText(dc);
}

// A page's highlight wins over the band under the mouse.
CFilter* CFStatic::SelectedBand() const
{
    // Index 0 is a valid highlight; only a negative value falls back to the hovered band. The
    // result can be null, which callers have to test.
    return m_highlight >= 0 ? Element(m_highlight) : m_hovered;
}

void CFStatic::DrawGrid(CDC& dc, double rowDivisor) const
{
    CPen grid(PS_SOLID, 1, kGraphGrid);
    const ScopedSelection<CPen> pen(dc, &grid);
    // Column 0 (20 Hz) is the frame's left edge.
    for (int k = 1; k < kGridColumns; ++k) {
        dc.MoveTo(m_columns[k], m_plot.top);
        dc.LineTo(m_columns[k], m_plot.bottom);
    }
    const int h = m_plot.Height();
    for (int k = 1; k <= kHorizontalRows; ++k) {
        // The product is truncated only after the multiplication, so rounding does not add up from
        // row to row: with height 250 and divisor 12, row 3 lies at 62, not at 3 * 20 = 60.
        const int y = m_plot.top + static_cast<int>(h / rowDivisor * k);
        dc.MoveTo(m_plot.left, y);
        dc.LineTo(m_plot.right, y);
    }
}

// Null for an output whose line is switched off, which the loops over the outputs skip. The index
// must lie in 0 ... kOutputCount - 1, as it is not checked here.
CKTV_OutData* CFStatic::ShownOutput(int index) const
{
    CKTV_OutData* output = m_outRoute->GetRecord(index);
    return g_lineFlags[index] ? output : nullptr;
}

void CFStatic::RecalcShownCurves(CChannelRecord& record)
{
    for (int i = 0; i < kOutputCount; ++i)
        if (CKTV_OutData* output = ShownOutput(i))
            output->RecalcCurve();
    // The painted record may be an input, or an output whose line is off, so the loop above does
    // not cover it.
    record.RecalcCurve();
}

// Passes false for the current channel, so an output shown for comparison gets no banner even when
// all its filters are bypassed. If the painted output is among them, PaintPlot draws it again on
// top.
void CFStatic::DrawShownOutputs(CDC& dc)
{
    for (int i = 0; i < kOutputCount; ++i)
        if (CKTV_OutData* output = ShownOutput(i))
            DrawOutputCurve(dc, *output, false);
}

void CFStatic::DrawLabels(CDC& dc, bool compact) const
{
    dc.SetTextColor(kGraphLabel);
    dc.SetBkColor(kGraphBlack);
    dc.SetBkMode(TRANSPARENT);
    const int labelled = !compact                 ? FilterCount()
                         : m_outputIndex <= 1     ? kOutputBandsLabelledWide
                                                  : kOutputBandsLabelledNarrow;
    // Counts down so that the lowest index is drawn last and stays on top where labels overlap,
    // the same band that ScanHandles picks there. The minimum keeps the index valid for a record
    // with fewer filters.
    for (int i = std::min(labelled, FilterCount()) - 1; i >= 0; --i) {
        const CFilter& filter = *Element(i);
        DrawLabel(dc, filter, ElementLabel(filter, i));
    }
    if (!compact)
        return;
    // Then only crossovers, at one more position (two for the last output).
    const int first = m_outputIndex == 5 ? 32 : 16;
    const int last = m_outputIndex == 5 ? 33 : 16;
    for (int position = first; position <= last; ++position) {
        // Positions count from 1 and elements from 0: position 16 is element 15, and the last
        // output's 32 and 33 are elements 31 and 32. A position without an element is skipped.
        if (const CFilter* filter = Element(position - 1))
            DrawLabel(dc, *filter, CrossoverLetter(*filter));
    }
}

void CFStatic::DrawLabel(CDC& dc, const CFilter& filter, const char* text) const
{
    CRect rect = filter.GetHandleRect(CFilter::HANDLE_MAIN);
    UINT align = DT_CENTER;
    // At the ends of the scale the text leans into the plot instead of being centred: to the left
    // from 20000 Hz up, to the right from 20 Hz down.
    if (rect.right == m_plot.right || filter.GetFreq() >= 20000)
        align = DT_LEFT;
    else if (filter.GetFreq() <= 20)
        align = DT_RIGHT;
    dc.DrawText(text, -1, &rect, DT_TOP | align);
}

void CFStatic::DrawBandwidthHandles(CDC& dc, const CChannelRecord& record, bool geqHidesWidth) const
{
    // Follows the band under the mouse, not a page's highlight, because only the hovered band can
    // be dragged. A band in GEQ mode loses its side handles only if the style asks for it.
    if (!m_hovered || m_hovered->GetType() != FILTER_PEQ || (geqHidesWidth && m_hovered->GetGEQMode()))
        return;
    CPen outline(PS_SOLID, 1, record.GetColor());
    CBrush inside(kGraphBandArea);
    const ScopedSelection<CPen> pen(dc, &outline);
    const ScopedSelection<CBrush> brush(dc, &inside);
    dc.Rectangle(&m_hovered->GetHandleRect(CFilter::HANDLE_LEFT));
    dc.Rectangle(&m_hovered->GetHandleRect(CFilter::HANDLE_RIGHT));
}

void CFStatic::DrawInfoText(CDC& dc) const
{
    // Unlike the bandwidth handles, the text belongs to the highlighted band if there is one.
    CFilter* band = SelectedBand();
    if (!band)
        return;
    dc.SetTextColor(kGraphLabel);
    dc.SetBkMode(TRANSPARENT);
    CRect rect = band->GetInfoRect();
    dc.DrawText(band->GetLabel(), &rect, DT_CENTER | DT_TOP);
}
