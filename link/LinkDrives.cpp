// The send thread and the TCP link's exchange steps.
#include "link/LinkDrives.h"

#include <thread>

#include "link/FirmwareFlags.h"
#include "link/FirmwareStages.h"
#include "link/HidLinkState.h"
#include "link/IoWorkerEvents.h"
#include "link/ComLinkState.h"
#include "link/LinkClock.h"
#include "link/LinkMessages.h"
#include "link/LinkSession.h"
#include "link/SocketLinkState.h"
#include "link/TransportState.h"
#include "link/WifiLinkState.h"
#include "model/LinkState.h"
#include "platform/core/MessagePost.h"
#include "platform/core/TimeSource.h"

namespace {

// The device's loader takes this long to start the MCU image.
constexpr DWORD kMcuStartPauseMs = 5000;

// Whole seconds, as the TCP limits count them.
int WholeSeconds(double seconds) { return static_cast<int>(seconds); }

// Called before the send: a reply can come as soon as the bytes are out, and clearing the done
// flag afterwards would lose it. The clearing also keeps an earlier reply from ending the new
// wait.
void AwaitReply()
{
    g_wifiReplyDone = 0;
    g_wifiReplyAwaited = 1;
}

}  // namespace

UINT CLinkDrives::SendThreadProc(LPVOID drives) { return static_cast<CLinkDrives*>(drives)->RunSendThread(); }

void CLinkDrives::RequestStop()
{
    // Set before the events, so that the thread they wake finds the request. The link event ends
    // the wait for work, m_stopAsked the wait for a COM reply.
    m_stop = 1;
    m_stopAsked.SetEvent();
    g_linkEvent.SetEvent();
}

UINT CLinkDrives::RunSendThread()
{
    while (!m_stop) {
        m_waiting = 1;
        WaitForSingleObject(g_linkEvent, INFINITE);
        m_waiting = 0;
        // RequestStop sets the same event as new work does, so the flag is looked at again before
        // an exchange starts.
        if (!m_stop)
            RunOneExchange();
    }
    m_stop = 0;
    // A manual-reset event stays set; left so, it would end the COM reply waits of the next run at
    // once.
    m_stopAsked.ResetEvent();
    return 0;
}

void CLinkDrives::RunOneExchange()
{
    switch (g_linkMode.load()) {
    case LINK_USB:
        if (g_firmwareMode) {
            m_session.GetWorker().HidFirmwareExchange();
        } else {
            // The normal USB exchange holds the link lock from start to end, while the firmware
            // exchange above is called without it.
            CSingleLock lock(&g_linkLock, TRUE);
            m_session.GetWorker().HidExchange();
        }
        break;
    case LINK_WIFI:
        if (g_firmwareMode)
            WifiFirmwareExchange();
        else
            WifiExchange();
        break;
    case LINK_COM:
        if (SerialHandOver())
            AwaitComReply();
        break;
    }
}

double CLinkDrives::ExchangeSeconds() const { return SecondsSince(m_exchangeStart); }

void CLinkDrives::WifiExchange()
{
    // Taken before the send, so the time limit covers sending and waiting together.
    m_exchangeStart = LinkCounter();
    if (WifiSendRecord())
        WifiReplyWait();
}

int CLinkDrives::WifiSendRecord()
{
    // The reply is parsed on the user-interface thread under the lock, so the
    // wait for it runs without.
    CSingleLock lock(&g_linkLock, TRUE);
    CSendData* head = m_session.GetCommand().GetHead();
    // An empty queue is only refilled here. The 0 skips the reply wait, and the new record goes
    // out with a later run.
    if (!head) {
        m_session.GetCommand().AddRecord(m_session.NextPendingFrame());
        return 0;
    }
    // A firmware record stays at the head, unsent, for the firmware exchange.
    if (head->GetFirmwareStage() != 0)
        return 0;
    AwaitReply();
    m_session.GetSocket().Send(head->GetFrame(), head->GetLength());
    return 1;
}

