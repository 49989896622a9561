// The graph's binding, channel selection, layout and the paint entry points.

#include "controls/FStatic.h"

#include "controls/GraphViewFlags.h"
#include "controls/memdc.h"
#include "model/KTV_Data.h"
#include "model/ValueConversions.h"
#include "platform/ui/CPaintDC.h"

namespace {

constexpr int kPlotMarginRight = 10;
constexpr int kPlotMarginBottom = 20;
constexpr int kChannelIdsPerPage = 256;

// 20 ... 100 Hz by 10, 200 ... 1000 by 100, 2000 ... 10000 by 1000.
int GridFrequency(int k)
{
    static constexpr int kDecades[] = {10, 100, 1000};
    // k = 0 gives 2 * 10 = 20, k = 9 gives 2 * 100 = 200 and k = 26 gives 10 * 1000. k must stay
    // below 27, the number of grid columns, or the decade index runs past the table.
    return (k % 9 + 2) * kDecades[k / 9];
}

}  // namespace

BEGIN_MESSAGE_MAP(CFStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CFStatic::CFStatic()
{
    LoadDragCursor();
}

CFStatic::~CFStatic() = default;

void CFStatic::SetDataSource(CKTV_Data* record)
{
    // The graph keeps plain pointers into the record, so the record must outlive the binding. Null
    // unbinds it: CanPaint is then false and the selection methods do nothing.
    m_device = record;
    m_effect = record ? record->GetEffect() : nullptr;
    m_micRoute = record ? &record->GetMicRoute() : nullptr;
    m_musicRoute = record ? &record->GetMusicRoute() : nullptr;
    m_outRoute = record ? &record->GetOutRoute() : nullptr;
    // Nothing of a record bound before stays selected.
    m_mic = nullptr;
    m_music = nullptr;
    m_output = nullptr;
    // Without an equaliser FilterCount is 0 and Element gives null for every index.
    m_eq = nullptr;
    m_hovered = nullptr;
    InitLayout();
}

void CFStatic::InitLayout()
{
    if (!GetSafeHwnd())
        return;
    GetClientRect(&m_client);
    m_plot = m_client;
    m_plot.left += kPlotLeft;
    m_plot.top += kPlotTop;
    m_plot.right -= kPlotMarginRight;
    m_plot.bottom -= kPlotMarginBottom;
    // The plot's offset, not its left edge: the two agree at the client origin.
    for (int k = 0; k < kGridColumns; ++k)
        m_columns[k] = kPlotLeft + FreqToX(GridFrequency(k), m_plot.Width());
    if (m_device)
        m_device->SetGraphRect(m_plot);
    // Setting a timer that is already running under this id restarts it, so a repeated layout adds
    // no second one.
    SetTimer(TIMER_GRAPH_NOTIFY, kGraphNotifyMs);
}

void CFStatic::Select(CKTVEQ& eq, int page, int mode, int channel)
{
    m_eq = &eq;
    // The hovered filter may belong to the equaliser shown before.
    m_hovered = nullptr;
    m_page = page;
    m_mode = mode;
    // Output 2 on page 3 gets 3 * 256 + 2 = 770; ids stay distinct while channels are below 256.
    m_graphId = page * kChannelIdsPerPage + channel;
    Redraw(-1);
}

template <class Route, class Record>
bool CFStatic::SelectFrom(Route* route, Record*& current, int page, int mode, int i)
{
    Record* record = route ? route->GetRecord(i) : nullptr;
    if (!record)
        return false;
    // Set before Select, which repaints at once. When there is no such record, the old selection
    // stays untouched.
    current = record;
    Select(record->GetEQ(), page, mode, i);
    return true;
}

void CFStatic::SelectOutput(int i)
{
    // Checked first, so that m_outputIndex changes only together with the selection.
    if (!m_outRoute || !m_outRoute->GetRecord(i))
        return;
    m_outputIndex = i;  // before the selection's redraw
    SelectFrom(m_outRoute, m_output, GRAPH_PAGE_OUTPUT, GRAPH_MODE_OUTPUT, i);
}

void CFStatic::SelectEffect()
{
    if (m_effect)
        Select(m_effect->GetEQ(), GRAPH_PAGE_EFFECT, GRAPH_MODE_EFFECT, 0);
}

void CFStatic::SelectMic(int i)
{
    SelectFrom(m_micRoute, m_mic, GRAPH_PAGE_MIC, GRAPH_MODE_MIC, i);
}

void CFStatic::SelectMusic(int i)
{
    SelectFrom(m_musicRoute, m_music, GRAPH_PAGE_MUSIC, GRAPH_MODE_MUSIC, i);
}

void CFStatic::SetMode(int mode)
{
    // Only the mode changes; the equaliser, page and graph id remain those of the last selection.
    m_mode = mode;
    Redraw(-1);
}

CChannelRecord* CFStatic::ShownRecord() const
{
    switch (m_mode) {
    case GRAPH_MODE_EFFECT: return m_effect;
    case GRAPH_MODE_MIC: return m_mic;
    case GRAPH_MODE_MUSIC: return m_music;
    case GRAPH_MODE_OUTPUT: return m_output;
    default: return nullptr;
    }
}

int CFStatic::FilterCount() const
{
    return m_eq ? m_eq->GetSize() : 0;
}

CFilter* CFStatic::Element(int index) const
{
    // The -1 that stands for no band also ends here as null.
    return index >= 0 && index < FilterCount() ? m_eq->GetFilter(index) : nullptr;
}

bool CFStatic::CanPaint() const
{
    return GetSafeHwnd() && m_outRoute;
}

bool CFStatic::PlotShownForDevice() const
{
    return g_deviceMode == 1 || g_deviceMode == 2;
}

bool CFStatic::InEditingMode() const
{
    // Relies on the four editing modes being consecutive numbers.
    return m_mode >= GRAPH_MODE_EFFECT && m_mode <= GRAPH_MODE_OUTPUT;
}

bool CFStatic::EditsAllowed() const
{
    return InEditingMode() && PlotShownForDevice();
}

void CFStatic::Redraw(int band)
{
    // Remembered so that OnPaint can repeat the plot with the same band highlighted.
    m_highlight = band;
    switch (m_mode) {
    case GRAPH_MODE_EFFECT: PaintEffect(); break;
    case GRAPH_MODE_MIC: PaintMic(); break;
    case GRAPH_MODE_MUSIC: PaintMusic(); break;
    case GRAPH_MODE_OUTPUT: PaintOutput(); break;
    default: PaintEmpty(); break;
    }
}

void CFStatic::OnPaint()
{
    CPaintDC dc(this);
    {
        // The inner block makes the memory DC copy the scale to the window before Redraw paints
        // the plot; a later copy would cover the plot.
        CMemDC memDC(&dc, &m_client);
        DrawScale(&memDC);
    }
    Redraw(m_highlight);
}

BOOL CFStatic::OnEraseBkgnd(CDC*)
{
    return TRUE;  // the scale covers the whole client area
}
