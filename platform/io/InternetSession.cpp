#include "platform/io/InternetSession.h"

#include <mutex>

#include "platform/io/CurlHandle.h"
#include "platform/io/HttpAddress.h"

namespace {

std::mutex g_defaultsMutex;
InternetTimeouts g_defaultTimeouts;

// One connect to the server, closed again at once: no connection, no request.
bool CanConnect(const CString& server, INTERNET_PORT port, int connectMs)
{
    CURL* easy = NewCurlHandle(HttpUrl(server, port, "/"), connectMs);
    if (!easy)
        return false;
    curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
    const CURLcode result = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    return result == CURLE_OK;
}

}  // namespace

CInternetSession::CInternetSession(const char* agent, DWORD, DWORD)
    : m_agent(agent ? agent : ""), m_timeouts(DefaultTimeouts())
{
}

std::unique_ptr<CHttpConnection> CInternetSession::GetHttpConnection(const char* server, INTERNET_PORT port,
                                                                     const char*, const char*)
{
    const CString name(server);
    if (!IsServerName(name) || !CanConnect(name, port, m_timeouts.connectMs))
        return nullptr;
    return std::make_unique<CHttpConnection>(name, port, m_agent, m_timeouts);
}

void CInternetSession::SetDefaultTimeouts(const InternetTimeouts& timeouts)
{
    std::lock_guard<std::mutex> lock(g_defaultsMutex);
    g_defaultTimeouts = timeouts;
}

InternetTimeouts CInternetSession::DefaultTimeouts()
{
    std::lock_guard<std::mutex> lock(g_defaultsMutex);
    return g_defaultTimeouts;
}
