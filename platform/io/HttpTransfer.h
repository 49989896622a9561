#pragma once
// The exchange behind one CHttpFile, on libcurl's multi interface so that the
// caller can write the announced body in pieces and read the reply as it
// comes, each call waiting only as long as its piece needs. The reply is
// held to kHttpReplyLimit and the whole exchange to a deadline.

#include <chrono>
#include <cstdint>
#include <curl/curl.h>
#include <functional>
#include <string>
#include <vector>

#include "platform/io/InternetTypes.h"

class HttpTransfer {
public:
    HttpTransfer(const std::string& url, const std::string& agent, const std::vector<std::string>& headers,
                 const InternetTimeouts& timeouts, std::uint64_t bodyLength);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Sends the bytes as the next part of the body; returns when all of them are out.
    void Feed(const void* data, std::size_t size);
    // Waits for the reply's status line and headers.
    void Finish();
    long Status() const { return m_status; }
    std::size_t Read(void* buffer, std::size_t size);

private:
    static std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* self);
    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    void DriveUntil(const std::function<bool()>& done);
    void CollectResult();
    bool Admit(std::size_t bodyBytes);
    std::chrono::milliseconds TimeLeft() const;
    [[noreturn]] void FailWithResult() const;
    [[noreturn]] static void Fail(DWORD error, const std::string& text);
    void Touch() { m_lastActivity = std::chrono::steady_clock::now(); }
    std::size_t Buffered() const { return m_incoming.size() - m_readAt; }

    CURL* m_easy = nullptr;
    CURLM* m_multi = nullptr;
    curl_slist* m_headerList = nullptr;
    char m_errorText[CURL_ERROR_SIZE] = {};
    InternetTimeouts m_timeouts;

    std::uint64_t m_bodyLeft;  // announced bytes not yet fed
    std::string m_outgoing;    // fed bytes curl has not taken yet
    bool m_readPaused = false;

    std::string m_incoming;     // reply bytes, read up to m_readAt
    std::size_t m_readAt = 0;
    std::size_t m_bodyBytes = 0;   // arrived so far, decoded
    bool m_replyTooLong = false;
    bool m_writePaused = false;
    bool m_headersDone = false;
    long m_status = 0;

    bool m_finished = false;
    CURLcode m_result = CURLE_OK;
    std::chrono::steady_clock::time_point m_lastActivity;
    std::chrono::steady_clock::time_point m_deadline;
};
