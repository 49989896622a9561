#pragma once
// One HTTP server of a session: opens the requests sent to it.

#include <memory>

#include "platform/core/CString.h"
#include "platform/io/HttpFile.h"
#include "platform/io/InternetTypes.h"

class CHttpConnection {
public:
    CHttpConnection(const CString& server, INTERNET_PORT port, const CString& agent, const InternetTimeouts& timeouts)
        : m_server(server), m_port(port), m_agent(agent), m_timeouts(timeouts)
    {
    }
    CHttpConnection(const CHttpConnection&) = delete;
    CHttpConnection& operator=(const CHttpConnection&) = delete;

    // A request for the object path; nullptr when the path is not one
    // ("/..." without blanks or control characters) or the verb is not POST.
    std::unique_ptr<CHttpFile> OpenRequest(int verb, const char* objectPath, const char* referer = nullptr,
                                           DWORD context = 1, const char** acceptTypes = nullptr,
                                           const char* version = nullptr,
                                           DWORD flags = INTERNET_FLAG_EXISTING_CONNECT);

private:
    CString m_server;
    INTERNET_PORT m_port;
    CString m_agent;
    InternetTimeouts m_timeouts;
};
