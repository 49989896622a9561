#include "cloud/CloudLogin.h"

#include "cloud/CloudReply.h"
#include "cloud/CloudServer.h"
#include "cloud/FormEncoding.h"
#include "cloud/FormRequest.h"
#include "model/SharedStrings.h"
#include "platform/io/InternetSession.h"

LoginOutcome RunCloudLogin(CInternetSession& session, const CString& user, const CString& password)
{
    const auto connection = session.GetHttpConnection(CloudServer(), CloudPort());
    if (!connection)
        return LoginOutcome::NoConnection;
    const FormReply reply =
        SendFormRequest(*connection, "/sound/dologin", FormBody({{"username", user}, {"password", password}}), true);
    if (reply.outcome == FormReply::Outcome::NoRequest)
        return LoginOutcome::NoRequest;
    if (reply.outcome == FormReply::Outcome::BadStatus)
        return LoginOutcome::BadStatus;
    g_cloudUserName = user;
    const auto code = CloudReply(reply.line).Code();
    if (!code)
        return LoginOutcome::Unreadable;
    return *code == 0 ? LoginOutcome::Accepted : LoginOutcome::Refused;
}
