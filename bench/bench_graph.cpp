// One drag step on the response graph: the mouse move that changes the
// filter, and the repaint of the plot into its off-screen buffer and onto the
// window's surface. A display frame is 16.7 ms; a step should take under a
// quarter of it. Sizes: the whole main view (the largest the graph can be)
// and the 645 by 230 control of a 600 by 200 plot.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "controls/FStatic.h"
#include "controls/GraphViewFlags.h"
#include "model/KTV_Data.h"
#include "platform/ui/WindowSystem.h"
#include "res/WindowStyles.h"

namespace {

constexpr int kViewWidth = 1248;
constexpr int kViewHeight = 684;
constexpr int kControlWidth = 645;
constexpr int kControlHeight = 230;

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

    // shown: how many outputs have their curves drawn beside the current one.
    GraphOnWindow(int width, int height, int shown)
    {
        parent.CreateEx(0, nullptr, "view", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr);
        graph.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, width, height), &parent, 1000);
        graph.SetNotifyWnd(&parent);
        graph.SetDataSource(&device);
        for (int c = 0; c < kOutputCount; ++c) {
            CKTV_OutData& output = *device.GetOutput(c);
            output.SetGEQMode(0);
            for (int band = 0; band < 31; ++band)
                output.GetBand(band)->SetGainIndex(150 + 3 * band + 5 * c);
            output.GetHPF()->SetFreq(40 + 10 * c, 0);
            output.GetLPF()->SetFreq(12000, 0);
            g_lineFlags[c] = c < shown;
        }
        graph.SelectOutput(0);
        graph.SetMode(GRAPH_MODE_OUTPUT);
    }
    // The arguments: width, height, shown.
    explicit GraphOnWindow(const benchmark::State& state)
        : GraphOnWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                        static_cast<int>(state.range(2)))
    {
    }
    ~GraphOnWindow() { std::fill(std::begin(g_lineFlags), std::end(g_lineFlags), 0); }

    void Send(UINT message, UINT flags, CPoint at)
    {
        graph.SendMessage(message, flags, PointToLParam(at.x, at.y));
    }

    // Grabs the filter's handle and moves it to and fro by a few pixels per
    // step, so that every step changes the filter.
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
    GraphOnWindow window(state);
    window.DragToAndFro(state, *window.device.GetOutput(0)->GetBand(17), CPoint(4, -4));
}

// Every band of the current output bypassed: each step also outlines the banner.
void BM_GraphCrossoverDragStepUnderTheBanner(benchmark::State& state)
{
    GraphOnWindow window(state);
    CKTV_OutData& output = *window.device.GetOutput(0);
    output.ForceBypassAll(1);
    window.DragToAndFro(state, *output.GetHPF(), CPoint(6, 0));
}

// Both sizes, with the current output alone and with all six outputs shown.
void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"width", "height", "shown"});
    for (int shown : {0, kOutputCount}) {
        bench->Args({kViewWidth, kViewHeight, shown});
        bench->Args({kControlWidth, kControlHeight, shown});
    }
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GraphBandDragStep)->Apply(Sizes);
BENCHMARK(BM_GraphCrossoverDragStepUnderTheBanner)->Apply(Sizes);

}  // namespace
