#pragma once
// A form request of the cloud pages on a connection they opened: POST of the
// path with a form body (or none), the status checked where the request
// needs 200, and the reply's first line taken back into program text.
// Errors of the HTTP layer pass to the caller as CInternetException.

#include <optional>
#include <string>

#include "platform/core/CString.h"

class CHttpConnection;

struct FormReply {
    enum class Outcome { NoRequest, BadStatus, Replied } outcome = Outcome::NoRequest;
    CString line;  // the first reply line, converted
};

// body: an encoded form (FormBody) or nothing for a request without a body.
FormReply SendFormRequest(CHttpConnection& connection, const char* path, const std::optional<std::string>& body,
                          bool needStatus200);
