#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/io/InternetException.h"
#include "platform/io/InternetSession.h"
#include "tests/support/CloudTestServer.h"
#include "tests/support/ProxyVariables.h"

namespace {

constexpr const char* kForm = "Content-Type: application/x-www-form-urlencoded";

class HttpExchange : public testing::Test {
protected:
    HttpExchange() { m_session.SetTimeouts(InternetTimeouts{2000, 400}); }

    std::unique_ptr<CHttpFile> Open(const char* path = "/sound/dologin")
    {
        m_connection = m_session.GetHttpConnection("127.0.0.1", m_server.Port());
        EXPECT_TRUE(m_connection);
        return m_connection ? m_connection->OpenRequest(HTTP_VERB_POST, path) : nullptr;
    }

    static std::string ReadAll(CHttpFile& file, UINT piece)
    {
        std::string reply;
        char buffer[4096];
        while (UINT got = file.Read(buffer, std::min<UINT>(piece, sizeof buffer)))
            reply.append(buffer, got);
        return reply;
    }

    CloudTestServer m_server;
    CInternetSession m_session{"dsp-tuner"};
    std::unique_ptr<CHttpConnection> m_connection;
};

TEST_F(HttpExchange, FormRequestSendsItsHeaderAndBodyAndReadsTheReplyLine)
{
    m_server.Queue(CannedReply::Http(200, "{\"code\":0}\r\nsecond line"));
    auto file = Open();
    ASSERT_TRUE(file);
    const std::string body = "username=a%26b&password=x+y";
    ASSERT_TRUE(file->SendRequest(kForm, 0, body.data(), static_cast<DWORD>(body.size())));
    DWORD status = 0;
    ASSERT_TRUE(file->QueryInfoStatusCode(status));
    EXPECT_EQ(status, 200u);
    CString line;
    ASSERT_TRUE(file->ReadString(line));
    EXPECT_EQ(line, "{\"code\":0}");
    ASSERT_TRUE(file->ReadString(line));
    EXPECT_EQ(line, "second line");
    EXPECT_FALSE(file->ReadString(line));

    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head.substr(0, requests[0].head.find("\r\n")), "POST /sound/dologin HTTP/1.1");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].Header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(requests[0].Header("User-Agent"), "dsp-tuner");
    EXPECT_EQ(requests[0].Header("Expect"), "");
    EXPECT_EQ(requests[0].body, body);
}

TEST_F(HttpExchange, RequestWithoutBodySendsNoContentType)
{
    auto file = Open("/platform/sound/getBrand");
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->SendRequest());
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/platform/sound/getBrand");
    EXPECT_EQ(requests[0].Header("Content-Type"), "");
    EXPECT_EQ(requests[0].Header("Content-Length"), "0");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(HttpExchange, AnnouncedBodyWrittenInPiecesArrivesWholeAndLongReplyReadsExactly)
{
    std::string body(300 * 1024, '\0');
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7 + i / 251);
    std::string reply(700 * 1024, '\0');  // more than the layer buffers before it lets curl wait
    for (std::size_t i = 0; i < reply.size(); ++i)
        reply[i] = static_cast<char>(i * 13 + i / 1021);
    m_server.Queue(CannedReply::Http(200, reply));
    auto file = Open("/upload/uploadPic");
    ASSERT_TRUE(file);
    file->AddRequestHeaders("Content-Type: application/octet-stream\r\n\r\n");
    ASSERT_TRUE(file->SendRequestEx(static_cast<DWORD>(body.size())));
    for (std::size_t at = 0; at < body.size(); at += 8192)
        file->Write(body.data() + at, static_cast<UINT>(std::min<std::size_t>(8192, body.size() - at)));
    ASSERT_TRUE(file->EndRequest());
    EXPECT_EQ(ReadAll(*file, 1023), reply);
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_EQ(m_server.Requests()[0].body, body);
}

TEST_F(HttpExchange, StatusOtherThan200IsReportedNotRaised)
{
    m_server.Queue(CannedReply::Http(404, "missing"));
    auto file = Open();
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->SendRequest());
    DWORD status = 0;
    ASSERT_TRUE(file->QueryInfoStatusCode(status));
    EXPECT_EQ(status, 404u);
    EXPECT_EQ(ReadAll(*file, 100), "missing");
}

// {"code":0,"key":"k1"} and a line end, gzip-compressed.
const std::string kGzipReply(
    "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff\xab\x56\x4a\xce\x4f\x49\x55\xb2\x32\xd0\x51\xca\x4e\xad\x54\xb2\x52"
    "\xca\x36\x54\xaa\xe5\x02\x00\xca\xb4\x66\x3c\x16\x00\x00\x00",
    42);

