#pragma once
// The TCP client of the WiFi link. Every call runs on the user-interface
// thread: received bytes are handed to the command object's reply parser
// there, through the event loop's notification, and the calls that wait give
// up after a second so that the windows never freeze for long.

#include "link/KTVCommand.h"
#include "platform/io/TcpClient.h"

// A blocking call waits at most this long.
constexpr int kSocketBlockingLimitMs = 1000;

class CClientSocket {
public:
    CClientSocket();
    virtual ~CClientSocket() = default;
    CClientSocket(const CClientSocket&) = delete;
    CClientSocket& operator=(const CClientSocket&) = delete;

    // The view's command object, which receives the bytes.
    void SetCommand(CKTVCommand* command) { m_command = command; }
    void SetOwner(HWND owner) { m_owner = owner; }
    HWND GetOwner() const { return m_owner; }

    // Connects within the limit; FALSE when the device does not answer, and
    // then nothing stays open.
    BOOL Connect(const char* address, UINT port);
    bool IsConnected() const { return m_client.IsConnected(); }
    void Close() { m_client.Close(); }
    // The whole buffer in one call within the limit; the count sent, or -1
    // (SOCKET_ERROR) when the connection failed or closed.
    int Send(const void* data, int length);

    // Received data or the peer's close waits: takes what came into
    // g_socketRxBuffer and, while a reply is awaited, parses it.
    virtual void OnReceive(int errorCode);

    // The blocking limit runs until the device first answers. The limit
    // itself is fixed (kSocketBlockingLimitMs) and needs no timer: 0.
    UINT ArmBlockingLimit(UINT milliseconds);
    void DisarmBlockingLimit() { m_armed = 0; }
    int IsArmed() const { return m_armed; }

    // Every frame sent by the link's steps passes here, for a monitor to log.
    virtual void LogSend(const BYTE* data, int length);

private:
    // Takes up to 150 bytes into g_socketRxBuffer; the count, 0 when the
    // peer closed or nothing waits, -1 on an error.
    int ReceiveToBuffer();

    TcpClient m_client;
    HWND m_owner = nullptr;
    CKTVCommand* m_command = nullptr;
    int m_armed = 0;
};

// How the view connects: the blocking limit armed, the view as owner, the
// device at g_wifiAddress:g_wifiPort. FALSE, with the socket closed, when
// the device does not answer.
BOOL ConnectWifiSocket(CClientSocket& socket, HWND owner);
