#pragma once
// One HTTP request and its reply. Headers are added first; the body goes
// either whole (SendRequest) or announced and written in pieces
// (SendRequestEx, Write, EndRequest); then the status and the reply are read.
// Failures of the exchange throw CInternetException.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/CString.h"
#include "platform/io/InternetTypes.h"

class HttpTransfer;

class CHttpFile {
public:
    CHttpFile(std::string url, const CString& agent, const InternetTimeouts& timeouts);
    ~CHttpFile();
    CHttpFile(const CHttpFile&) = delete;
    CHttpFile& operator=(const CHttpFile&) = delete;

    // Header lines separated by "\r\n" (a last line end may be missing);
    // with HTTP_ADDREQ_FLAG_ADD_IF_NEW a header already added is kept.
    // FALSE once the request has been sent.
    BOOL AddRequestHeaders(const char* headers, DWORD flags = HTTP_ADDREQ_FLAG_ADD_IF_NEW, int length = -1);

    // Headers of length 0 or -1 are a zero-terminated text.
    BOOL SendRequest(const char* headers = nullptr, DWORD headersLength = 0, const void* body = nullptr,
                     DWORD bodyLength = 0);
    BOOL SendRequestEx(DWORD totalLength, DWORD flags = HSR_INITIATE, DWORD context = 1);
    void Write(const void* data, UINT count);
    BOOL EndRequest(DWORD flags = HSR_SYNC, DWORD context = 1);

    BOOL QueryInfoStatusCode(DWORD& status) const;
    // Up to count bytes of the reply body; 0 at its end.
    UINT Read(void* buffer, UINT count);
    // The next line of the reply without its line end; FALSE at the end.
    BOOL ReadString(CString& line);
    void Close();

private:
    HttpTransfer& Transfer();

    std::string m_url;
    CString m_agent;
    InternetTimeouts m_timeouts;
    std::vector<std::string> m_headers;
    std::unique_ptr<HttpTransfer> m_transfer;
};
