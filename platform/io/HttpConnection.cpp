#include "platform/io/HttpConnection.h"

#include "platform/io/HttpAddress.h"

std::unique_ptr<CHttpFile> CHttpConnection::OpenRequest(int verb, const char* objectPath, const char*, DWORD,
                                                        const char**, const char*, DWORD)
{
    if (verb != HTTP_VERB_POST || !IsObjectPath(objectPath))
        return nullptr;
    return std::make_unique<CHttpFile>(HttpUrl(m_server, m_port, objectPath), m_agent, m_timeouts);
}
