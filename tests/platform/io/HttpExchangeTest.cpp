/*
 * Runs the HTTP client layer over real sockets against a small server in the same process, and
 * checks both what the server received and what the client gave back. A test normally queues a
 * canned reply first, then opens a connection and a request, sends it, reads the reply and looks
 * at the server's record. A body goes out either whole through SendRequest, or as SendRequestEx,
 * Write and EndRequest in that order. Statuses and refused openings come back as values, while
 * broken, endless or late replies must raise CInternetException. The parameterized suites share
 * the fixture and differ only in the reply or body they use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/io/InternetException.h"
#include "platform/io/InternetSession.h"
#include "tests/support/CloudTestServer.h"
#include "tests/support/ProxyVariables.h"

namespace {

constexpr const char* kForm = "Content-Type: application/x-www-form-urlencoded";
// Must stay well below kRequestMs, so that a silent server runs into this limit before the
// deadline for the whole request does.
constexpr int kIdleMs = 400;
constexpr int kRequestMs = 1000;

class HttpExchange : public testing::Test {
protected:
    HttpExchange() { m_session.SetTimeouts(InternetTimeouts{2000, kIdleMs, kRequestMs}); }

    // The connection stays in the fixture so that it outlives the returned file; a second call
    // would replace it. A failure here is recorded but does not leave the test, so callers assert
    // on the returned pointer before using it.
    std::unique_ptr<CHttpFile> Open(const char* path = "/sound/dologin")
    {
        m_connection = m_session.GetHttpConnection("127.0.0.1", m_server.Port());
        EXPECT_TRUE(m_connection);
        return m_connection ? m_connection->OpenRequest(HTTP_VERB_POST, path) : nullptr;
    }

    // Reads until Read gives 0, asking for at most `piece` bytes at a time and never more than the
    // buffer holds. An exception from Read passes through and the bytes gathered so far are lost,
    // which is why the tests of broken replies have loops of their own.
    static std::string ReadAll(CHttpFile& file, UINT piece)
    {
        std::string reply;
        char buffer[4096];
        while (UINT got = file.Read(buffer, std::min<UINT>(piece, sizeof buffer)))
            reply.append(buffer, got);
        return reply;
    }

    // Members are destroyed in reverse order, so the connection goes first, then the session, and
    // the server last.
    CloudTestServer m_server;
    CInternetSession m_session{"dsp-tuner"};
    std::unique_ptr<CHttpConnection> m_connection;
};

TEST_F(HttpExchange, FormRequestSendsItsHeaderAndBodyAndReadsTheReplyLine)
{
    m_server.Queue(CannedReply::Http(200, "{\"code\":0}\r\nsecond line"));
    auto file = Open();
    ASSERT_TRUE(file);
    // Already form-encoded: the %26 and the plus sign must arrive as these same 27 bytes, neither
    // decoded nor encoded a second time.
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
    // The last line has no line end and was still returned as a line; only the call after it
    // reports the end.
    EXPECT_FALSE(file->ReadString(line));

    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head.substr(0, requests[0].head.find("\r\n")), "POST /sound/dologin HTTP/1.1");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].Header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(requests[0].Header("User-Agent"), "dsp-tuner");
    // libcurl can add "Expect: 100-continue" to a POST by itself and then wait for an interim
    // reply before it sends the body. The layer must keep that header out.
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
    // A POST without a body still states its length, so the server need not wait for more.
    EXPECT_EQ(requests[0].Header("Content-Length"), "0");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(HttpExchange, AnnouncedBodyWrittenInPiecesArrivesWholeAndLongReplyReadsExactly)
{
    // 300 KiB in pieces of 8192 bytes makes 37 full writes and a last one of 4096. The i / 251
    // term keeps the pattern from repeating every 256 bytes: byte 0 is 0 but byte 256 is 1, so a
    // lost or swapped block shows.
    std::string body(300 * 1024, '\0');
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7 + i / 251);
    std::string reply(700 * 1024, '\0');  // more than the layer buffers before it lets curl wait
    for (std::size_t i = 0; i < reply.size(); ++i)
        reply[i] = static_cast<char>(i * 13 + i / 1021);
    m_server.Queue(CannedReply::Http(200, reply));
    auto file = Open("/upload/uploadPic");
    ASSERT_TRUE(file);
    // The text ends with a blank line, which on the wire would close the header section. It must
    // not get there as such, or the rest of the headers would be taken for the body.
    file->AddRequestHeaders("Content-Type: application/octet-stream\r\n\r\n");
    ASSERT_TRUE(file->SendRequestEx(static_cast<DWORD>(body.size())));
    // The sizes written must add up to the number given to SendRequestEx, hence the min for the
    // last piece.
    for (std::size_t at = 0; at < body.size(); at += 8192)
        file->Write(body.data() + at, static_cast<UINT>(std::min<std::size_t>(8192, body.size() - at)));
    ASSERT_TRUE(file->EndRequest());
    // An odd read size keeps the reads from lining up with buffers whose size is a power of two,
    // so bytes left over between two reads are exercised too.
    EXPECT_EQ(ReadAll(*file, 1023), reply);
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_EQ(m_server.Requests()[0].body, body);
}

TEST_F(HttpExchange, StatusOtherThan200IsReportedNotRaised)
{
    m_server.Queue(CannedReply::Http(404, "missing"));
    auto file = Open();
    ASSERT_TRUE(file);
    // An HTTP error status is still a complete exchange, so sending succeeds and the body stays
    // readable; the caller has to ask for the status.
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
    // Content-Length counts the compressed bytes as sent, the same 42 that kGzipReply is built
    // with, and not the decoded text.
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
        // Borrows a free port from a server and lets the server go at the end of the block, so
        // that nothing listens on the number afterwards.
        CloudTestServer gone;
        closedPort = gone.Port();
    }
    const ProxyVariables proxy("http://127.0.0.1:" + std::to_string(closedPort));
    auto file = Open();
    ASSERT_TRUE(file);
    // Had the request gone to the proxy, it would have been refused; success means the server was
    // reached directly.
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
    // The third value is left at its default, since no deadline is tested here.
    session.SetTimeouts(InternetTimeouts{2000, 400});
    const auto connection = session.GetHttpConnection("cloud.example.com", 9305);
    ASSERT_TRUE(connection);
    auto file = connection->OpenRequest(HTTP_VERB_POST, "/sound/dologin");
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->SendRequest());
    ASSERT_EQ(proxyServer.Requests().size(), 1u);
    // A request sent to a proxy carries the whole URL in its first line, where a direct one
    // carries only the path.
    EXPECT_EQ(proxyServer.Requests()[0].path, "http://cloud.example.com:9305/sound/dologin");
}

TEST_F(HttpExchange, WritingMoreOrLessThanAnnouncedFails)
{
    auto file = Open();
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->SendRequestEx(4));
    // Five bytes against four announced are refused as a whole and count for nothing. The request
    // stays usable: the next two bytes are accepted, and EndRequest then fails because two of the
    // four are missing.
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
    // Refusal shows up when the connection is made, as an empty pointer and not as an exception.
    // The two names after it fail in the same way: one is empty, the other has a path in it.
    EXPECT_FALSE(session.GetHttpConnection("127.0.0.1", closedPort));
    EXPECT_FALSE(session.GetHttpConnection("", 80));
    EXPECT_FALSE(session.GetHttpConnection("127.0.0.1/x", 80));
    CloudTestServer server;
    auto connection = session.GetHttpConnection("127.0.0.1", server.Port());
    ASSERT_TRUE(connection);
    // A path has to start with a slash and may not hold a space, which would split the request
    // line.
    EXPECT_FALSE(connection->OpenRequest(HTTP_VERB_POST, "no/slash"));
    EXPECT_FALSE(connection->OpenRequest(HTTP_VERB_POST, "/a b"));
    EXPECT_TRUE(server.Requests().empty());  // the reachability check is no request
}

struct BrokenReply {
    const char* name;
    CannedReply reply;
    DWORD error;
    // What the reader must have been given by the time the error is raised; empty when the reply
    // fails before its body.
    std::string bytesBeforeError;
};

// Adds only the parameter interface, because TestWithParam would bring in testing::Test a second
// time beside the fixture.
class HttpBrokenReply : public HttpExchange, public testing::WithParamInterface<BrokenReply> {};

TEST_P(HttpBrokenReply, RaisesTheLayersErrorAfterWhatDidArrive)
{
    m_server.Queue(GetParam().reply);
    auto file = Open();
    ASSERT_TRUE(file);
    std::string got;
    // The error may come from sending or from a later read, depending on how far the reply gets,
    // so both are inside the block. `got` is declared outside it to keep the bytes that came
    // before the exception.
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

// StallsInTheBody and CutShort both announce 50 bytes and deliver fewer, 7 and 9. The first must
// end as a timeout, the second as an aborted connection, so the error tells a server that fell
// silent from one that hung up.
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

TEST_F(HttpExchange, ReplyBodyOfExactlyTheLimitArrivesWhole)
{
    // The limit itself is still allowed; the OneByteOver case below checks the first size that is
    // not.
    const std::string body(kHttpReplyLimit, 'x');
    m_server.Queue(CannedReply::Http(200, body));
    auto file = Open();
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->SendRequest());
    EXPECT_EQ(ReadAll(*file, 4096), body);
}

// Each line has a name of its own and 100 bytes of value. A hundred of them come to 11290 bytes:
// ten lines of 112 and ninety of 113.
std::string HeaderLines(std::size_t count)
{
    std::string lines;
    for (std::size_t i = 0; i < count; ++i)
        lines += "X-Fill-" + std::to_string(i) + ": " + std::string(100, 'f') + "\r\n";
    return lines;
}

// A gzip body that decodes to far more than it sends, and never ends: one
// deflate block of a literal 'x' and then back-references of 258 bytes, each
// unit of 13 bytes giving 2064.
std::string CompressedFlood(std::size_t units)
{
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // With 1000 units the whole body is 13012 bytes and decodes to over two million.
    std::string body("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff\xaa\x18", 12);
    for (std::size_t i = 0; i < units; ++i)
        body.append("\x05\xa3\x60\x14\x8c\x82\x51\x30\x0a\x46\xc1\x28\x18", 13);
    return body;
}

struct LongReply {
    const char* name;
    CannedReply reply;
    DWORD error;  // 0: any of the layer's errors
};

class HttpLongReply : public HttpExchange, public testing::WithParamInterface<LongReply> {};

TEST_P(HttpLongReply, EndsWithTheLayersErrorHavingHandedOutNoMoreThanTheLimit)
{
    m_server.Queue(GetParam().reply);
    auto file = Open();
    ASSERT_TRUE(file);
    std::size_t got = 0;
    try {
        file->SendRequest();
        char buffer[4096];
        while (UINT n = file->Read(buffer, sizeof buffer))
            got += n;
        ADD_FAILURE() << "no error raised after " << got;
    } catch (const CInternetException& e) {
        if (GetParam().error != 0) {
            EXPECT_EQ(e.m_dwError, GetParam().error);
        }
        EXPECT_FALSE(e.GetErrorMessage().IsEmpty());
    }
    // Checked whichever way the loop ended. Part of the reply may be handed out before the error,
    // but never more than the limit.
    EXPECT_LE(got, kHttpReplyLimit);
}

// The announced 5000000000 does not fit in 32 bits and would shrink to 705032704 if it were cut to
// them. The chunk size 4000 is hexadecimal and matches the 0x4000 bytes that follow it.
// EndlessHeaders never sends the blank line that ends a header section, while each interim reply
// does end its own and another follows.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpLongReply,
    testing::Values(
        LongReply{"OneByteOver", CannedReply::Http(200, std::string(kHttpReplyLimit + 1, 'x')),
                  ERROR_HTTP_INVALID_SERVER_RESPONSE},
        LongReply{"AnnouncedHuge", CannedReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 5000000000\r\n\r\n{", true),
                  ERROR_HTTP_INVALID_SERVER_RESPONSE},
        LongReply{"UnannouncedStream",
                  CannedReply::Raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(3 * kHttpReplyLimit, 'x')),
                  ERROR_HTTP_INVALID_SERVER_RESPONSE},
        LongReply{"ChunkedStream",
                  CannedReply::Trickle("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                                       "4000\r\n" + std::string(0x4000, 'x') + "\r\n", 1),
                  ERROR_HTTP_INVALID_SERVER_RESPONSE},
        // The limit holds for what the reply decodes to, not what it sends.
        LongReply{"CompressedFlood",
                  CannedReply::Raw("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nConnection: close\r\n\r\n" +
                                   CompressedFlood(1000)),
                  ERROR_HTTP_INVALID_SERVER_RESPONSE},
        // libcurl's own limit ends these, with an error of its choosing.
        LongReply{"EndlessHeaders", CannedReply::Trickle("HTTP/1.1 200 OK\r\n", HeaderLines(100), 1), 0},
        LongReply{"EndlessInterimReplies",
                  CannedReply::Trickle("", "HTTP/1.1 102 Processing\r\n" + HeaderLines(100) + "\r\n", 1), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A reply line is read byte by byte: one without end stops at the limit too.
TEST_F(HttpExchange, ReplyLineWithoutEndStopsAtTheLimit)
{
    m_server.Queue(CannedReply::Raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"code\":0," +
                                    std::string(2 * kHttpReplyLimit, ' ')));
    auto file = Open();
    ASSERT_TRUE(file);
    // The headers are in order, so sending succeeds; the error has to come out of ReadString,
    // which must not pass off the unfinished text as a line.
    ASSERT_TRUE(file->SendRequest());
    CString line;
    try {
        file->ReadString(line);
        ADD_FAILURE() << "no error raised";
    } catch (const CInternetException& e) {
        EXPECT_EQ(e.m_dwError, ERROR_HTTP_INVALID_SERVER_RESPONSE);
    }
}

struct TrickleCase {
    const char* name;
    CannedReply reply;
};

class HttpTrickle : public HttpExchange, public testing::WithParamInterface<TrickleCase> {};

// The pieces come far more often than the idle limit: only the deadline ends these.
TEST_P(HttpTrickle, EndsWithTheLayersErrorAtTheDeadline)
{
    m_server.Queue(GetParam().reply);
    auto file = Open();
    ASSERT_TRUE(file);
    // Taken after Open, so the time spent on connecting is not counted.
    const auto start = std::chrono::steady_clock::now();
    try {
        file->SendRequest();
        CString line;
        // In the BodyLines case these reads keep succeeding, so a deadline that started anew with
        // each line would never come.
        while (file->ReadString(line)) {
        }
        ADD_FAILURE() << "no error raised";
    } catch (const CInternetException& e) {
        EXPECT_EQ(e.m_dwError, ERROR_INTERNET_TIMEOUT);
        EXPECT_FALSE(e.GetErrorMessage().IsEmpty());
    }
    const auto took = std::chrono::steady_clock::now() - start;
    // The lower bound matters as well: an end near 400 ms would mean that the idle limit had fired
    // although data was still coming.
    EXPECT_GE(took, std::chrono::milliseconds(kRequestMs));
    EXPECT_LT(took, std::chrono::milliseconds(kRequestMs + 2000));  // not some other, later limit
}

// 50 ms, an eighth of the idle limit, which puts about twenty pieces before the deadline of 1000
// ms.
constexpr int kTrickleMs = kIdleMs / 8;

// None of these can finish by itself in time: 100000 bytes at one byte every 50 ms would take well
// over an hour.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpTrickle,
    testing::Values(
        TrickleCase{"Body", CannedReply::Trickle("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n{", " ", kTrickleMs)},
        TrickleCase{"BodyLines", CannedReply::Trickle("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", "{}\n", kTrickleMs)},
        TrickleCase{"Headers", CannedReply::Trickle("HTTP/1.1 200 OK\r\n", "X-Wait: 1\r\n", kTrickleMs)},
        TrickleCase{"InterimReplies", CannedReply::Trickle("", "HTTP/1.1 102 Processing\r\n\r\n", kTrickleMs)}),
    [](const auto& info) { return std::string(info.param.name); });

struct SlowBodyCase {
    const char* name;
    std::size_t bodySize;
    bool arrives;
};

class HttpSlowBody : public HttpExchange, public testing::WithParamInterface<SlowBodyCase> {};

// The body is written in eight pieces over about twice the base deadline:
// a body large enough has earned that time, a small one has not.
TEST_P(HttpSlowBody, EarnsTimeByItsSize)
{
    // Eight pauses of 75 ms make 600 ms of writing against a base of 300 ms. Each pause is far
    // below the idle limit, so that limit plays no part.
    constexpr int kBaseMs = 300;
    m_session.SetTimeouts(InternetTimeouts{2000, kIdleMs, kBaseMs});
    const std::string body(GetParam().bodySize, 'b');
    auto file = Open("/upload/uploadPic");
    ASSERT_TRUE(file);
    // The deadline may pass during a Write or in EndRequest, and either one counts as the failure.
    bool failed = false;
    try {
        ASSERT_TRUE(file->SendRequestEx(static_cast<DWORD>(body.size())));
        // Body sizes must be multiples of 8 and not zero. The last Write would otherwise reach
        // past the end of the body, and a size below 8 would give a piece of 0 and a loop that
        // never ends.
        const std::size_t piece = body.size() / 8;
        for (std::size_t at = 0; at < body.size(); at += piece) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2 * kBaseMs / 8));
            file->Write(body.data() + at, static_cast<UINT>(piece));
        }
        file->EndRequest();
    } catch (const CInternetException& e) {
        EXPECT_EQ(e.m_dwError, ERROR_INTERNET_TIMEOUT);
        failed = true;
    }
    EXPECT_EQ(failed, !GetParam().arrives);
    if (GetParam().arrives) {
        ASSERT_EQ(m_server.Requests().size(), 1u);
        EXPECT_EQ(m_server.Requests()[0].body, body);
    }
}

// 16 KiB earns two seconds more; 16 bytes earn next to nothing.
INSTANTIATE_TEST_SUITE_P(Bodies, HttpSlowBody,
                         testing::Values(SlowBodyCase{"Large", 16 * 1024, true}, SlowBodyCase{"Small", 16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
