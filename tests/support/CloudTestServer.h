#pragma once
// The cloud service's side in tests: an HTTP server on 127.0.0.1 at a port
// the system picks, one connection at a time on its own thread. It records
// every request byte for byte and answers each with the next canned reply.
// Connections that close without sending anything (reachability checks) are
// not recorded.

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/io/UniqueFd.h"
#include "tests/support/LoopbackListener.h"

struct CannedReply {
    std::string bytes;  // sent as they stand
    bool hang = false;  // keep the connection open afterwards, sending nothing more
    std::string trickle;  // sent again and again afterwards, until the client goes
    int trickleEveryMs = 0;

    // "HTTP/1.1 <status> ..." with Content-Length and Connection: close.
    static CannedReply Http(int status, const std::string& body);
    static CannedReply Raw(std::string bytes, bool hang = false) { return CannedReply{std::move(bytes), hang, {}, 0}; }
    // Takes the request and never answers.
    static CannedReply Silent() { return CannedReply{{}, true, {}, 0}; }
    // The bytes, then the piece every so often: never idle, never done.
    static CannedReply Trickle(std::string bytes, std::string piece, int everyMs)
    {
        return CannedReply{std::move(bytes), false, std::move(piece), everyMs};
    }
};

struct RecordedRequest {
    std::string raw;   // the whole request as it arrived
    std::string head;  // request line and header lines, up to the blank line
    std::string body;
    std::string path;  // from the request line

    // The value of the first header of that name (any case); empty when none.
    std::string Header(const std::string& name) const;
};

class CloudTestServer {
public:
    CloudTestServer();
    ~CloudTestServer();
    CloudTestServer(const CloudTestServer&) = delete;
    CloudTestServer& operator=(const CloudTestServer&) = delete;

    WORD Port() const { return m_listener.Port(); }
    // Replies are used in the order queued; with none left the answer is
    // status 200 with {"code":0}.
    void Queue(CannedReply reply);
    std::vector<RecordedRequest> Requests() const;

private:
    void Serve();
    void Handle(UniqueFd connection);
    bool ReadRequest(int fd, RecordedRequest& request);
    bool WaitReadable(int fd);
    void Trickle(int fd, const CannedReply& reply);
    CannedReply NextReply();

    LoopbackListener m_listener;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::deque<CannedReply> m_replies;
    std::vector<RecordedRequest> m_requests;
    std::thread m_thread;
};
