#include "cloud/HttpClient.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/TextCodec.h"
#include "tests/cloud/MultipartParts.h"
#include "tests/support/CloudTestServer.h"
#include "tests/support/ShortHttpTimeouts.h"
#include "tests/support/TempFolder.h"

namespace {

class HttpClientUpload : public testing::Test {
protected:
    HttpClientUpload() { m_client.SetTarget("127.0.0.1", "/upload/uploadPic", m_server.Port()); }

    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = std::string(m_folder.Path()) + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    int Upload(const std::string& path, const char* part = "file")
    {
        return m_client.UploadFile(path.c_str(), part, m_reply, m_replyLength);
    }

    TempFolder m_folder;
    CloudTestServer m_server;
    CHttpClient m_client;
    const char* m_reply = nullptr;
    int m_replyLength = -1;
};

TEST_F(HttpClientUpload, SendsHeadersFieldsFileAndTrailerByteForByte)
{
    std::string content(20000, '\0');  // several 8192-byte pieces, with zero bytes inside
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i % 253);
    const std::string path = WriteFile("cover.Jpg", content);
    m_server.Queue(CannedReply::Http(200, "{\"code\":0,\"key\":\"k1\"}"));
    EXPECT_EQ(m_client.AddTextField("user", "name 名"), 1);
    EXPECT_EQ(m_client.AddTextField("kind", "pic"), 1);

    ASSERT_EQ(Upload(path), CHttpClient::kUploadOk);

    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const RecordedRequest& r = requests[0];
    EXPECT_EQ(r.path, "/upload/uploadPic");
    EXPECT_EQ(r.Header("Accept"),
              "json/jssh,json/jsah,image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/xaml+xml,*/*");
    EXPECT_EQ(r.head.find("Accept-Encoding: gzip, deflate"), std::string::npos);  // the layer asks for what it decodes
    EXPECT_EQ(r.Header("Accept-Language"), "zh-cn");
    EXPECT_EQ(r.Header("Content-Type"), "multipart/form-data; boundary=" + kUploadBoundary);
    EXPECT_EQ(r.Header("Cache-Control"), "no-cache");
    // Upload texts go in the ANSI code page, not UTF-8.
    const std::string expected = TextPart("user", Utf8ToGbk("name 名")) + TextPart("kind", "pic") +
                                 FilePart("file", "cover.Jpg", "image/pjpeg") + content + kUploadTrailer;
    EXPECT_EQ(r.Header("Content-Length"), std::to_string(expected.size()));
    EXPECT_EQ(r.body, expected);
    EXPECT_EQ(std::string(m_reply, static_cast<std::size_t>(m_replyLength)), "{\"code\":0,\"key\":\"k1\"}");
    EXPECT_EQ(m_reply[m_replyLength], '\0');
}

TEST_F(HttpClientUpload, PathWithoutFileSendsOnlyHeadAndTrailer)
{
    const std::string path = std::string(m_folder.Path()) + "/missing.jssh";
    ASSERT_EQ(Upload(path, "sound"), CHttpClient::kUploadOk);
    ASSERT_EQ(m_server.Requests().size(), 1u);
    const std::string expected = FilePart("sound", "missing.jssh", "application/octet-stream") + kUploadTrailer;
    EXPECT_EQ(m_server.Requests()[0].body, expected);
    EXPECT_EQ(m_server.Requests()[0].Header("Content-Length"), std::to_string(expected.size()));
}

// The server learns the file's name, never the folders it is kept in, even
// folders whose names could not stand in the part's header.
TEST_F(HttpClientUpload, FilePartNamesTheFileWithoutItsFolders)
{
    const std::string folders = std::string(m_folder.Path()) + "/Tom's \"car\".d";
    ASSERT_EQ(mkdir(folders.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((folders + "/sub\nline").c_str(), 0700), 0);
    const std::string path = WriteFile("Tom's \"car\".d/sub\nline/bass 名.jssh", "JS");
    ASSERT_EQ(Upload(path), CHttpClient::kUploadOk);
    ASSERT_EQ(m_server.Requests().size(), 1u);
    const std::string body = m_server.Requests()[0].body;
    EXPECT_EQ(body, FilePart("file", Utf8ToGbk("bass 名.jssh"), "application/octet-stream") + "JS" + kUploadTrailer);
    EXPECT_EQ(body.find(m_folder.Path().str()), std::string::npos);
}

TEST_F(HttpClientUpload, SecondUploadCarriesOnlyItsOwnFields)
{
    const std::string first = WriteFile("a.png", "PNG");
    const std::string second = WriteFile("b.jssh", "JS");
    m_client.AddTextField("one", "1");
    ASSERT_EQ(Upload(first), CHttpClient::kUploadOk);
    m_client.AddTextField("two", "2");
    ASSERT_EQ(Upload(second), CHttpClient::kUploadOk);
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, TextPart("one", "1") + FilePart("file", "a.png", "image/x-png") + "PNG" + kUploadTrailer);
    EXPECT_EQ(requests[1].body,
              TextPart("two", "2") + FilePart("file", "b.jssh", "application/octet-stream") + "JS" + kUploadTrailer);
}

