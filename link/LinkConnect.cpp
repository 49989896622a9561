// Connecting and disconnecting the link.
#include "link/FirmwareFlags.h"
#include "link/HidLinkState.h"
#include "link/IoWorkerEvents.h"
#include "link/LinkClock.h"
#include "link/LinkSession.h"
#include "link/LinkViewMessages.h"
#include "link/AuxNotifyWindow.h"
#include "link/WifiLinkState.h"
#include "model/FrameBuilders.h"
#include "model/KTV_Data.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "platform/core/CCriticalSection.h"
#include "platform/core/TimeSource.h"

// Works as a toggle: a connected session is closed by its current mode, while an unconnected one
// is switched to USB whatever mode was set before.
void CLinkSession::OnConnect()
{
    if (m_connected) {
        // The worker is stopped before the link under it is closed, the same order as in
        // PauseAndClose.
        StopIoWorker(1);
        Sleep(m_timings.disconnectPauseMs);
        CloseLinkByMode(*this);
        return;
    }
    g_linkMode = LINK_USB;
    if (!OpenHidDevice()) {
        ShowUsbFailure();
        return;
    }
    // Records left from an earlier link must go before the worker resumes, or it would send them
    // to the newly opened device.
    m_command.ClearQueue();
    if (m_data)
        m_data->ClearAllDirty(0);
    m_transfers.SetTransferCounter(0);
    m_connected = 1;
    m_transfers.ReadSystemBlocks(0);
    m_worker.ClearInReport();
    Post(WM_LINK_CONNECT_STATE, 1);
    ResumeIoWorker();
}

// Returns the state after the toggle; a USB open that fails leaves it at 0.
int CLinkSession::ToggleConnection()
{
    OnConnect();
    return m_connected;
}

void CLinkSession::ConnectByMode()
{
    switch (g_linkMode.load()) {
    case LINK_WIFI:
        ConnectWifi();
        return;
    case LINK_USB:
        if (!OpenHidDevice()) {
            ShowLinkFailure();
            return;
        }
        m_transfers.SetTransferCounter(0);
        m_connected = 1;
        m_command.SetOwner(m_owner);
        {
            // One lock spans both reads so that no other holder of g_linkLock comes between them,
            // and it is released before the worker resumes.
            CSingleLock lock(&g_linkLock, TRUE);
            m_transfers.ReadSystemBlocks(1);
            m_transfers.ReadPreset(0);
        }
        m_worker.ClearInReport();
        ResumeIoWorker();
        return;
    case LINK_COM:
        return;
    }
}

int CLinkSession::OpenHidDevice()
{
    // While this is 0, CanWrite refuses new exchanges and the report loops end, so it stays 0
    // during the reopen and after a failed one.
    g_linkActive = 0;
    m_lastHidOpen = OpenHidTransport();
    if (m_lastHidOpen != HidOpen::Opened)
        return 0;
    g_linkActive = 1;
    // An open made while the session still counts as connected keeps the retry count.
    if (!m_connected)
        g_wifiRetries = 0;
    return 1;
}

void CLinkSession::CloseHid()
{
    GetHidTransport().Close();
    m_worker.ClearReports();
    LinkClosed();
}

void CLinkSession::LinkClosed()
{
    m_connected = 0;
    g_transferBusy = 0;
    g_deviceOnline = 0;
    if (m_data)
        m_data->ClearAllDirty(0);
    Post(WM_LINK_CLOSED);
    Post(WM_LINK_CONNECT_STATE, 0);
}

int CLinkSession::ReopenHid()
{
    CloseHid();
    return OpenHidDevice();
}

void CLinkSession::OnReopenHid()
{
    if (ReopenHid())
        ResumeIoWorker();
}

void CLinkSession::Disconnect()
{
    if (m_connected)
        PauseAndClose();
}

// Passing the mode in use keeps the link; a different one closes it.
void CLinkSession::DisconnectFromMode(int mode)
{
    if (mode != g_linkMode)
        Disconnect();
}

void CLinkSession::PauseAndClose()
{
    StopIoWorker(1);
    CloseLinkByMode(*this);
}

// Brings the link back in firmware mode. A nonzero keepLink spares Wi-Fi and COM a new connect,
// but USB searches for its device regardless, unless the update was aborted. Each failure puts
// g_firmwareMode back to 0 and empties the queue before returning 0.
int CLinkSession::ReconnectAfterUpgrade(int keepLink)
{
    g_firmwareMode = 1;
    switch (g_linkMode.load()) {
    case LINK_USB:
        // After an abort the device is neither searched for nor reopened, and the queue is kept;
        // only the events change, so that the worker turns to the firmware exchange.
        if (g_upgradeAbort) {
            g_ioWorkerEvents.Set(IO_EV_FIRMWARE);
            g_ioWorkerEvents.Reset(IO_EV_NORMAL);
            return 1;
        }
        if (!SearchForUpdate()) {
            g_firmwareMode = 0;
            ShowLinkFailure();
            m_command.ClearQueue();
            return 0;
        }
        m_command.ClearQueue();
        break;
    case LINK_WIFI:
        // A failed connect has closed the socket and told the user.
        if (!keepLink && !ConnectWifi()) {
            g_firmwareMode = 0;
            m_command.ClearQueue();
            return 0;
        }
        break;
    case LINK_COM:
        if (!keepLink && !OpenComLink()) {
            g_firmwareMode = 0;
            ShowLinkFailure();
            m_command.ClearQueue();
            return 0;
        }
        break;
    }
    return ResumeIoWorker();
}

bool CLinkSession::SearchForUpdate()
{
    // The clock starts before the first try, so the time that try takes counts towards the limit.
    const LONGLONG start = LinkCounter();
    if (OpenHidDevice())
        return true;
    Post(WM_LINK_STATUS_TEXT, LINK_TEXT_SEARCHING);
    // The limit is tested before the pause, not after it, so the last try can start up to one
    // pause, plus the callback's time, beyond searchLimitS.
    while (SecondsSince(start) <= m_timings.searchLimitS) {
        if (m_betweenTries)
            m_betweenTries();
        Sleep(m_timings.searchRetryMs);
        if (OpenHidDevice())
            return true;
    }
    return false;
}

// Without a connection the command is dropped, not kept for later.
void CLinkSession::SendCommand(int item, int preset)
{
    if (!m_connected)
        return;
    CSingleLock lock(&g_linkLock, TRUE);
    m_command.AddRecord(BuildSystemFrame(item, preset));
}
