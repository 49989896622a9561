// The worker of the COM link's driver: its wait, the writes of the record
// handed over, the reading of the reply and the retries.
#include <algorithm>
#include <climits>

#include "link/ComLinkState.h"
#include "link/FirmwareFlags.h"
#include "link/FirmwareStages.h"
#include "link/LinkMessages.h"
#include "link/SerialPort.h"
#include "link/TransportState.h"
#include "model/LinkState.h"
#include "platform/core/CEvent.h"
#include "platform/core/MessagePost.h"
#include "platform/core/TimeSource.h"

namespace {

// The port's write limit: a second a byte and a second more.
constexpr ULONGLONG kWritePerByteMs = 1000;
constexpr ULONGLONG kWriteConstantMs = 1000;
// A byte that is there is read at once; the limit covers a purge in between.
constexpr int kByteReadMs = 1000;

// How long the worker waits for a reply before it counts an attempt.
constexpr int kFirmwareReplyMs = 5000;
constexpr int kNotifyingReplyMs = 2000;
constexpr int kReplyMs = 500;

constexpr int kRewriteAttempt = 2;  // the attempt at which the record is written again
constexpr int kAttemptLimit = 3;    // and the one after which the link is given up
constexpr int kRewriteLimit = 4;    // rewrites the reader asks for stay below this
constexpr WORD kEmptyReadLimit = 50;

constexpr DWORD kEnterSettleMs = 4000;  // the device restarts into its loader
constexpr DWORD kAfterWriteMs = 10;
constexpr DWORD kAfterReadMs = 5;
constexpr DWORD kBeforeReadMs = 10;

constexpr LPARAM kComLinkFailed = 2;

int WriteLimitMs(std::size_t size)
{
    return static_cast<int>(std::min<ULONGLONG>(kWritePerByteMs * size + kWriteConstantMs, INT_MAX));
}

}  // namespace

UINT CSerialPort::CommThread(LPVOID parameter)
{
    static_cast<CSerialPort*>(parameter)->Run();
    return kSerialWorkerExitCode;
}

void CSerialPort::Run()
{
    m_stopRequest = false;
    {
        CSingleLock portLock(&m_portLock, TRUE);
        m_port.Purge();
    }
    while (Step()) {
    }
}

bool CSerialPort::Step()
{
    const HANDLE gate[] = {m_running, Event(SERIAL_EV_SHUTDOWN)};
    WaitForMultipleObjects(2, gate, FALSE, INFINITE);
    if (m_stopRequest) {
        WaitForSingleObject(Event(SERIAL_EV_SHUTDOWN), INFINITE);
        return false;
    }
    int limitMs = 0;
    if (ReplyLimit(limitMs))
        return StepWithRecord(limitMs);

    // Nothing handed over: a text may wait to be sent; then sleep until the
    // next hand-over or text.
    if (WaitForSingleObject(Event(SERIAL_EV_SHUTDOWN), 0) == WAIT_OBJECT_0)
        return false;
    if (WaitForSingleObject(Event(SERIAL_EV_WRITE), 0) == WAIT_OBJECT_0)
        WriteRecord();
    const HANDLE wake[] = {Event(SERIAL_EV_CONTINUE), Event(SERIAL_EV_WRITE)};
    WaitForMultipleObjects(2, wake, FALSE, INFINITE);
    return true;
}

bool CSerialPort::ReplyLimit(int& limitMs) const
{
    CSingleLock linkLock(&g_linkLock, TRUE);
    const CSendData* record = g_serialRecord;
    if (!record)
        return false;
    if (g_firmwareMode)
        limitMs = kFirmwareReplyMs;
    else if (record->GetDoneNotify() || record->GetBatchEndNotify())
        limitMs = kNotifyingReplyMs;
    else
        limitMs = kReplyMs;
    return true;
}

bool CSerialPort::StepWithRecord(int limitMs)
{
    const CommEventResult wait =
        m_port.WaitCommEvent(limitMs, {Event(SERIAL_EV_SHUTDOWN), Event(SERIAL_EV_WRITE), Event(SERIAL_EV_COMM)});
    switch (wait.status) {
    case IoStatus::Interrupted:
        if (wait.event == SERIAL_EV_SHUTDOWN)
            return false;
        if (wait.event == SERIAL_EV_WRITE) {
            WriteRecord();
            return true;
        }
        ResetEvent(Event(SERIAL_EV_COMM));
        [[fallthrough]];
    case IoStatus::Done:
        if (g_serialReplyAwaited) {
            ReadReply();
            Sleep(kAfterReadMs);
        }
        return true;
    case IoStatus::TimedOut:
        OnTimeLimit();
        return true;
    default:
        RequestClose();  // the port failed or the device went away
        return true;
    }
}

