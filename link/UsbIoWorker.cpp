// The worker's thread: its start, its loop over the four events, pause and end.
#include "link/UsbIoWorker.h"

#include <chrono>
#include <thread>

#include "link/FirmwareFlags.h"
#include "link/HidLinkState.h"
#include "link/IoWorkerEvents.h"
#include "link/ReplyState.h"
#include "model/LinkState.h"

namespace {

constexpr UINT kWorkerExitCode = 100;

// The user-interface thread's side of the pause and end handshakes: signal,
// and give the worker a moment, until it has answered.
template <class Signal, class Done>
void SignalUntil(Signal signal, Done done)
{
    // Asks before it signals, so a worker that has already answered gets no further event.
    while (!done()) {
        signal();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

CUsbIoWorker::CUsbIoWorker(CKTVCommand& command, const LinkTimings& timings)
    : m_command(command), m_timings(timings)
{
}

CUsbIoWorker::~CUsbIoWorker()
{
    // The end handshake must finish before the thread object is deleted, as the thread still uses
    // this object until then.
    if (m_thread)
        StopIoWorker(0);
    delete m_thread;
}

void CUsbIoWorker::StartIoWorker()
{
    if (m_thread)
        return;
    g_ioWorkerEvents.ResetAll();
    // Set before the thread exists, so that a stop right after the start waits for its answer;
    // taken back when creation fails, or that wait would never end.
    m_running = 1;
    m_thread = AfxBeginThread(IoWorkerProc, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (!m_thread)
        m_running = 0;
}

void CUsbIoWorker::ResumeIoWorker()
{
    g_firmwareRequired = 0;
    // An update in progress keeps its stage; a normal link starts from stage 0.
    if (!g_firmwareMode)
        g_fwStage = 0;
    g_linkActive = 1;
    if (!m_thread)
        return;
    // The first call releases the thread from its suspended creation, later ones release it from
    // the gate. The event comes last, once the flags it depends on are set.
    m_thread->ResumeThread();
    m_gate.Resume();
    g_ioWorkerEvents.Set(g_firmwareMode ? IO_EV_FIRMWARE : IO_EV_NORMAL);
}

int CUsbIoWorker::StopIoWorker(int pause)
{
    if (!pause) {
        if (m_thread) {
            // A thread that was never resumed could not see the quit event.
            m_thread->ResumeThread();
            SignalUntil(
                [this] {
                    // Quit is set before the gate opens, so a paused worker finds it on waking.
                    g_ioWorkerEvents.Set(IO_EV_QUIT);
                    m_gate.Resume();
                },
                [this] { return m_running == 0; });
        }
        g_linkActive = 0;
        return 0;
    }
    // The worker answers only between exchanges. RunNormal takes g_linkLock, so a caller holding
    // that lock could wait here forever.
    if (m_running)
        SignalUntil([] { g_ioWorkerEvents.Set(IO_EV_PAUSE); }, [this] { return !m_gate.IsAwake(); });
    // Drops the exchange and pause events still set, which would otherwise act on the worker after
    // the next resume.
    g_ioWorkerEvents.ResetAll();
    g_linkActive = 0;
    return 1;
}

void CUsbIoWorker::ClearReports()
{
    m_outReport.fill(0);
    m_inReport.fill(0);
}

UINT CUsbIoWorker::IoWorkerProc(LPVOID parameter) { return static_cast<CUsbIoWorker*>(parameter)->Run(); }

UINT CUsbIoWorker::Run()
{
    const auto handles = g_ioWorkerEvents.Handles();
    for (;;) {
        m_running = 1;
        // Reached again after each pause, which makes IsAwake true once more.
        m_gate.MarkAwake();
        switch (WaitForMultipleObjects(kIoWorkerEventCount, handles.data(), FALSE, m_timings.eventWaitMs)) {
        case WAIT_OBJECT_0 + IO_EV_QUIT:
            m_running = 0;
            return kWorkerExitCode;
        case WAIT_OBJECT_0 + IO_EV_PAUSE:
            m_gate.Sleep();
            break;
        case WAIT_OBJECT_0 + IO_EV_FIRMWARE:
            RunFirmware();
            break;
        case WAIT_OBJECT_0 + IO_EV_NORMAL:
            RunNormal();
            break;
        // A wait that ran out just starts the next pass.
        default:
            break;
        }
    }
}

void CUsbIoWorker::RunNormal()
{
    CSingleLock lock(&g_linkLock, TRUE);
    if (g_upgradeAbort || g_firmwareRequired) {
        // Leaves the worker idle until the event is set again.
        g_ioWorkerEvents.Reset(IO_EV_NORMAL);
        return;
    }
    HidExchange();
}

void CUsbIoWorker::RunFirmware()
{
    if (g_firmwareDone) {
        g_ioWorkerEvents.Reset(IO_EV_FIRMWARE);
        return;
    }
    HidFirmwareExchange();
}
