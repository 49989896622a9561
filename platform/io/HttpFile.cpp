#include "platform/io/HttpFile.h"

#include <cstring>

#include "platform/io/HttpRequestHeaders.h"
#include "platform/io/HttpTransfer.h"
#include "platform/io/InternetException.h"

CHttpFile::CHttpFile(std::string url, const CString& agent, const InternetTimeouts& timeouts)
    : m_url(std::move(url)), m_agent(agent), m_timeouts(timeouts)
{
}

CHttpFile::~CHttpFile() = default;

BOOL CHttpFile::AddRequestHeaders(const char* headers, DWORD flags, int length)
{
    if (m_transfer || !headers)
        return FALSE;
    const std::size_t size = length < 0 ? std::strlen(headers) : static_cast<std::size_t>(length);
    AddHeaderLines(m_headers, std::string_view(headers, size), (flags & HTTP_ADDREQ_FLAG_ADD_IF_NEW) != 0);
    return TRUE;
}

BOOL CHttpFile::SendRequest(const char* headers, DWORD headersLength, const void* body, DWORD bodyLength)
{
    if (headers) {
        const bool terminated = headersLength == 0 || headersLength == static_cast<DWORD>(-1);
        AddRequestHeaders(headers, HTTP_ADDREQ_FLAG_ADD_IF_NEW, terminated ? -1 : static_cast<int>(headersLength));
    }
    if (!SendRequestEx(body ? bodyLength : 0))
        return FALSE;
    if (body && bodyLength > 0)
        Write(body, bodyLength);
    return EndRequest();
}

BOOL CHttpFile::SendRequestEx(DWORD totalLength, DWORD, DWORD)
{
    if (m_transfer)
        return FALSE;
    m_transfer = std::make_unique<HttpTransfer>(m_url, m_agent.str(), m_headers, m_timeouts, totalLength);
    return TRUE;
}

void CHttpFile::Write(const void* data, UINT count) { Transfer().Feed(data, count); }

BOOL CHttpFile::EndRequest(DWORD, DWORD)
{
    Transfer().Finish();
    return TRUE;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& status) const
{
    if (!m_transfer || m_transfer->Status() == 0)
        return FALSE;
    status = static_cast<DWORD>(m_transfer->Status());
    return TRUE;
}

UINT CHttpFile::Read(void* buffer, UINT count) { return static_cast<UINT>(Transfer().Read(buffer, count)); }

BOOL CHttpFile::ReadString(CString& line)
{
    std::string text;
    char ch = 0;
    bool any = false;
    while (Read(&ch, 1) == 1) {
        any = true;
        if (ch == '\n')
            break;
        text += ch;
    }
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(std::move(text));
    return any ? TRUE : FALSE;
}

void CHttpFile::Close() { m_transfer.reset(); }

HttpTransfer& CHttpFile::Transfer()
{
    if (!m_transfer)
        throw CInternetException(ERROR_INTERNET_INCORRECT_HANDLE_STATE, "The request has not been sent");
    return *m_transfer;
}
