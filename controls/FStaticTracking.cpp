// Which handle is under the mouse and which drag a mouse move continues. The
// arithmetic of each drag step belongs to the filter; a step that changed it
// redraws the graph and leaves the change for the next notification tick.

#include "controls/FStatic.h"
#include "controls/GraphViewFlags.h"
#include "model/KTV_OutData.h"

namespace {

// The band the effect, microphone and music records report for their crossovers.
constexpr int kInputHighPassReport = 9;
constexpr int kInputLowPassReport = 10;

// Compact hit scans: bands 0 ... 5 of outputs 0 and 1, 0 ... 2 of the others, 0 ... 6 of the music input.
constexpr int kWideOutputScan = 6;
constexpr int kNarrowOutputScan = 3;
constexpr int kMusicScan = 7;

bool IsCrossover(const CFilter& filter)
{
    return filter.GetType() == FILTER_HPF || filter.GetType() == FILTER_LPF;
}

bool Inside(const CFilter& filter, CFilter::Handle handle, CPoint point)
{
    return filter.GetHandleRect(handle).PtInRect(point) != 0;
}

// Over one handle of a band: that handle alone counts as hovered.
void HoverOnly(CFilter& band, CFilter::Handle handle)
{
    for (CFilter::Handle other : {CFilter::HANDLE_MAIN, CFilter::HANDLE_LEFT, CFilter::HANDLE_RIGHT})
        band.SetHover(other, other == handle);
}

}  // namespace

void CFStatic::ApplyStep(int result)
{
    m_lastStep = result;
    if (result) {
        m_dirty = 1;
        Redraw(-1);
    }
}

// Off its handle the drag still moves the filter, and the graph is redrawn
// whether or not the step changed anything: once, since a second paint of a
// changed step would draw the same picture again.
void CFStatic::ApplyOffHandleStep(int result)
{
    m_lastStep = result;
    if (result)
        m_dirty = 1;
    Redraw(-1);
}

int CFStatic::DragStep(CFilter& band, CFilter::Handle handle, CPoint point)
{
    return handle == CFilter::HANDLE_MAIN ? band.DragEqHandle(point) : band.DragBandwidth(point);
}

void CFStatic::TrackHandles(CPoint point)
{
    if (m_hovered && IsCrossover(*m_hovered)) {
        TrackCrossover(*m_hovered, point);
        return;
    }
    if (m_hovered && TrackBand(*m_hovered, point, true))
        return;
    ScanHandles(point, 0, FilterCount() - 1);
}

// True when the move was about this band's handles.
bool CFStatic::TrackBand(CFilter& band, CPoint point, bool geqTest)
{
    if (Inside(band, CFilter::HANDLE_MAIN, point)) {
        HoverOnly(band, CFilter::HANDLE_MAIN);
        if (band.IsDragging(CFilter::HANDLE_MAIN))
            ApplyStep(band.DragEqHandle(point));
        m_overHandle = 1;
        return true;
    }
    if (band.IsDragging(CFilter::HANDLE_MAIN)) {
        // The band keeps following; the cursor shows the arrow until the
        // pointer is back on the handle.
        ApplyOffHandleStep(band.DragEqHandle(point));
        m_overHandle = 0;
        return true;
    }
    if (geqTest && band.GetGEQMode())
        return false;
    for (CFilter::Handle side : {CFilter::HANDLE_LEFT, CFilter::HANDLE_RIGHT}) {
        const CFilter::Handle across = side == CFilter::HANDLE_LEFT ? CFilter::HANDLE_RIGHT : CFilter::HANDLE_LEFT;
        const bool inside = Inside(band, side, point);
        if (!inside && band.IsDragging(side)) {
            ApplyStep(band.DragBandwidth(point));
            m_overHandle = 0;
            return true;
        }
        if (inside) {
            HoverOnly(band, side);
            band.SetDragging(across, 0);
            if (band.IsDragging(side))
                ApplyStep(band.DragBandwidth(point));
            m_overHandle = 1;
            return true;
        }
    }
    return false;
}

void CFStatic::TrackCrossover(CFilter& crossover, CPoint point)
{
    const bool dragging = crossover.IsDragging(CFilter::HANDLE_MAIN) != 0;
    const CFilter* other = OppositeCrossover(crossover);
    const int otherFreq = other ? other->GetFreq() : crossover.GetFreq();
    if (Inside(crossover, CFilter::HANDLE_MAIN, point)) {
        if (dragging)
            ApplyStep(crossover.DragXoverHandle(point, otherFreq));
        m_overHandle = 1;
        return;
    }
    if (!dragging) {
        m_hovered = nullptr;
        m_overHandle = 0;
        return;
    }
    // Unlike a band drag, the cursor keeps the drag shape off the handle.
    ApplyOffHandleStep(crossover.DragXoverHandle(point, otherFreq));
    m_overHandle = 1;
}

