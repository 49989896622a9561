#include "platform/io/HttpTransfer.h"

#include <algorithm>
#include <cstring>

#include "platform/io/CurlHandle.h"
#include "platform/io/InternetException.h"

namespace {

// Reply bytes held before curl is asked to wait for the reader.
constexpr std::size_t kMaxBuffered = 256 * 1024;
// The longest single wait, so that the time limits are checked in time.
constexpr int kPollSliceMs = 50;
// A body earns its deadline one more second for every 8 KiB, as over a
// 64 kbit/s uplink: a slow but honest upload of a preset file or a picture
// still fits, and a server taking it slower than that still ends.
constexpr std::uint64_t kSlowestBodyBytesPerSecond = 8 * 1024;

DWORD ErrorNumber(CURLcode code)
{
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_SEND_ERROR:
        return ERROR_INTERNET_CONNECTION_RESET;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return ERROR_INTERNET_CONNECTION_ABORTED;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:  // a reply that is no HTTP at all (HTTP/0.9)
        return ERROR_HTTP_INVALID_SERVER_RESPONSE;
    default:
        return ERROR_INTERNET_INTERNAL_ERROR;
    }
}

bool IsHeader(const std::string& line, const char* name)
{
    const std::size_t length = std::strlen(name);
    return line.size() > length && line[length] == ':' && strncasecmp(line.c_str(), name, length) == 0;
}

bool NamesHeader(const std::vector<std::string>& headers, const char* name)
{
    return std::any_of(headers.begin(), headers.end(), [&](const std::string& line) { return IsHeader(line, name); });
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url, const std::string& agent,
                           const std::vector<std::string>& headers, const InternetTimeouts& timeouts,
                           std::uint64_t bodyLength)
    : m_timeouts(timeouts), m_bodyLeft(bodyLength)
{
    m_easy = NewCurlHandle(url, timeouts.connectMs);
    m_multi = curl_multi_init();
    if (!m_easy || !m_multi)
        Fail(ERROR_INTERNET_INTERNAL_ERROR, "The HTTP request could not be set up");
    // libcurl asks for the encodings it can decode and decodes them; an
    // encoding asked for by hand would arrive undecoded.
    curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, "");
    // A body announced longer than a reply may be fails before it is read.
    curl_easy_setopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kHttpReplyLimit));
    for (const std::string& line : headers)
        if (!IsHeader(line, "Accept-Encoding"))
            m_headerList = curl_slist_append(m_headerList, line.c_str());
    // Only what the caller added goes out: no "Expect: 100-continue" wait and
    // no form content type on a request that has none.
    m_headerList = curl_slist_append(m_headerList, "Expect:");
    if (!NamesHeader(headers, "Content-Type"))
        m_headerList = curl_slist_append(m_headerList, "Content-Type:");
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headerList);
    if (!agent.empty())
        curl_easy_setopt(m_easy, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(m_easy, CURLOPT_POST, 1L);
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bodyLength));
    curl_easy_setopt(m_easy, CURLOPT_READFUNCTION, &HttpTransfer::OnRead);
    curl_easy_setopt(m_easy, CURLOPT_READDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnWrite);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorText);
    curl_multi_add_handle(m_multi, m_easy);
    Touch();
    m_deadline = m_lastActivity + std::chrono::milliseconds(timeouts.requestMs) +
                 std::chrono::milliseconds(bodyLength * 1000 / kSlowestBodyBytesPerSecond);
}

HttpTransfer::~HttpTransfer()
{
    if (m_multi && m_easy)
        curl_multi_remove_handle(m_multi, m_easy);
    if (m_easy)
        curl_easy_cleanup(m_easy);
    if (m_multi)
        curl_multi_cleanup(m_multi);
    curl_slist_free_all(m_headerList);
}

void HttpTransfer::Feed(const void* data, std::size_t size)
{
    if (size > m_bodyLeft)
        Fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE, "More body bytes were written than the request announced");
    m_bodyLeft -= size;
    m_outgoing.append(static_cast<const char*>(data), size);
    if (m_readPaused) {
        m_readPaused = false;
        curl_easy_pause(m_easy, m_writePaused ? CURLPAUSE_RECV : CURLPAUSE_CONT);
    }
    DriveUntil([this] { return m_outgoing.empty(); });
    if (m_finished)
        m_outgoing.clear();  // the server answered before taking the whole body: the rest is not wanted
}

void HttpTransfer::Finish()
{
    if (m_bodyLeft != 0)
        Fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE, "The request ended before its announced body was written");
    DriveUntil([this] { return m_headersDone; });
    if (!m_headersDone)
        Fail(ERROR_HTTP_INVALID_SERVER_RESPONSE, "The server sent no reply");
}

