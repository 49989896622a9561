// One drag step on the response graph at the size of the main window: the
// mouse move that changes the filter, and the repaint of the plot into its
// off-screen buffer and onto the window's surface. A display frame is 16.7 ms;
// a step should take under a quarter of it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "controls/FStatic.h"
#include "controls/GraphViewFlags.h"
#include "model/KTV_Data.h"
#include "platform/ui/WindowSystem.h"

namespace {

// The main view's area.
constexpr int kWidth = 1248;
constexpr int kHeight = 684;

// Before any window object: the graph loads its cursor when it is built.
struct OffscreenWindowSystem {
    OffscreenWindowSystem()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        StartWindowSystem();
    }
};

struct GraphOnWindow {
    OffscreenWindowSystem windowSystem;
    CKTV_Data device;
    CWnd parent;
    CFStatic graph;

    GraphOnWindow()
    {
        parent.CreateEx(0, nullptr, "view", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr);
        graph.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &parent, 1000);
        graph.SetNotifyWnd(&parent);
        graph.SetDataSource(&device);
        // Every output shaped and shown beside the current one.
        for (int c = 0; c < kOutputCount; ++c) {
            CKTV_OutData& output = *device.GetOutput(c);
            output.SetGEQMode(0);
            for (int band = 0; band < 31; ++band)
                output.GetBand(band)->SetGainIndex(150 + 3 * band + 5 * c);
            output.GetHPF()->SetFreq(40 + 10 * c, 0);
            output.GetLPF()->SetFreq(12000, 0);
            g_lineFlags[c] = 1;
        }
        graph.SelectOutput(0);
        graph.SetMode(GRAPH_MODE_OUTPUT);
    }
    ~GraphOnWindow() { std::fill(std::begin(g_lineFlags), std::end(g_lineFlags), 0); }

    void Send(UINT message, UINT flags, CPoint at)
    {
        graph.SendMessage(message, flags, PointToLParam(at.x, at.y));
    }

    // Grabs the filter's handle and moves it to and fro by a few pixels per
    // step, so that every step changes the filter and the pointer stays on it.
    void DragToAndFro(benchmark::State& state, CFilter& filter, CPoint step)
    {
        const CPoint grab = filter.GetHandleRect(CFilter::HANDLE_MAIN).CenterPoint();
        Send(WM_MOUSEMOVE, 0, grab);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, grab);
        bool out = true;
        for (auto _ : state) {
            Send(WM_MOUSEMOVE, MK_LBUTTON, out ? grab + step : grab);
            out = !out;
        }
        Send(WM_LBUTTONUP, 0, grab);
    }
};

void BM_GraphBandDragStep(benchmark::State& state)
{
    GraphOnWindow window;
    window.DragToAndFro(state, *window.device.GetOutput(0)->GetBand(17), CPoint(4, -4));
}
BENCHMARK(BM_GraphBandDragStep)->Unit(benchmark::kMillisecond);

// Every band of the current output bypassed: each step also outlines the banner.
void BM_GraphCrossoverDragStepUnderTheBanner(benchmark::State& state)
{
    GraphOnWindow window;
    CKTV_OutData& output = *window.device.GetOutput(0);
    output.ForceBypassAll(1);
    window.DragToAndFro(state, *output.GetHPF(), CPoint(6, 0));
}
BENCHMARK(BM_GraphCrossoverDragStepUnderTheBanner)->Unit(benchmark::kMillisecond);

}  // namespace