// The layer asks only for what it decodes: a header set by hand, asking
// for something else, gives way.
TEST_F(HttpExchange, AsksForTheEncodingsItDecodesAndReadsTheReplyDecoded)
{
    m_server.Queue(CannedReply::Raw("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 42\r\n"
                                    "Connection: close\r\n\r\n" +
                                    kGzipReply));
    auto file = Open();
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->AddRequestHeaders("Accept-Encoding: compress\r\n"));
    ASSERT_TRUE(file->SendRequest());
    CString line;
    ASSERT_TRUE(file->ReadString(line));
    EXPECT_EQ(line, "{\"code\":0,\"key\":\"k1\"}");
    EXPECT_FALSE(file->ReadString(line));

    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string asked = requests[0].Header("Accept-Encoding");
    EXPECT_NE(asked.find("gzip"), std::string::npos) << asked;
    EXPECT_EQ(asked.find("compress"), std::string::npos) << asked;
}

// A proxy where nothing listens: the loopback server is still reached.
TEST_F(HttpExchange, LoopbackServerIsReachedPastTheProxy)
{
    WORD closedPort = 0;
    {
        CloudTestServer gone;
        closedPort = gone.Port();
    }
    const ProxyVariables proxy("http://127.0.0.1:" + std::to_string(closedPort));
    auto file = Open();
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->SendRequest());
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_EQ(m_server.Requests()[0].path, "/sound/dologin");
}

// Any other server still goes through the user's proxy: here the test
// server plays the proxy and sees the request for the named server.
TEST(HttpProxy, OtherServersGoThroughTheProxy)
{
    CloudTestServer proxyServer;
    const ProxyVariables proxy("http://127.0.0.1:" + std::to_string(proxyServer.Port()));
    CInternetSession session("dsp-tuner");
    session.SetTimeouts(InternetTimeouts{2000, 400});
    const auto connection = session.GetHttpConnection("cloud.example.com", 9305);
    ASSERT_TRUE(connection);
    auto file = connection->OpenRequest(HTTP_VERB_POST, "/sound/dologin");
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->SendRequest());
    ASSERT_EQ(proxyServer.Requests().size(), 1u);
    EXPECT_EQ(proxyServer.Requests()[0].path, "http://cloud.example.com:9305/sound/dologin");
}

TEST_F(HttpExchange, WritingMoreOrLessThanAnnouncedFails)
{
    auto file = Open();
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->SendRequestEx(4));
    EXPECT_THROW(file->Write("12345", 5), CInternetException);
    file->Write("12", 2);
    EXPECT_THROW(file->EndRequest(), CInternetException);
}

TEST(HttpConnect, RefusedOrUnusableServerGivesNoConnection)
{
    WORD closedPort = 0;
    {
        CloudTestServer gone;
        closedPort = gone.Port();
    }
    CInternetSession session;
    EXPECT_FALSE(session.GetHttpConnection("127.0.0.1", closedPort));
    EXPECT_FALSE(session.GetHttpConnection("", 80));
    EXPECT_FALSE(session.GetHttpConnection("127.0.0.1/x", 80));
    CloudTestServer server;
    auto connection = session.GetHttpConnection("127.0.0.1", server.Port());
    ASSERT_TRUE(connection);
    EXPECT_FALSE(connection->OpenRequest(HTTP_VERB_POST, "no/slash"));
    EXPECT_FALSE(connection->OpenRequest(HTTP_VERB_POST, "/a b"));
    EXPECT_TRUE(server.Requests().empty());  // the reachability check is no request
}

struct BrokenReply {
    const char* name;
    CannedReply reply;
    DWORD error;
    std::string bytesBeforeError;
};

class HttpBrokenReply : public HttpExchange, public testing::WithParamInterface<BrokenReply> {};

TEST_P(HttpBrokenReply, RaisesTheLayersErrorAfterWhatDidArrive)
{
    m_server.Queue(GetParam().reply);
    auto file = Open();
    ASSERT_TRUE(file);
    std::string got;
    try {
        file->SendRequest();
        char buffer[64];
        while (UINT n = file->Read(buffer, sizeof buffer))
            got.append(buffer, n);
        ADD_FAILURE() << "no error raised";
    } catch (const CInternetException& e) {
        EXPECT_EQ(e.m_dwError, GetParam().error);
        EXPECT_FALSE(e.GetErrorMessage().IsEmpty());
    }
    EXPECT_EQ(got, GetParam().bytesBeforeError);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HttpBrokenReply,
    testing::Values(
        BrokenReply{"Silent", CannedReply::Silent(), ERROR_INTERNET_TIMEOUT, ""},
        BrokenReply{"StallsInTheBody",
                    CannedReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{\"code\"", true),
                    ERROR_INTERNET_TIMEOUT, "{\"code\""},
        BrokenReply{"CutShort", CannedReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{\"code\":0"),
                    ERROR_INTERNET_CONNECTION_ABORTED, "{\"code\":0"},
        BrokenReply{"ClosedWithoutReply", CannedReply::Raw(""), ERROR_INTERNET_CONNECTION_ABORTED, ""},
        BrokenReply{"NotHttp", CannedReply::Raw("hello\r\n\r\n"), ERROR_HTTP_INVALID_SERVER_RESPONSE, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