// Polls about every millisecond. A finished reply or a seen sync gives 1, an abort or the time
// limit 0.
int CLinkDrives::WifiReplyWait()
{
    while (!g_upgradeAbort) {
        if (g_wifiReplyDone)
            return 1;
        // The seconds are cut to whole ones before comparing: 1.9 counts as 1 and waits on, so the
        // limit takes effect at 2.0 seconds.
        if (WholeSeconds(ExchangeSeconds()) > 1) {
            if (m_session.IsConnected())
                PostMessage(m_session.GetOwner(), WM_LINK_WIFI_TIMEOUT, 0, g_wifiRetries);
            g_linkEvent.ResetEvent();
            return 0;
        }
        if (g_syncSeen)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

void CLinkDrives::WifiFirmwareExchange()
{
    m_exchangeStart = LinkCounter();
    if (WifiSendFirmware())
        WifiFirmwareReplyWait();
}

int CLinkDrives::WifiSendFirmware()
{
    CSendData* head = m_session.GetCommand().GetHead();
    if (!head)
        return 0;
    // Set before the send, because the reply wait picks its limit by this stage and the session's
    // device removal handler reads it too.
    g_fwStage = head->GetFirmwareStage();
    AwaitReply();
    // The record stays in the queue here, so a repeated run sends the same one and counts a
    // further attempt.
    head->SetAttempts(head->GetAttempts() + 1);
    CClientSocket& socket = m_session.GetSocket();
    socket.LogSend(head->GetFrame(), head->GetLength());
    socket.Send(head->GetFrame(), head->GetLength());
    if (g_fwStage != FW_MCU_START)
        return 1;
    // No reply is polled for during this pause. Afterwards only a seen sync leads on to the reply
    // wait; without one the exchange ends here, with no failure posted.
    Sleep(kMcuStartPauseMs);
    return g_syncSeen ? 1 : 0;
}

int CLinkDrives::WifiFirmwareReplyWait()
{
    // With whole seconds the limits take effect at 3 and 9 seconds. The MCU start has already
    // spent 5 of its 9 in the pause, which leaves about 4 for the reply.
    const int limitS = g_fwStage == FW_MCU_START ? 8 : 2;
    while (!g_wifiReplyDone) {
        if (WholeSeconds(ExchangeSeconds()) > limitS) {
            PostMessage(m_session.GetOwner(), WM_LINK_FAILED, 0, g_wifiRetries);
            g_linkEvent.ResetEvent();
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 1;
}

void CLinkDrives::AwaitComReply()
{
    // Reset before the port is told to write; done later, it could wipe out the reply to this very
    // record and the wait would not end.
    g_comReplyReady.ResetEvent();
    CSerialPort& port = m_session.GetSerialPort();
    port.SetPortEvent(SERIAL_EV_WRITE);
    port.SetPortEvent(SERIAL_EV_CONTINUE);
    const HANDLE waits[] = {g_comReplyReady.m_hObject, m_stopAsked.m_hObject};
    // There is no time limit here: only the reply or a stop request ends the wait.
    WaitForMultipleObjects(2, waits, FALSE, INFINITE);
}

// An empty queue gets the next pending frame only outside firmware mode, and either way 0 is
// returned, so a new record is handed over by a later call.
int CLinkDrives::SerialHandOver()
{
    if (!m_session.IsConnected())
        return 0;
    CSingleLock lock(&g_linkLock, TRUE);
    CKTVCommand& command = m_session.GetCommand();
    if (!command.GetHead()) {
        if (!g_firmwareMode)
            command.AddRecord(m_session.NextPendingFrame());
        return 0;
    }
    ResetLinkFlags();
    // The pointer refers to the head still in the queue, so the record must stay there while the
    // port uses it.
    g_serialRecord = command.GetHead();
    return 1;
}
