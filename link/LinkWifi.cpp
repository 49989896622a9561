// The WiFi link: connecting, reconnecting after time-outs, closing.
#include "link/LinkSession.h"
#include "link/SocketLinkState.h"
#include "link/TransportState.h"
#include "link/WifiLinkState.h"
#include "link/LinkViewMessages.h"
#include "model/LinkState.h"
#include "platform/core/TimeSource.h"

namespace {

// Time-outs in a row that are answered by reconnecting before the link is given up.
constexpr int kWifiReconnects = 3;

}  // namespace

// A failed connect shows the failure box, posts state 0 and returns before the queue, counters and
// connected mark are touched.
int CLinkSession::ConnectWifi()
{
    m_command.SetOwner(m_owner);
    if (!ConnectWifiSocket(m_socket, m_owner)) {
        ShowLinkFailure();
        Post(WM_LINK_CONNECT_STATE, 0);
        return 0;
    }
    g_wifiRetries = 0;
    g_wifiTimeouts = 0;
    // Drops the records of an earlier link before the first reads are requested below.
    m_command.ClearQueue();
    m_transfers.SetTransferCounter(0);
    m_connected = 1;
    {
        CSingleLock lock(&g_linkLock, TRUE);
        m_transfers.ReadSystemBlocks(1);
        m_transfers.ReadPreset(0);
    }
    Post(WM_LINK_CONNECT_STATE, 1);
    g_wifiReplyAwaited = 0;
    g_wifiReplyDone = 0;
    return 1;
}

void CLinkSession::DisconnectWifi()
{
    m_socket.Close();
    LinkClosed();
}

// Unlike ConnectWifi it keeps the queue and the retry count and shows nothing; 0 means that the
// new connect failed.
int CLinkSession::ReconnectWifi()
{
    m_socket.Close();
    Sleep(m_timings.wifiClosePauseMs);
    if (!ConnectWifiSocket(m_socket, m_owner))
        return 0;
    Sleep(m_timings.wifiSettleMs);
    return 1;
}

void CLinkSession::OnWifiTimeout()
{
    // Counted before comparing: time-outs 1 and 2 reconnect, the third makes 3 < 3 false and gives
    // the link up.
    if (++g_wifiRetries < kWifiReconnects) {
        ReconnectWifi();
        m_command.ResetParser();
        ResumeIoWorker();
        return;
    }
    // The pause also clears the connected mark, before the socket is closed.
    StopIoWorker(1);
    DisconnectWifi();
    g_wifiRetries = 0;
    ShowLinkFailure();
}
