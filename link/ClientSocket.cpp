/*
 * Couples the TCP client to the command object's parser through the shared g_socketRxBuffer. The
 * constructor hooks the receive notification, ConnectWifiSocket arms the blocking flag and
 * connects, and OnReceive clears the flag, takes the bytes and parses them under g_linkLock while
 * a reply is awaited. Nothing is parsed until SetCommand has supplied a command object.
 */
#include "link/ClientSocket.h"

#include "link/SocketLinkState.h"
#include "model/LinkState.h"
#include "model/SharedStrings.h"
#include "platform/core/TimeSource.h"

namespace {

constexpr int kSocketError = -1;
// Lets the rest of a reply that is on its way arrive with the first bytes.
constexpr DWORD kBeforeParseMs = 10;

}  // namespace

CClientSocket::CClientSocket()
{
    m_client.SetReceiveHandler([this] { OnReceive(0); });
}

BOOL CClientSocket::Connect(const char* address, UINT port)
{
    // Without this test the cast to WORD would wrap, and 65537 would connect to port 1.
    if (port > 0xFFFF)
        return FALSE;
    return m_client.Connect(address, static_cast<WORD>(port), kSocketBlockingLimitMs) == 0 ? TRUE : FALSE;
}

int CClientSocket::Send(const void* data, int length)
{
    // A negative length would become a huge size_t in the cast below.
    if (length < 0)
        return kSocketError;
    std::size_t sent = 0;
    const IoStatus status = m_client.Send(data, static_cast<std::size_t>(length), sent, kSocketBlockingLimitMs);
    return status == IoStatus::Done ? static_cast<int>(sent) : kSocketError;
}

void CClientSocket::OnReceive(int)
{
    m_armed = 0;  // the device answers: no blocking call needs cutting short
    const int count = ReceiveToBuffer();
    if (!g_wifiReplyAwaited || !m_command || count <= 0)
        return;  // unawaited bytes stay unparsed until the next receive replaces them
    Sleep(kBeforeParseMs);
    // Held to the end of the function, so the done flag is also set under the lock.
    CSingleLock linkLock(&g_linkLock, TRUE);
    if (m_command->ParseSocketBytes({g_socketRxBuffer.data(), static_cast<std::size_t>(count)}))
        g_wifiReplyDone = 1;
}

UINT CClientSocket::ArmBlockingLimit(UINT)
{
    m_armed = 1;
    return 0;
}

int CClientSocket::ReceiveToBuffer()
{
    std::size_t got = 0;
    // The limit of 0 takes only what has already arrived. Nothing waiting and a closed peer both
    // count as 0 bytes, which OnReceive drops just as it drops an error.
    switch (m_client.Receive(g_socketRxBuffer.data(), g_socketRxBuffer.size(), got, 0)) {
    case IoStatus::Done:
        return static_cast<int>(got);
    case IoStatus::TimedOut:
    case IoStatus::Closed:
        return 0;
    default:
        return kSocketError;
    }
}

void CClientSocket::LogSend(const BYTE*, int) {}

BOOL ConnectWifiSocket(CClientSocket& socket, HWND owner)
{
    socket.ArmBlockingLimit(kSocketBlockingLimitMs);
    socket.SetOwner(owner);
    if (socket.Connect(g_wifiAddress, g_wifiPort))
        return TRUE;
    socket.Close();
    return FALSE;
}