void CSerialPort::OnTimeLimit()
{
    CSingleLock linkLock(&g_linkLock, TRUE);
    CSendData* record = g_serialRecord;
    if (!record)
        return;  // answered or dropped meanwhile
    if (!g_serialReplyAwaited) {
        // Handed over, but its write was never asked for: write it once.
        if (record->GetAttempts() == 0) {
            record->SetAttempts(1);
            linkLock.Unlock();
            WriteRecord();
        }
        return;
    }
    if (record->GetAttempts() >= kAttemptLimit) {
        RequestClose();
        return;
    }
    record->SetAttempts(record->GetAttempts() + 1);
    const bool rewrite = record->GetAttempts() == kRewriteAttempt;
    if (rewrite)
        m_command.RewindHead();
    linkLock.Unlock();
    if (rewrite) {
        WriteRecord();
        return;
    }
    Sleep(kBeforeReadMs);
    ReadReply();
}

void CSerialPort::WriteRecord()
{
    ResetEvent(Event(SERIAL_EV_WRITE));
    int stage = 0;
    bool recordWritten = false;
    {
        CSingleLock linkLock(&g_linkLock, TRUE);
        CSingleLock portLock(&m_portLock, TRUE);
        m_port.Purge();
        const CSendData* record = g_serialRecord;
        const void* data = record ? static_cast<const void*>(record->GetFrame()) : m_writeBuffer.data();
        const std::size_t size = record ? static_cast<std::size_t>(record->GetLength()) : m_textLength;
        m_textLength = 0;
        std::size_t written = 0;
        if (size > 0 && m_port.Write(data, size, written, WriteLimitMs(size)) != IoStatus::Done)
            RequestClose();
        if (record) {
            stage = record->GetFirmwareStage();
            recordWritten = true;
        }
    }
    if (recordWritten)
        g_serialReplyAwaited = 1;
    Sleep(stage == FW_ENTER ? kEnterSettleMs : kAfterWriteMs);
}

void CSerialPort::ReadReply()
{
    while (ParseNextByte()) {
    }
}

bool CSerialPort::ParseNextByte()
{
    DWORD waiting = 0;
    {
        CSingleLock portLock(&m_portLock, TRUE);
        if (m_port.BytesWaiting(waiting) != 0)
            waiting = 0;
    }
    if (waiting == 0) {
        CountEmptyRead();
        return false;
    }
    m_emptyReads = 0;

    BYTE byte = 0;
    std::size_t got = 0;
    IoStatus status;
    {
        CSingleLock portLock(&m_portLock, TRUE);
        status = m_port.Read(&byte, 1, got, kByteReadMs);
    }
    if (status == IoStatus::TimedOut)
        return false;
    if (status != IoStatus::Done) {
        ReportError("GetOverlappedResults() in ReadFile()", m_port.LastError());
        RequestClose();
        return false;
    }

    CSingleLock linkLock(&g_linkLock, TRUE);
    if (m_command.ParseByte(byte)) {
        ReplyReady();
        return false;
    }
    if (!g_frameGathered)
        return true;
    if (!g_frameRejected) {
        ReplyReady();
        return false;
    }
    // A damaged reply: the record goes out again.
    m_command.RewindHead();
    g_frameGathered = 0;
    RewriteOrGiveUp(g_serialRecord);
    return false;
}

void CSerialPort::CountEmptyRead()
{
    CSingleLock linkLock(&g_linkLock, TRUE);
    const CSendData* record = g_serialRecord;
    if (!record || ++m_emptyReads < kEmptyReadLimit)
        return;
    m_emptyReads = 0;
    RewriteOrGiveUp(record);
}

void CSerialPort::RewriteOrGiveUp(const CSendData* record)
{
    if (!record)
        return;
    if (record->GetAttempts() < kRewriteLimit)
        SetEvent(Event(SERIAL_EV_WRITE));
    else
        RequestClose();
}

void CSerialPort::ReplyReady()
{
    ResetEvent(Event(SERIAL_EV_CONTINUE));
    g_comReplyReady.SetEvent();
}

void CSerialPort::RequestClose()
{
    m_stopRequest = true;
    PostMessage(m_command.GetOwner(), WM_LINK_FAILED, 0, kComLinkFailed);
}
