/*
 * Runs a small HTTP server on a thread that lives as long as the object. For each connection the
 * thread reads one request, takes the next reply, records the request, and then sends the bytes,
 * with a trickle or a silent hold after them if the reply asks for it. The test's thread and the
 * server's share the reply queue and the recorded requests, both under m_mutex. A reply has to be
 * queued before its request has been read, or the default answer goes out. Waits are cut short so
 * that m_stop is noticed and the destructor can join.
 */
#include "tests/support/CloudTestServer.h"

#include <poll.h>
#include <strings.h>
#include <sys/socket.h>

#include <cstdlib>

namespace {

constexpr std::size_t kMaxRequest = 64 * 1024 * 1024;
// How often waits look at the stop flag.
constexpr int kSliceMs = 20;

const char* ReasonOf(int status) { return status == 200 ? "OK" : status == 404 ? "Not Found" : "Error"; }

}  // namespace

CannedReply CannedReply::Http(int status, const std::string& body)
{
    std::string bytes = "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) + "\r\n";
    bytes += "Content-Type: application/json;charset=UTF-8\r\n";
    // Counted in bytes, as the client reads them: {"code":0} gives 10.
    bytes += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    bytes += "Connection: close\r\n\r\n";
    return CannedReply{bytes + body, false, {}, 0};
}

std::string RecordedRequest::Header(const std::string& name) const
{
    // Starting at the first line break skips the request line. The last header has no break after
    // it, so end is npos there: substr takes the rest and the loop ends.
    std::size_t start = head.find("\r\n");
    while (start != std::string::npos && start + 2 < head.size()) {
        const std::size_t end = head.find("\r\n", start + 2);
        const std::string line = head.substr(start + 2, end - start - 2);
        // The colon must stand right after the name, so asking for "Content" does not match
        // "Content-Length".
        if (line.size() > name.size() && line[name.size()] == ':' &&
            strncasecmp(line.c_str(), name.c_str(), name.size()) == 0)
            return line.substr(line.find_first_not_of(' ', name.size() + 1));
        start = end;
    }
    return {};
}

// The thread uses the other members at once, so m_thread has to stay the last one declared in the
// class.
CloudTestServer::CloudTestServer() : m_thread([this] { Serve(); }) {}

CloudTestServer::~CloudTestServer()
{
    m_stop = true;
    m_thread.join();
}

void CloudTestServer::Queue(CannedReply reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.push_back(std::move(reply));
}

std::vector<RecordedRequest> CloudTestServer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void CloudTestServer::Serve()
{
    while (!m_stop)
        Handle(m_listener.Accept(kSliceMs));
}

void CloudTestServer::Handle(UniqueFd connection)
{
    RecordedRequest request;
    // Leaving before NextReply keeps a connection without a complete head from using up a queued
    // reply.
    if (!connection.IsValid() || !ReadRequest(connection.Get(), request))
        return;
    const CannedReply reply = NextReply();
    {
        // Recorded before the answer is sent, so a client that has its answer will find the
        // request in Requests().
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    // With MSG_NOSIGNAL a client that has already gone causes an error here, not a SIGPIPE that
    // would end the test program.
    send(connection.Get(), reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
    Trickle(connection.Get(), reply);
    if (!reply.hang)
        return;
    char sink[256];
    // Whatever the client still sends is read and dropped until it closes or the server stops.
    while (WaitReadable(connection.Get()) && recv(connection.Get(), sink, sizeof sink, 0) > 0) {
    }
}

// Reads up to the blank line, then as many body bytes as Content-Length says.
bool CloudTestServer::ReadRequest(int fd, RecordedRequest& request)
{
    std::size_t headEnd = std::string::npos;
    std::size_t total = kMaxRequest;
    char buffer[16384];
    while (request.raw.size() < total && WaitReadable(fd)) {
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        request.raw.append(buffer, static_cast<std::size_t>(got));
        // The search covers all bytes so far, so a blank line split between two reads is found.
        // With a head of 100 bytes and Content-Length 10, total becomes 114.
        if (headEnd == std::string::npos && (headEnd = request.raw.find("\r\n\r\n")) != std::string::npos) {
            request.head = request.raw.substr(0, headEnd);
            total = headEnd + 4 + std::strtoull(request.Header("Content-Length").c_str(), nullptr, 10);
        }
    }
    // Only a missing blank line rejects the request; a body cut short by the client is still
    // recorded.
    if (headEnd == std::string::npos)
        return false;
    request.body = request.raw.substr(headEnd + 4);
    // For "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives "/a".
    const std::size_t pathStart = request.head.find(' ') + 1;
    request.path = request.head.substr(pathStart, request.head.find(' ', pathStart) - pathStart);
    return true;
}

// False when the server is to stop.
bool CloudTestServer::WaitReadable(int fd)
{
    pollfd p{fd, POLLIN, 0};
    while (!m_stop) {
        if (poll(&p, 1, kSliceMs) > 0)
            return true;
    }
    return false;
}

void CloudTestServer::Trickle(int fd, const CannedReply& reply)
{
    if (reply.trickle.empty())
        return;
    pollfd p{fd, POLLRDHUP, 0};  // the client closing ends the trickle
    // The poll timeout is also the pace: the first piece follows trickleEveryMs after the main
    // bytes.
    while (!m_stop && poll(&p, 1, reply.trickleEveryMs) == 0) {
        if (send(fd, reply.trickle.data(), reply.trickle.size(), MSG_NOSIGNAL) < 0)
            return;
    }
}

CannedReply CloudTestServer::NextReply()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_replies.empty())
        return CannedReply::Http(200, "{\"code\":0}");
    CannedReply reply = std::move(m_replies.front());
    m_replies.pop_front();
    return reply;
}
