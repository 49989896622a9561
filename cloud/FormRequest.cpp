#include "cloud/FormRequest.h"

#include "cloud/CloudText.h"
#include "platform/io/HttpConnection.h"

FormReply SendFormRequest(CHttpConnection& connection, const char* path, const std::optional<std::string>& body,
                          bool needStatus200)
{
    FormReply reply;
    const auto request = connection.OpenRequest(HTTP_VERB_POST, path);
    if (!request)
        return reply;
    if (body)
        request->SendRequest("Content-Type: application/x-www-form-urlencoded", 0, body->data(),
                             static_cast<DWORD>(body->size()));
    else
        request->SendRequest();
    DWORD status = 0;
    if (needStatus200 && (!request->QueryInfoStatusCode(status) || status != HTTP_STATUS_OK)) {
        reply.outcome = FormReply::Outcome::BadStatus;
        return reply;
    }
    CString line;
    request->ReadString(line);
    reply.line = ThroughAnsiCodePage(line.str());
    reply.outcome = FormReply::Outcome::Replied;
    return reply;
}
