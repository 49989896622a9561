#pragma once
// An Internet session: the agent name and time limits that its HTTP
// connections use. Sessions and their connections stay on one thread.

#include <memory>

#include "platform/core/CString.h"
#include "platform/io/HttpConnection.h"
#include "platform/io/InternetTypes.h"

class CInternetSession {
public:
    explicit CInternetSession(const char* agent = nullptr, DWORD context = 1,
                              DWORD accessType = INTERNET_OPEN_TYPE_PRECONFIG);
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;

    // Connects to the server (name or address) once to see that it answers;
    // nullptr when it cannot be reached within the connect limit. Requests
    // of the connection then make their own connections as they need them.
    std::unique_ptr<CHttpConnection> GetHttpConnection(const char* server, INTERNET_PORT port = 80,
                                                       const char* userName = nullptr,
                                                       const char* password = nullptr);

    // The limits new sessions start with (for the whole program).
    static void SetDefaultTimeouts(const InternetTimeouts& timeouts);
    static InternetTimeouts DefaultTimeouts();
    void SetTimeouts(const InternetTimeouts& timeouts) { m_timeouts = timeouts; }

private:
    CString m_agent;
    InternetTimeouts m_timeouts;
};