TEST_F(HttpClientUpload, ReplyLongerThanOneReadArrivesWholeAndExactly)
{
    std::string reply(5000, '\0');
    for (std::size_t i = 0; i < reply.size(); ++i)
        reply[i] = static_cast<char>('a' + i % 26 + (i / 1023) % 3);
    m_server.Queue(CannedReply::Http(200, reply));
    ASSERT_EQ(Upload(WriteFile("x.gif", "GIF89a")), CHttpClient::kUploadOk);
    EXPECT_EQ(std::string(m_reply, static_cast<std::size_t>(m_replyLength)), reply);
}

struct RefusalCase {
    const char* name;
    const char* fieldName;  // nullptr: no field
    std::string fieldValue;
    const char* partName;
    const char* fileName;   // in the test folder
    int code;
};

class HttpClientRefusal : public HttpClientUpload, public testing::WithParamInterface<RefusalCase> {};

// Against a port where nothing listens: a case that tried to connect would
// end with kNoConnection, so the refusing ones are decided before that.
TEST_P(HttpClientRefusal, DecidesBeforeAnyConnectionAndStartsTheNextUploadClean)
{
    const RefusalCase& c = GetParam();
    const std::string path = WriteFile(c.fileName, "JS");
    WORD closedPort = 0;
    {
        CloudTestServer gone;
        closedPort = gone.Port();
    }
    m_client.SetTarget("127.0.0.1", "/upload/uploadPic", closedPort);
    if (c.fieldName)
        m_client.AddTextField(c.fieldName, c.fieldValue.c_str());
    EXPECT_EQ(Upload(path, c.partName), c.code);

    m_client.SetTarget("127.0.0.1", "/upload/uploadPic", m_server.Port());
    const std::string next = WriteFile("next.jssh", "N");
    ASSERT_EQ(Upload(next), CHttpClient::kUploadOk);
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, FilePart("file", "next.jssh", "application/octet-stream") + "N" + kUploadTrailer);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, HttpClientRefusal,
    testing::Values(
        RefusalCase{"FieldNameQuote", "For\"name", "v", "file", "a.jssh", CHttpClient::kRefused},
        RefusalCase{"FieldNameCR", "For\rname", "v", "file", "a.jssh", CHttpClient::kRefused},
        RefusalCase{"FieldNameLF", "Forname\nX-Extra: 1", "v", "file", "a.jssh", CHttpClient::kRefused},
        RefusalCase{"ValueHoldsTheBoundary", "Forname", "a\r\n--" + kUploadBoundary + "\r\nContent-Type: x", "file", "a.jssh", CHttpClient::kRefused},
        RefusalCase{"ValueIsTheBoundary", "Forname", kUploadBoundary, "file", "a.jssh", CHttpClient::kRefused},
        RefusalCase{"PartNameQuote", nullptr, "", "fi\"le", "a.jssh", CHttpClient::kRefused},
        RefusalCase{"PartNameLF", nullptr, "", "file\n", "a.jssh", CHttpClient::kRefused},
        RefusalCase{"PartNameEmpty", nullptr, "", "", "a.jssh", CHttpClient::kRefused},
        RefusalCase{"FileNameQuote", nullptr, "", "file", "my\"car.jssh", CHttpClient::kRefused},
        RefusalCase{"FileNameCR", nullptr, "", "file", "my\rcar.jssh", CHttpClient::kRefused},
        RefusalCase{"FileNameLF", nullptr, "", "file", "my\ncar.jssh", CHttpClient::kRefused},
        RefusalCase{"PlainNames", "Forname", "my car.jssh", "filename", "my car's.jssh", CHttpClient::kNoConnection}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientUpload, ValueWithQuoteAndLineEndsIsSentAsItStands)
{
    m_client.AddTextField("Forname", "say \"hi\"\r\nthere");
    const std::string path = WriteFile("a.jssh", "JS");
    ASSERT_EQ(Upload(path), CHttpClient::kUploadOk);
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_EQ(m_server.Requests()[0].body, TextPart("Forname", "say \"hi\"\r\nthere") +
                                               FilePart("file", "a.jssh", "application/octet-stream") + "JS" +
                                               kUploadTrailer);
}

