// The timer pump of the serial and TCP links: one step per tick.
#include "link/HidLinkState.h"
#include "link/LinkDrives.h"
#include "link/LinkMessages.h"
#include "link/LinkSession.h"
#include "link/SocketLinkState.h"
#include "link/TransportState.h"
#include "link/WifiLinkState.h"
#include "model/LinkState.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/core/MessagePost.h"

namespace {

// Ticks a deferred record waits before its first send.
constexpr int kSerialDeferralTicks = 50;
constexpr int kWifiDeferralTicks = 20;
// Ticks without an answer before the link is given up (serial) or reconnected (TCP).
constexpr int kSerialGiveUpTicks = 200;
constexpr int kWifiReplyTicks = 80;
constexpr int kWifiReconnects = 3;

void CountTick(CSendData& record) { record.SetAttempts(record.GetAttempts() + 1); }

// The record this tick works on; a head marked reserved is dropped instead.
CSendData* TickHead(CKTVCommand& command)
{
    CSendData* head = command.GetHead();
    if (head && head->GetReserved()) {
        command.RemoveHead();
        return nullptr;
    }
    return head;
}

}  // namespace

void CLinkDrives::OnSendTimer(UINT timerId)
{
    if (timerId != IDT_SEND_PUMP)
        return;
    switch (g_linkMode.load()) {
    case LINK_USB:
        if (g_hidWriteBusy)
            return;
        KeepQueued(2);
        SerialSendStep();
        return;
    case LINK_WIFI:
        KeepQueued(1);
        WifiSendStep();
        return;
    case LINK_COM:
        return;
    }
}

void CLinkDrives::KeepQueued(int count)
{
    CSingleLock lock(&g_linkLock, TRUE);
    CKTVCommand& command = m_session.GetCommand();
    while (command.GetCount() < count) {
        auto next = m_session.NextPendingFrame();
        if (!next)
            return;
        command.AddRecord(std::move(next));
    }
}

void CLinkDrives::ReportSent(const CSendData& record)
{
    const HWND owner = m_session.GetOwner();
    const bool nothingLeft = !record.HasMoreToSend();
    if (nothingLeft)
        PostMessage(owner, WM_LINK_TRANSFER_PROGRESS, static_cast<WPARAM>(record.GetProgressPos()), 0);
    if (nothingLeft && record.IsBatchEnd())
        PostMessage(owner, WM_LINK_TRANSFER_DONE, 0, 1);
    else if (record.IsDone())
        PostMessage(owner, WM_LINK_TRANSFER_DONE, 0, 0);
}

void CLinkDrives::GiveUp()
{
    if (g_linkMode == LINK_WIFI)
        m_session.DisconnectWifi();
    else
        m_session.Disconnect();
    CoreMessageBox("Connection failure!", MB_OK);
}

void CLinkDrives::SerialSendStep()
{
    CSingleLock lock(&g_linkLock, TRUE);
    CKTVCommand& command = m_session.GetCommand();
    CSendData* head = TickHead(command);
    if (!head)
        return;
    if (head->HasMoreToSend() && (head->GetBatchMember() || !head->GetDeferral() ||
                                  head->GetAttempts() >= kSerialDeferralTicks)) {
        command.WriteHeadSerial();
        head->SetPending(0);
        if (head->GetBatchMember()) {
            head->SetAttempts(0);
            ReportSent(*head);
        }
    }
    CountTick(*head);
    if (head->GetAttempts() > kSerialGiveUpTicks) {
        lock.Unlock();
        GiveUp();
    }
}

void CLinkDrives::SendOverSocket(CSendData& record)
{
    g_wifiReplyDone = 0;
    g_wifiReplyAwaited = 1;
    CClientSocket& socket = m_session.GetSocket();
    socket.LogSend(record.GetFrame(), record.GetLength());
    socket.Send(record.GetFrame(), record.GetLength());
    record.SetPending(0);
}

void CLinkDrives::WifiSendStep()
{
    CSingleLock lock(&g_linkLock, TRUE);
    CKTVCommand& command = m_session.GetCommand();
    CSendData* head = TickHead(command);
    if (!head)
        return;
    if (head->HasMoreToSend()) {
        if (head->GetDeferral() && head->GetAttempts() != kWifiDeferralTicks) {
            CountTick(*head);
            return;
        }
        SendOverSocket(*head);
        head->SetAttempts(0);
        if (head->GetBatchMember())
            ReportSent(*head);
        return;
    }
    // Sent: waiting for the reply, which removes the record.
    CountTick(*head);
    if (head->GetAttempts() <= kWifiReplyTicks)
        return;
    ++g_wifiRetries;
    ++g_wifiTimeouts;
    lock.Unlock();
    if (g_wifiRetries <= kWifiReconnects && m_session.ReconnectWifi()) {
        lock.Lock();
        if (CSendData* again = command.GetHead()) {
            again->SetAttempts(0);
            again->SetPending(1);
        }
        command.ResetParser();
        return;
    }
    GiveUp();
}
