// Bulk transfers against the simulated device whose endpoint takes one report
// per 20 ms: the time of sending all presets and of reading all presets, and
// its ratio to the floor that the pacing sets (the reports the batch wrote
// times 20 ms; the simulated device answers at once). A ratio near 1 means the
// link adds next to nothing of its own between the reports.

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "link/LinkMessages.h"
#include "link/LinkSession.h"
#include "model/ImageDefaults.h"
#include "model/KTV_Data.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "platform/core/MessagePost.h"
#include "platform/core/TimeSource.h"
#include "tests/support/SimulatedHidTransport.h"

namespace {

constexpr int kReportPaceMs = 20;

// A connected session whose worker polls the device between the batches.
class LinkBench {
public:
    LinkBench()
    {
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        g_perfFrequency = frequency.QuadPart;
        InitDataModelDefaults();
        auto transport = std::make_unique<SimulatedHidTransport>();
        transport->SetReportPace(kReportPaceMs);
        m_hid = transport.get();
        InstallHidTransport(std::move(transport));
        m_previous = SetMessagePoster([this](HWND, UINT message, WPARAM, LPARAM) {
            if (message == WM_LINK_TRANSFER_DONE) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_writesAtDone = m_hid->WritesSeen();
                m_done = true;
                m_doneChanged.notify_all();
            }
            return true;
        });
        m_session = std::make_unique<CLinkSession>();
        m_session->SetData(&m_data);
        m_session->StartIoWorker();
        m_session->OpenHidDevice();
        m_session->ResumeIoWorker();
    }
    ~LinkBench()
    {
        m_session.reset();
        SetMessagePoster(m_previous);
        InstallHidTransport(nullptr);
    }
    LinkBench(const LinkBench&) = delete;
    LinkBench& operator=(const LinkBench&) = delete;

    struct Result {
        double seconds = 0;
        int reports = 0;
    };

    // Queues the batch between two exchanges and waits for its end.
    Result Run(const std::function<void(CBulkTransfers&)>& queue)
    {
        using Clock = std::chrono::steady_clock;
        Clock::time_point start;
        int writesBefore = 0;
        {
            CSingleLock lock(&g_linkLock, TRUE);
            m_session->GetCommand().ClearQueue();  // the next status poll, not yet written
            queue(m_session->GetTransfers());
            std::lock_guard<std::mutex> doneLock(m_mutex);
            m_done = false;
            writesBefore = m_hid->WritesSeen();
            start = Clock::now();
        }
        std::unique_lock<std::mutex> doneLock(m_mutex);
        m_doneChanged.wait_for(doneLock, std::chrono::seconds(60), [this] { return m_done; });
        return {std::chrono::duration<double>(Clock::now() - start).count(), m_writesAtDone - writesBefore};
    }

private:
    CKTV_Data m_data;
    SimulatedHidTransport* m_hid = nullptr;
    std::unique_ptr<CLinkSession> m_session;
    MessagePoster m_previous;
    std::mutex m_mutex;
    std::condition_variable m_doneChanged;
    bool m_done = false;
    int m_writesAtDone = 0;
};

void RunBatch(benchmark::State& state, const std::function<void(CBulkTransfers&)>& queue)
{
    LinkBench bench;
    LinkBench::Result last;
    for (auto _ : state) {
        last = bench.Run(queue);
        state.SetIterationTime(last.seconds);
    }
    const double floor = last.reports * kReportPaceMs / 1000.0;
    state.counters["reports"] = last.reports;
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = floor > 0 ? last.seconds / floor : 0;
}

void BM_SendAllPresets(benchmark::State& state)
{
    RunBatch(state, [](CBulkTransfers& transfers) { transfers.SendAllPresets(); });
}
BENCHMARK(BM_SendAllPresets)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_ReadAllPresets(benchmark::State& state)
{
    RunBatch(state, [](CBulkTransfers& transfers) { transfers.ReadAllPresets(); });
}
BENCHMARK(BM_ReadAllPresets)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