std::size_t HttpTransfer::Read(void* buffer, std::size_t size)
{
    DriveUntil([this] { return Buffered() != 0; });
    const std::size_t n = std::min(size, Buffered());
    std::memcpy(buffer, m_incoming.data() + m_readAt, n);
    m_readAt += n;
    // Read bytes are dropped in bulk, so that reading byte by byte stays cheap.
    if (m_readAt == m_incoming.size() || m_readAt >= kMaxBuffered) {
        m_incoming.erase(0, m_readAt);
        m_readAt = 0;
    }
    if (m_writePaused && Buffered() < kMaxBuffered) {
        m_writePaused = false;
        curl_easy_pause(m_easy, CURLPAUSE_CONT);
    }
    return n;
}

std::size_t HttpTransfer::OnRead(char* buffer, std::size_t size, std::size_t count, void* self)
{
    auto& t = *static_cast<HttpTransfer*>(self);
    if (t.m_outgoing.empty()) {
        if (t.m_bodyLeft == 0)
            return 0;
        t.m_readPaused = true;
        return CURL_READFUNC_PAUSE;
    }
    const std::size_t n = std::min(size * count, t.m_outgoing.size());
    std::memcpy(buffer, t.m_outgoing.data(), n);
    t.m_outgoing.erase(0, n);
    t.Touch();
    return n;
}

std::size_t HttpTransfer::OnWrite(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& t = *static_cast<HttpTransfer*>(self);
    if (t.Buffered() >= kMaxBuffered) {
        t.m_writePaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (!t.Admit(size * count))
        return 0;
    t.m_incoming.append(data, size * count);
    t.Touch();
    return size * count;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& t = *static_cast<HttpTransfer*>(self);
    const std::size_t n = size * count;
    t.Touch();
    // The blank line ends a header block; an interim (1xx) block is followed by the real one.
    if (n <= 2 && (n == 0 || data[0] == '\r' || data[0] == '\n')) {
        long status = 0;
        curl_easy_getinfo(t.m_easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 200) {
            t.m_status = status;
            t.m_headersDone = true;
        }
    }
    return n;
}

void HttpTransfer::DriveUntil(const std::function<bool()>& done)
{
    while (!done()) {
        // A body over the limit fails however libcurl goes on: its decoder
        // can drop the refusal and end the transfer as complete.
        if (m_replyTooLong || (m_finished && m_result != CURLE_OK))
            FailWithResult();
        if (m_finished)
            return;
        int running = 0;
        const CURLMcode code = curl_multi_perform(m_multi, &running);
        if (code != CURLM_OK)
            Fail(ERROR_INTERNET_INTERNAL_ERROR, curl_multi_strerror(code));
        CollectResult();
        if (m_finished)
            continue;
        // Checked even when bytes did come: a server that keeps sending a
        // little must not hold the exchange past its deadline.
        const auto left = TimeLeft();
        if (done())
            continue;
        curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(std::min<long long>(left.count() + 1, kPollSliceMs)),
                        nullptr);
    }
}

// Counts body bytes; false, and the exchange is to end, once they pass the limit.
bool HttpTransfer::Admit(std::size_t bodyBytes)
{
    m_bodyBytes += bodyBytes;
    m_replyTooLong = m_bodyBytes > kHttpReplyLimit;
    return !m_replyTooLong;
}

// The time until the nearer of the idle limit and the deadline; fails once either has passed.
std::chrono::milliseconds HttpTransfer::TimeLeft() const
{
    const auto now = std::chrono::steady_clock::now();
    if (now >= m_deadline)
        Fail(ERROR_INTERNET_TIMEOUT, "The server did not finish the exchange in time");
    const auto idleEnd = m_lastActivity + std::chrono::milliseconds(m_timeouts.receiveMs);
    if (now >= idleEnd)
        Fail(ERROR_INTERNET_TIMEOUT, "The server did not answer in time");
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::min(idleEnd, m_deadline) - now);
}

void HttpTransfer::FailWithResult() const
{
    if (m_replyTooLong || m_result == CURLE_FILESIZE_EXCEEDED)
        Fail(ERROR_HTTP_INVALID_SERVER_RESPONSE,
             "The server's reply is longer than " + std::to_string(kHttpReplyLimit >> 20) + " MiB");
    Fail(ErrorNumber(m_result), m_errorText[0] ? m_errorText : curl_easy_strerror(m_result));
}

void HttpTransfer::CollectResult()
{
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy) {
            m_finished = true;
            m_result = message->data.result;
        }
    }
}

void HttpTransfer::Fail(DWORD error, const std::string& text) { throw CInternetException(error, CString(text)); }
