#pragma once
// The login request: "username=...&password=..." to "/sound/dologin" on the
// cloud server. The password goes in the form as the service expects it
// (plain HTTP); it is never logged or kept beyond the request.
// Errors of the HTTP layer pass to the caller as CInternetException.

#include "platform/core/CString.h"

class CInternetSession;

enum class LoginOutcome {
    NoConnection,  // the server could not be reached
    NoRequest,     // no request could be opened
    BadStatus,     // the server answered with a status other than 200
    Unreadable,    // the reply is no JSON object, or its "code" is missing or no number
    Refused,       // "code" not 0: wrong user name or password
    Accepted,      // "code" 0
};

// Sets g_cloudUserName to the user once the server has answered with 200.
LoginOutcome RunCloudLogin(CInternetSession& session, const CString& user, const CString& password);
