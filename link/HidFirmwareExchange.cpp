// The firmware exchange of the USB worker: the packets of an update, each
// written only after the one before was answered, with the per-stage limits.
#include "link/FirmwareFlags.h"
#include "link/FirmwareStages.h"
#include "link/HidLinkState.h"
#include "link/IoWorkerEvents.h"
#include "link/LinkViewMessages.h"
#include "link/UsbIoWorker.h"
#include "model/LinkState.h"
#include "platform/core/MessagePost.h"
#include "platform/core/TimeSource.h"

namespace {

// A record written this many times without an answer ends the update.
constexpr int kFirmwareAttempts = 2;
// The loader's wake-up pattern, repeated over the whole report.
constexpr BYTE kWakeUp[2] = {0x43, 0x11};

int StageReplyMs(int stage)
{
    switch (stage) {
    case FW_ENTER:
        return 3000;
    case FW_MCU_START:
    case FW_DSP_END:
        return 8000;
    case FW_DSP_ERASE:
        return 30000;
    case FW_DSP_DATA:
        return 10000;
    default:  // FW_MCU_DATA, FW_END
        return 2000;
    }
}

}  // namespace

void CUsbIoWorker::HidFirmwareExchange()
{
    MarkExchangeStart();
    if (HidWriteFirmware())
        HidReadFirmwareReply();
}

CSendData* CUsbIoWorker::NextFirmwareRecord()
{
    // The exchange holds no lock across its waits, only for the queue itself.
    CSingleLock lock(&g_linkLock, TRUE);
    if (!m_command.GetHead() && m_sources.queueFirmwarePackets)
        m_sources.queueFirmwarePackets(m_command);
    return m_command.GetHead();
}

bool CUsbIoWorker::HidWriteFirmware()
{
    if (!CanWrite())
        return false;
    CSendData* head = NextFirmwareRecord();
    if (!head) {
        g_linkEvent.ResetEvent();
        Sleep(m_timings.emptyFirmwareQueueMs);
        return false;
    }
    g_fwStage = head->GetFirmwareStage();
    head->SetAttempts(head->GetAttempts() + 1);
    if (head->GetAttempts() > kFirmwareAttempts) {
        Fail();
        return false;
    }
    if (g_fwStage == FW_HANDSHAKE) {
        WriteHandshake();
        return false;
    }
    return WriteRecord(*head, m_timings.firmwareWriteMs, true);
}

void CUsbIoWorker::WriteHandshake()
{
    m_outReport[0] = 0;
    for (size_t i = 1; i < m_outReport.size(); ++i)
        m_outReport[i] = kWakeUp[(i - 1) % 2];
    PostMessage(m_command.GetOwner(), WM_LINK_STATUS_TEXT, LINK_TEXT_CONNECTED, 0);
    HidTransport& hid = GetHidTransport();
    while (g_linkActive) {
        Log(m_outReport);
        // The loader is not answering yet: a report it does not take is no failure.
        hid.WriteReport(m_outReport, m_timings.firmwareWriteMs);
        if (ElapsedSeconds() > m_timings.handshakeS) {
            // The handshake is never answered: it is over once the loader had time to wake.
            CSingleLock lock(&g_linkLock, TRUE);
            m_command.RemoveHead();
            lock.Unlock();
            g_linkEvent.ResetEvent();
            Sleep(m_timings.handshakeRestMs);
            return;
        }
        if (WaitForSingleObject(g_linkEvent, static_cast<DWORD>(m_timings.firmwareWriteMs)) == WAIT_OBJECT_0)
            g_linkEvent.ResetEvent();
    }
}

bool CUsbIoWorker::HidReadFirmwareReply()
{
    const int stage = g_fwStage;
    if (stage == FW_DSP_ERASE)
        PostMessage(m_command.GetOwner(), WM_LINK_STATUS_TEXT, LINK_TEXT_ERASING, 0);
    const int readMs = static_cast<int>(StageReplyMs(stage) * m_timings.firmwareReplyScale);
    if (!ReadReply({readMs, m_timings.firmwareLimitS, true}))
        return false;
    if (stage == FW_ENTER)
        ReopenAfterEnter();
    return true;
}

void CUsbIoWorker::ReopenAfterEnter()
{
    // The device restarts into its loader and comes back, perhaps at another
    // path. Only the transport is reopened: the view stays connected.
    Sleep(m_timings.reopenDelayMs);
    if (OpenHidTransport() != HidOpen::Opened)
        Fail();
}