CFilter* CFStatic::OppositeCrossover(const CFilter& crossover) const
{
    const CChannelRecord* record = ShownRecord();
    if (!record)
        return nullptr;
    return crossover.GetType() == FILTER_HPF ? record->GetLPF() : record->GetHPF();
}

int CFStatic::CrossoverReport(const CFilter& crossover) const
{
    const bool highPass = crossover.GetType() == FILTER_HPF;
    if (m_mode == GRAPH_MODE_OUTPUT && m_output)
        return highPass ? m_output->GetHPFIndex() : m_output->GetLPFIndex();
    return highPass ? kInputHighPassReport : kInputLowPassReport;
}

void CFStatic::Hover(CFilter& filter, int index)
{
    m_hovered = &filter;
    filter.SetHover(CFilter::HANDLE_MAIN, 1);
    m_report = index;
    m_overHandle = 1;
    Redraw(-1);
}

// The lowest index wins where handles overlap. Without a hit the band hovered
// before stays selected for display.
bool CFStatic::ScanHandles(CPoint point, int first, int last)
{
    for (int i = first; i <= last && i < FilterCount(); ++i) {
        CFilter& filter = *Element(i);
        if (Inside(filter, CFilter::HANDLE_MAIN, point)) {
            Hover(filter, i);
            return true;
        }
    }
    m_overHandle = 0;
    return false;
}

void CFStatic::FindCrossover(CPoint point, bool withLowPass)
{
    CChannelRecord* record = ShownRecord();
    CFilter* candidates[] = {record ? record->GetHPF() : nullptr,
                             record && withLowPass ? record->GetLPF() : nullptr};
    for (CFilter* crossover : candidates) {
        if (crossover && Inside(*crossover, CFilter::HANDLE_MAIN, point)) {
            Hover(*crossover, CrossoverReport(*crossover));
            return;
        }
    }
    m_hovered = nullptr;
    m_overHandle = 0;
}

// Each handle tested outside-while-dragging first, then inside; leaving a
// handle clears its hover flag.
void CFStatic::TrackHandlesSimple(CPoint point)
{
    if (m_hovered && TrackBandSimple(*m_hovered, point))
        return;
    ScanHandles(point, 0, FilterCount() - 1);
}

bool CFStatic::TrackBandSimple(CFilter& band, CPoint point)
{
    for (CFilter::Handle handle : {CFilter::HANDLE_MAIN, CFilter::HANDLE_LEFT, CFilter::HANDLE_RIGHT}) {
        const bool inside = Inside(band, handle, point);
        if (!inside && band.IsDragging(handle)) {
            const int result = DragStep(band, handle, point);
            if (handle == CFilter::HANDLE_MAIN)
                ApplyOffHandleStep(result);
            else
                ApplyStep(result);
            m_overHandle = 0;
            return true;
        }
        if (inside) {
            band.SetHover(handle, 1);
            if (handle == CFilter::HANDLE_RIGHT)
                band.SetHover(CFilter::HANDLE_LEFT, 0);
            if (band.IsDragging(handle))
                ApplyStep(DragStep(band, handle, point));
            m_overHandle = 1;
            return true;
        }
        band.SetHover(handle, 0);
    }
    return false;
}

void CFStatic::TrackHandlesByChannel(CPoint point)
{
    const bool crossoversTracked = m_mode != GRAPH_MODE_MUSIC || g_deviceMode == 1;
    if (m_hovered && IsCrossover(*m_hovered) && crossoversTracked) {
        TrackCrossover(*m_hovered, point);
        return;
    }
    if (m_hovered && TrackBand(*m_hovered, point, false))
        return;
    switch (m_mode) {
    case GRAPH_MODE_OUTPUT: {
        const int bands = m_outputIndex <= 1 ? kWideOutputScan : kNarrowOutputScan;
        if (!ScanHandles(point, 0, bands - 1))
            FindCrossover(point, m_outputIndex == 5);
        break;
    }
    case GRAPH_MODE_MUSIC: ScanHandles(point, 0, kMusicScan - 1); break;
    default: ScanHandles(point, 0, FilterCount() - 1); break;
    }
}
