#pragma once
// The frequency-response graph: 20 Hz ... 20 kHz across and +20 ... -20 dB
// down, with the summed curve of the current channel (and of the outputs the
// user chose to show), the area, handles and value text of the band under the
// mouse, and the handles that edit bands and crossovers by dragging. Changes
// go straight into the dragged filter; the notify window learns of them by a
// posted WM_GRAPH_CHANGED, at most once per timer tick. It is a static with
// SS_NOTIFY, so that it gets the mouse.

#include "model/Filter.h"
#include "platform/ui/Static.h"

class CChannelRecord;
class CDC;
class CEffect_Data;
class CKTVEQ;
class CKTV_Data;
class CKTV_MicRoute;
class CKTV_MusicRoute;
class CKTV_OutData;
class CKTV_OutRoute;
class CMIC_InData;
class CMusic_InData;
namespace Gdiplus {
class Graphics;
}

// wParam = the band (outputs: 31 the high-pass, 32 the low-pass), lParam = the graph id.
constexpr UINT WM_GRAPH_CHANGED = WM_USER + 100;

constexpr UINT_PTR TIMER_GRAPH_NOTIFY = 3;
constexpr UINT kGraphNotifyMs = 50;

// Modes: which record the graph shows.
constexpr int GRAPH_MODE_NONE = 0;
constexpr int GRAPH_MODE_EFFECT = 1;
constexpr int GRAPH_MODE_MIC = 2;
constexpr int GRAPH_MODE_MUSIC = 3;
constexpr int GRAPH_MODE_OUTPUT = 4;

// Pages: the graph id is page * 256 + channel.
constexpr int GRAPH_PAGE_EFFECT = 0;
constexpr int GRAPH_PAGE_MIC = 1;
constexpr int GRAPH_PAGE_MUSIC = 2;
constexpr int GRAPH_PAGE_OUTPUT = 3;

class CFStatic : public CStatic {
public:
    static constexpr int kGridColumns = 27;

    CFStatic();
    ~CFStatic() override;

    void SetNotifyWnd(CWnd* window) { m_notify = window; }
    // Binds the whole-device record and lays the graph out; the window must exist.
    void SetDataSource(CKTV_Data* record);
    // The plot rectangle from the client rectangle, handed to every record;
    // starts the notification timer.
    void InitLayout();

    // Channel selection; an index outside its list changes nothing.
    void SelectOutput(int i);
    void SelectEffect();
    void SelectMic(int i);
    void SelectMusic(int i);
    void SetMode(int mode);
    int GetMode() const { return m_mode; }
    // band: the band to highlight, -1 for none. Paints the plot of the mode.
    void Redraw(int band);

    // The plot painters of the modes, and one more output painter that labels
    // fewer handles.
    void PaintEmpty();
    void PaintEffect();
    void PaintMic();
    void PaintMusic();
    void PaintOutput();
    void PaintOutputCompact();
    // The scale texts over the whole client area.
    void DrawScale(CDC* pDC);

    // Hover and drag tracking of a mouse move; the last two are variants
    // with other hit rules.
    void TrackHandles(CPoint point);
    void TrackHandlesSimple(CPoint point);
    void TrackHandlesByChannel(CPoint point);
    void StopNotifyTimer() { KillTimer(TIMER_GRAPH_NOTIFY); }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // How the plot painters differ.
    struct PlotStyle {
        double rowDivisor;   // the horizontal rows fall at h / divisor * k
        bool smoothChain;    // Bezier segments (inputs) instead of a polyline (outputs)
        bool geqHidesWidth;  // a band in GEQ mode shows no bandwidth handles
        bool compactLabels;
    };

    void LoadDragCursor();
    void Select(CKTVEQ& eq, int page, int mode, int channel);
    // Record i of the list becomes current; false outside the list.
    template <class Route, class Record>
    bool SelectFrom(Route* route, Record*& current, int page, int mode, int i);
    // The record of the mode; null in GRAPH_MODE_NONE or before binding.
    CChannelRecord* ShownRecord() const;
    int FilterCount() const;
    CFilter* Element(int index) const;
    bool CanPaint() const;
    bool PlotShownForDevice() const;
    bool InEditingMode() const;
    // Hover tracking runs only in an editing mode while the device mode shows the plot.
    bool EditsAllowed() const;

    // Painting (FStaticPlot.cpp, FStaticCurves.cpp).
    void PaintPlot(CChannelRecord& record, const PlotStyle& style);
    CFilter* SelectedBand() const;
    void DrawGrid(CDC& dc, double rowDivisor) const;
    // The outputs whose curves show beside the current one: null for one not shown.
    CKTV_OutData* ShownOutput(int index) const;
    void RecalcShownCurves(CChannelRecord& record);
    void DrawShownOutputs(CDC& dc);
    void DrawLabels(CDC& dc, bool compact) const;
    void DrawLabel(CDC& dc, const CFilter& filter, const char* text) const;
    void DrawBandwidthHandles(CDC& dc, const CChannelRecord& record, bool geqHidesWidth) const;
    void DrawInfoText(CDC& dc) const;
    void DrawOutputCurve(CDC& dc, CKTV_OutData& output, bool current) const;
    void DrawInputCurve(CDC& dc, const CChannelRecord& record) const;
    void DrawSmoothCurve(CDC& dc, const CChannelRecord& record, bool bezier, bool banner) const;
    void DrawBypassText(Gdiplus::Graphics& graphics) const;
    // output: the current output, whose banner a later paint shows while all its filters are bypassed.
    void PrepareBypassText(CChannelRecord& output) const;

    // Editing (FStaticTracking.cpp, FStaticInput.cpp).
    void ApplyStep(int result);
    void ApplyOffHandleStep(int result);
    bool TrackBand(CFilter& band, CPoint point, bool geqTest);
    bool TrackBandSimple(CFilter& band, CPoint point);
    void TrackCrossover(CFilter& crossover, CPoint point);
    bool ScanHandles(CPoint point, int first, int last);
    void FindCrossover(CPoint point, bool withLowPass);
    void Hover(CFilter& filter, int index);
    int CrossoverReport(const CFilter& crossover) const;
    CFilter* OppositeCrossover(const CFilter& crossover) const;
    int DragStep(CFilter& band, CFilter::Handle handle, CPoint point);
    void BeginHandleDrag(CPoint point);
    void EndHandleDrag();
    void EndLostDrag();

    CWnd* m_notify = nullptr;
    CKTV_Data* m_device = nullptr;
    CEffect_Data* m_effect = nullptr;
    CKTV_MicRoute* m_micRoute = nullptr;
    CMIC_InData* m_mic = nullptr;
    CKTV_MusicRoute* m_musicRoute = nullptr;
    CMusic_InData* m_music = nullptr;
    CKTV_OutRoute* m_outRoute = nullptr;
    CKTV_OutData* m_output = nullptr;
    CKTVEQ* m_eq = nullptr;
    CFilter* m_hovered = nullptr;
    HCURSOR m_dragCursor = nullptr;
    int m_columns[kGridColumns] = {};
    CRect m_client;
    CRect m_plot;
    int m_overHandle = 0;
    int m_lastStep = 0;
    int m_dirty = 0;
    int m_report = 0;
    int m_highlight = -1;
    int m_mode = GRAPH_MODE_NONE;
    int m_page = GRAPH_PAGE_EFFECT;
    int m_graphId = 0;
    int m_outputIndex = 0;
};
