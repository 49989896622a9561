#pragma once
// The one thread that carries every exchange with the device over USB. Each
// wake-up runs one exchange: a normal one (under g_linkLock) writes the head
// record of the send queue as 65-byte reports and reads the reply into the
// parser, or, with nothing queued, queues the next pending change or the
// status poll; a firmware one does the same for the firmware packets with
// their own timing, holding the lock only while it touches the queue, never
// across its long waits. Every failure of an exchange posts
// one WM_LINK_FAILED to the owner of the command object and leaves the worker
// idle until it is resumed.

#include <atomic>
#include <functional>
#include <memory>

#include "link/KTVCommand.h"
#include "link/LinkTimings.h"
#include "link/ResumeGate.h"
#include "model/SendData.h"
#include "platform/core/CWinThread.h"

// What the worker asks of the rest of the program.
struct IoWorkerSources {
    // The next pending change, or the status poll when nothing is pending.
    std::function<std::unique_ptr<CSendData>()> nextPendingFrame;
    // Queues the next group of firmware packets.
    std::function<void(CKTVCommand&)> queueFirmwarePackets;
    // Sees every report of a firmware exchange as it is written (the monitor's log).
    std::function<void(const HidReport&)> logReport;
};

class CUsbIoWorker {
public:
    CUsbIoWorker(CKTVCommand& command, const LinkTimings& timings);
    // Ends the thread.
    ~CUsbIoWorker();
    CUsbIoWorker(const CUsbIoWorker&) = delete;
    CUsbIoWorker& operator=(const CUsbIoWorker&) = delete;

    // Set before the thread starts.
    void SetSources(IoWorkerSources sources) { m_sources = std::move(sources); }

    // Resets the events and creates the thread suspended.
    void StartIoWorker();
    // Lets the worker run firmware exchanges (g_firmwareMode) or normal ones.
    void ResumeIoWorker();
    // pause 1: the worker stops between exchanges and the events are reset;
    // 0: the thread ends. Returns the argument. Never call it holding g_linkLock.
    int StopIoWorker(int pause);
    int IsRunning() const { return m_running; }
    int IsAwake() const { return m_gate.IsAwake() ? 1 : 0; }

    // One exchange each, as the thread runs them (the caller of a normal one
    // holds g_linkLock).
    void HidExchange();
    void HidFirmwareExchange();

    // Clears both reports; only while the worker is paused.
    void ClearReports();
    void ClearInReport() { m_inReport.fill(0); }

private:
    static UINT IoWorkerProc(LPVOID parameter);
    UINT Run();
    void RunNormal();
    void RunFirmware();

    bool HidWriteRecord();
    bool HidReadReply();
    bool HidWriteFirmware();
    bool HidReadFirmwareReply();
    // The head record of the update, its next packets queued when there is none.
    CSendData* NextFirmwareRecord();
    void WriteHandshake();
    void ReopenAfterEnter();

    // The device is open and the link active (an inactive one ends the exchange).
    bool CanWrite() const;
    // Writes the rest of the record report by report; false when the link
    // was closed meanwhile or a report failed (the exchange has failed then).
    bool WriteRecord(CSendData& record, int limitMs, bool log);
    struct ReplyRules {
        int readMs;
        double limitS;
        bool firmware;
    };
    // true once a reply frame was processed.
    bool ReadReply(const ReplyRules& rules);
    // The reply report to the parser; true when it completed a frame.
    bool ParseReport();
    // Ends the exchange as failed: the worker idles until it is resumed.
    void Fail();
    void MarkExchangeStart();
    // Since the start of the exchange, by the performance counter.
    double ElapsedSeconds() const;
    void Log(const HidReport& report) const;

    CKTVCommand& m_command;
    const LinkTimings& m_timings;
    IoWorkerSources m_sources;
    CWinThread* m_thread = nullptr;
    ResumeGate m_gate;
    std::atomic<int> m_running{0};
    LONGLONG m_exchangeStart = 0;
    HidReport m_outReport{};
    HidReport m_inReport{};
};
