#include "platform/io/TcpClient.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/io/DescriptorWait.h"
#include "platform/io/DescriptorWrite.h"

namespace {

struct AddressList {
    addrinfo* first = nullptr;
    ~AddressList() { freeaddrinfo(first); }
};

}  // namespace

int TcpClient::Connect(const std::string& address, WORD port, int timeoutMs)
{
    Close();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    AddressList list;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &list.first) != 0 || !list.first)
        return FailConnect(EINVAL);
    const addrinfo& peer = *list.first;

    m_fd.Reset(socket(peer.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!m_fd.IsValid())
        return FailConnect(errno);
    if (connect(m_fd.Get(), peer.ai_addr, peer.ai_addrlen) != 0) {
        if (errno != EINPROGRESS)
            return FailConnect(errno);
        const DescriptorWaitResult wait = WaitForDescriptor(m_fd.Get(), POLLOUT, Deadline::After(timeoutMs));
        if (wait.kind == DescriptorWaitResult::TimedOut)
            return FailConnect(ETIMEDOUT);
        if (wait.kind == DescriptorWaitResult::Failed)
            return FailConnect(wait.error);
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(m_fd.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            return FailConnect(errno);
        if (error != 0)
            return FailConnect(error);
    }
    m_lastError = 0;
    Watch();
    return 0;
}

void TcpClient::Close()
{
    m_watch.reset();
    m_fd.Reset();
}

int TcpClient::FailConnect(int error)
{
    Close();
    m_lastError = error;
    return error;
}

IoStatus TcpClient::Fail(int error)
{
    m_lastError = error;
    return IoStatus::Failed;
}

IoStatus TcpClient::PeerClosed(int error)
{
    Close();
    m_lastError = error;
    return IoStatus::Closed;
}

IoStatus TcpClient::Send(const void* data, std::size_t size, std::size_t& sent, int timeoutMs)
{
    sent = 0;
    if (!IsConnected())
        return Fail(ENOTCONN);
    const DescriptorWriteResult result =
        WriteWithin(m_fd.Get(), DescriptorKind::Socket, data, size, Deadline::After(timeoutMs));
    sent = result.written;
    if (result.status == IoStatus::Closed)
        return PeerClosed(result.error);
    if (result.status == IoStatus::Failed)
        return Fail(result.error);
    return result.status;
}

IoStatus TcpClient::Receive(void* buffer, std::size_t size, std::size_t& got, int timeoutMs)
{
    got = 0;
    if (!IsConnected())
        return Fail(ENOTCONN);
    if (size == 0)
        return IoStatus::Done;  // recv would return 0, which means the peer closed
    const Deadline deadline = Deadline::After(timeoutMs);
    for (;;) {
        const DescriptorWaitResult wait = WaitForDescriptor(m_fd.Get(), POLLIN, deadline);
        if (wait.kind == DescriptorWaitResult::TimedOut)
            return IoStatus::TimedOut;
        if (wait.kind == DescriptorWaitResult::Failed)
            return Fail(wait.error);
        const ssize_t n = recv(m_fd.Get(), buffer, size, 0);
        if (n > 0) {
            got = static_cast<std::size_t>(n);
            return IoStatus::Done;
        }
        if (n == 0)
            return PeerClosed(0);
        if (errno == ECONNRESET)
            return PeerClosed(errno);
        if (errno != EAGAIN && errno != EINTR)
            return Fail(errno);
    }
}

void TcpClient::SetReceiveHandler(std::function<void()> onReceive)
{
    m_onReceive = std::move(onReceive);
    Watch();
}

void TcpClient::Watch()
{
    m_watch.reset();
    if (m_fd.IsValid() && m_onReceive)
        m_watch = WatchReadable(m_fd.Get(), [this] {
            const std::function<void()> handler = m_onReceive;  // the handler may replace itself
            handler();
        });
}