// The size is that of the file opened, and a file too large for the
// announced length fails before anything is sent: no server is needed to see it.
TEST_F(HttpClientUpload, FileOf4GbOrMoreFailsBeforeAnyConnection)
{
    const std::string path = WriteFile("huge.jssh", "");
    ASSERT_EQ(truncate(path.c_str(), (1LL << 32) + 5), 0);  // sparse: no real 4 GB written
    WORD closedPort = 0;
    {
        CloudTestServer gone;
        closedPort = gone.Port();
    }
    m_client.SetTarget("127.0.0.1", "/upload/uploadPic", closedPort);
    m_client.AddTextField("Forname", "huge.jssh");
    EXPECT_EQ(Upload(path), CHttpClient::kExchangeFailed);
    EXPECT_TRUE(m_client.BodyHead().empty());
}

TEST_F(HttpClientUpload, AddTextFieldWithoutANameAddsNothing)
{
    EXPECT_EQ(m_client.AddTextField(nullptr, "v"), 0);
    EXPECT_EQ(m_client.AddTextField("", "v"), 0);
    EXPECT_TRUE(m_client.BodyHead().empty());
}

struct ResultCase {
    const char* name;
    CannedReply reply;
    int code;
};

class HttpClientResult : public HttpClientUpload, public testing::WithParamInterface<ResultCase> {};

TEST_P(HttpClientResult, EndsWithItsCodeAndStartsTheNextUploadClean)
{
    m_server.Queue(GetParam().reply);
    m_client.AddTextField("f", "v");
    const ShortHttpTimeouts timeouts;
    EXPECT_EQ(Upload(WriteFile("p.bmp", "BM")), GetParam().code);
    EXPECT_TRUE(m_client.BodyHead().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HttpClientResult,
    testing::Values(ResultCase{"Ok", CannedReply::Http(200, "{}"), CHttpClient::kUploadOk},
                    ResultCase{"NotFound", CannedReply::Http(404, "no"), CHttpClient::kBadStatus},
                    ResultCase{"ServerError", CannedReply::Http(500, ""), CHttpClient::kBadStatus},
                    ResultCase{"Silent", CannedReply::Silent(), CHttpClient::kExchangeFailed},
                    ResultCase{"CutShort", CannedReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"co"),
                               CHttpClient::kExchangeFailed},
                    ResultCase{"ReplyOverTheLimit",
                               CannedReply::Raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"code\":0,\"key\":\"" +
                                                std::string(kHttpReplyLimit, 'k')),
                               CHttpClient::kExchangeFailed},
                    ResultCase{"TricklesPastTheDeadline",
                               CannedReply::Trickle("HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\n{", " ", 50),
                               CHttpClient::kExchangeFailed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpClientTarget, UnreachableServerOrBadPathGiveTheirCodes)
{
    WORD closedPort = 0;
    {
        CloudTestServer gone;
        closedPort = gone.Port();
    }
    CHttpClient client;
    const char* reply = nullptr;
    int length = -1;
    client.SetTarget("127.0.0.1", "/upload/uploadPic", closedPort);
    EXPECT_EQ(client.UploadFile("/nonexistent", "file", reply, length), CHttpClient::kNoConnection);
    CloudTestServer server;
    client.SetTarget("127.0.0.1", "upload without slash", server.Port());
    EXPECT_EQ(client.UploadFile("/nonexistent", "file", reply, length), CHttpClient::kNoRequest);
    EXPECT_EQ(reply, nullptr);
    EXPECT_EQ(length, -1);
}

}  // namespace
