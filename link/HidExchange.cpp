// The normal exchange of the USB worker, and the report reading that the
// firmware exchange shares with it.
#include <algorithm>

#include "link/FirmwareFlags.h"
#include "link/HidLinkState.h"
#include "link/IoWorkerEvents.h"
#include "link/LinkClock.h"
#include "link/LinkMessages.h"
#include "link/UsbIoWorker.h"
#include "model/LinkState.h"
#include "platform/core/MessagePost.h"
#include "platform/core/TimeSource.h"

namespace {

// Marks the worker writing while it lives.
struct WriteBusy {
    WriteBusy() { g_hidWriteBusy = 1; }
    ~WriteBusy() { g_hidWriteBusy = 0; }
    WriteBusy(const WriteBusy&) = delete;
    WriteBusy& operator=(const WriteBusy&) = delete;
};

bool AllZero(const HidReport& report)
{
    return std::all_of(report.begin(), report.end(), [](BYTE b) { return b == 0; });
}

}  // namespace

void CUsbIoWorker::HidExchange()
{
    MarkExchangeStart();
    if (HidWriteRecord())
        HidReadReply();
}

bool CUsbIoWorker::CanWrite() const
{
    if (!GetHidTransport().IsOpen())
        return false;
    if (!g_linkActive) {
        g_linkEvent.ResetEvent();
        return false;
    }
    return true;
}

bool CUsbIoWorker::HidWriteRecord()
{
    if (!CanWrite())
        return false;
    CSendData* head = m_command.GetHead();
    if (!head) {
        // This exchange only queues; the next one writes it.
        if (m_sources.nextPendingFrame)
            m_command.AddRecord(m_sources.nextPendingFrame());
        return false;
    }
    return WriteRecord(*head, m_timings.reportWriteMs, false);
}

bool CUsbIoWorker::HidReadReply()
{
    return ReadReply({m_timings.replyReadMs, m_timings.exchangeLimitS, false});
}

bool CUsbIoWorker::WriteRecord(CSendData& record, int limitMs, bool log)
{
    HidTransport& hid = GetHidTransport();
    const WriteBusy busy;
    while (g_linkActive) {
        if (!record.NextReport(m_outReport))
            return true;
        if (log)
            Log(m_outReport);
        // A report the device did not take in time is lost: the frame cannot arrive whole.
        if (hid.WriteReport(m_outReport, limitMs) != IoStatus::Done) {
            Fail();
            return false;
        }
    }
    g_linkEvent.ResetEvent();
    return false;
}

bool CUsbIoWorker::ReadReply(const ReplyRules& rules)
{
    HidTransport& hid = GetHidTransport();
    bool onlyZeros = true;
    for (;;) {
        if (!g_linkActive) {
            g_linkEvent.ResetEvent();
            return false;
        }
        const IoStatus status = hid.ReadReport(m_inReport, rules.readMs,
                                               {g_ioWorkerEvents.Handle(IO_EV_QUIT), g_ioWorkerEvents.Handle(IO_EV_PAUSE)});
        if (status == IoStatus::Interrupted) {
            // Paused or ended: the loop takes the event, and a resumed worker
            // sends the record again from its first report.
            m_command.RewindHead();
            return false;
        }
        if (status == IoStatus::TimedOut)
            hid.Purge();
        if (status != IoStatus::Done) {
            if (g_linkActive)
                Fail();
            return false;
        }
        if (rules.firmware && g_upgradeAbort)
            return false;
        onlyZeros = onlyZeros && AllZero(m_inReport);
        if (onlyZeros)
            WaitForSingleObject(g_linkEvent, m_timings.zeroReportPauseMs);
        if (ParseReport())
            return true;
        if (ElapsedSeconds() > rules.limitS) {
            Sleep(static_cast<DWORD>(m_timings.zeroReportPauseMs));
            if (g_linkActive)
                Fail();
            return false;
        }
    }
}

bool CUsbIoWorker::ParseReport()
{
    // A normal exchange holds the lock already; a firmware one takes it for
    // the parser's changes to the queue and the images.
    CSingleLock lock(&g_linkLock, TRUE);
    return m_command.ParseHidReport(m_inReport, static_cast<int>(m_inReport.size())) != 0;
}

void CUsbIoWorker::Fail()
{
    g_linkEvent.ResetEvent();
    g_ioWorkerEvents.Reset(IO_EV_NORMAL);
    g_ioWorkerEvents.Reset(IO_EV_FIRMWARE);
    PostMessage(m_command.GetOwner(), WM_LINK_FAILED, 0, 0);
}

void CUsbIoWorker::MarkExchangeStart() { m_exchangeStart = LinkCounter(); }

double CUsbIoWorker::ElapsedSeconds() const { return SecondsSince(m_exchangeStart); }

void CUsbIoWorker::Log(const HidReport& report) const
{
    if (m_sources.logReport)
        m_sources.logReport(report);
}
