#pragma once
// A TCP client connection for the WiFi link: a connect that gives up after a
// time limit, sends and receives that wait at most the time given, and a
// receive handler called on the event-loop thread whenever data or the
// peer's close waits (see ReadWatch.h).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/io/IoStatus.h"
#include "platform/io/ReadWatch.h"
#include "platform/io/UniqueFd.h"

class TcpClient {
public:
    TcpClient() = default;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Connects to a numeric IPv4 or IPv6 address; 0, or the errno why not
    // (ETIMEDOUT after the limit, ECONNREFUSED, EINVAL for an address that is
    // not numeric), and then nothing stays open. An open connection is closed first.
    int Connect(const std::string& address, WORD port, int timeoutMs);
    bool IsConnected() const { return m_fd.IsValid(); }
    void Close();

    // Sends the whole buffer within the limit; sent tells how far it got.
    // Closed when the peer has gone, and the connection is closed then.
    IoStatus Send(const void* data, std::size_t size, std::size_t& sent, int timeoutMs);

    // Takes what has come, up to size bytes, waiting at most timeoutMs for
    // the first. Closed when the peer has closed the connection, which is
    // then closed here too (and its watch ended).
    IoStatus Receive(void* buffer, std::size_t size, std::size_t& got, int timeoutMs);

    // Called while connected whenever data or the peer's close waits; a
    // handler that does not take the data is called again.
    void SetReceiveHandler(std::function<void()> onReceive);

    int LastError() const { return m_lastError; }

private:
    int FailConnect(int error);
    IoStatus Fail(int error);
    IoStatus PeerClosed(int error);
    void Watch();

    UniqueFd m_fd;
    std::function<void()> m_onReceive;
    std::unique_ptr<ReadWatch> m_watch;  // after m_fd: ends before the descriptor closes
    int m_lastError = 0;
};
