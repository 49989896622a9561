// Cost of the response math while the user edits: the summed curves of all
// six outputs after one change, and a band dragged across the graph.

#include <benchmark/benchmark.h>

#include <array>

#include "model/KTVEQ.h"

namespace {

const CRect kPlot(35, 10, 635, 210);

struct SixOutputs {
    std::array<CKTVEQ, 6> sets;
    SixOutputs()
    {
        for (CKTVEQ& set : sets) {
            set.BuildOutputSet(30, 32, 7, 20, 20000);
            set.SetGraphRect(kPlot);
            for (int band = 0; band < 31; ++band) set.GetFilter(band)->SetGainIndex(150 + 3 * band);
            set.GetHPF()->SetFreq(60, 0);
            set.GetLPF()->SetFreq(12000, 0);
            set.GetLPF()->SetFamily(1, 0);
        }
    }
};

void BM_SixOutputCurvesAfterOneChange(benchmark::State& state)
{
    SixOutputs outputs;
    int gainIndex = 0;
    for (auto _ : state) {
        outputs.sets[0].GetFilter(12)->SetGainIndex(100 + gainIndex);
        gainIndex = (gainIndex + 7) % 200;
        for (CKTVEQ& set : outputs.sets) set.RecalcCurve();
        benchmark::DoNotOptimize(outputs.sets[5].GetCurvePoints()[120]);
    }
}
BENCHMARK(BM_SixOutputCurvesAfterOneChange)->Unit(benchmark::kMicrosecond);

// 100 mouse moves over a band's handle, each followed by the channel's curve.
void BM_Drag100StepsOfOneBand(benchmark::State& state)
{
    SixOutputs outputs;
    CKTVEQ& set = outputs.sets[0];
    CFilter* band = set.GetFilter(17);
    band->SetGEQMode(0);
    for (auto _ : state) {
        band->BeginDrag(band->GetHandleRect(CFilter::HANDLE_MAIN).CenterPoint());
        CPoint mouse = band->GetHandleRect(CFilter::HANDLE_MAIN).CenterPoint();
        for (int step = 0; step < 100; ++step) {
            mouse.Offset(step < 50 ? 3 : -3, step % 2 ? 2 : -1);
            benchmark::DoNotOptimize(band->DragEqHandle(mouse));
            set.RecalcCurve();
        }
        benchmark::DoNotOptimize(set.GetCurvePoints()[136]);
    }
    state.counters["step_us"] = benchmark::Counter(100.0 * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Drag100StepsOfOneBand)->Unit(benchmark::kMicrosecond);

}  // namespace
