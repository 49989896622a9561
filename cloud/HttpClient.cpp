#include "cloud/HttpClient.h"

#include <sys/stat.h>

#include <memory>

#include "cloud/CloudServer.h"
#include "cloud/CloudText.h"
#include "cloud/UploadContentType.h"
#include "platform/core/CFile.h"
#include "platform/core/TextCodec.h"
#include "platform/io/InternetException.h"
#include "platform/io/InternetSession.h"

namespace {

constexpr UINT kFilePiece = 8192;
constexpr UINT kReplyPiece = 1023;

}  // namespace

CHttpClient::CHttpClient() : m_boundary("-------------2389jhrwfjsjd9823"), m_utf8(1, '\0'), m_bytes(1, '\0') {}

void CHttpClient::SetTarget(const CString& server, const CString& path, INTERNET_PORT port)
{
    m_server = server;
    m_objectPath = path;
    m_port = port;
}

int CHttpClient::AddTextField(const char* name, const char* value)
{
    if (!name || !*name)
        return 0;
    CString part;
    part.Format("--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\n\r\n%s\r\n", m_boundary.c_str(), name,
                value ? value : "");
    m_bodyHead += Utf8ToGbk(part);
    return 1;
}

int CHttpClient::UploadFile(const char* path, const char* partName, const char*& reply, int& replyLength)
{
    const DWORD fileSize = GetFileSize(path);
    BuildHeader();
    BuildFilePart(partName, path);
    BuildTrailer();
    int result = kExchangeFailed;
    try {
        result = Exchange(path, fileSize);
        if (result == kUploadOk || result == kBadStatus) {
            reply = m_bytes.data();
            replyLength = static_cast<int>(m_bytes.size()) - 1;
        }
    } catch (const CInternetException&) {
        result = kExchangeFailed;
    }
    m_bodyHead.clear();  // the next upload carries only its own fields
    return result;
}

// Steps of one upload on a session of its own; the layer's errors pass to the caller.
int CHttpClient::Exchange(const char* path, DWORD fileSize)
{
    CInternetSession session(kCloudAgent);
    const auto connection = session.GetHttpConnection(m_server, m_port);
    if (!connection)
        return kNoConnection;
    const auto request = connection->OpenRequest(HTTP_VERB_POST, m_objectPath);
    if (!request)
        return kNoRequest;
    request->AddRequestHeaders(m_headerText);
    CopyBytes(m_bodyHead.data(), m_bodyHead.size());
    request->SendRequestEx(static_cast<DWORD>(fileSize + m_bodyHead.size() + m_trailer.size()));
    request->Write(m_bodyHead.data(), static_cast<UINT>(m_bodyHead.size()));
    if (fileSize != 0 && !SendFile(*request, path, fileSize))
        return kExchangeFailed;  // the request goes unfinished: the server never takes a wrong file
    CopyBytes(m_trailer.data(), m_trailer.size());
    request->Write(m_trailer.data(), static_cast<UINT>(m_trailer.size()));
    request->EndRequest();
    DWORD status = 0;
    request->QueryInfoStatusCode(status);
    std::string replyText;
    char piece[kReplyPiece];
    while (UINT got = request->Read(piece, kReplyPiece))
        replyText.append(piece, got);
    CopyBytes(replyText.data(), replyText.size());
    return status == HTTP_STATUS_OK ? kUploadOk : kBadStatus;
}

// Streams the file's first size bytes; false when it holds more than that
// (it grew since it was measured, or is 4 GB or more). A file that cannot be
// opened sends nothing, and the request then fails for its missing bytes.
bool CHttpClient::SendFile(CHttpFile& request, const char* path, DWORD size)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return true;
    auto buffer = std::make_unique<char[]>(kFilePiece);
    DWORD left = size;
    while (UINT got = file.Read(buffer.get(), std::min<DWORD>(kFilePiece, left))) {
        request.Write(buffer.get(), got);
        left -= got;
    }
    char more = 0;
    return left != 0 || file.Read(&more, 1) == 0;
}

const char* CHttpClient::AnsiToUtf8(const char* text, int length)
{
    const CString utf8 = ThroughAnsiCodePage(text ? std::string_view(text, static_cast<std::size_t>(std::max(length, 0)))
                                                  : std::string_view());
    m_utf8.assign(utf8.str().begin(), utf8.str().end());
    m_utf8.push_back('\0');
    return m_utf8.data();
}

DWORD CHttpClient::GetFileSize(const char* path)
{
    struct stat info {};
    if (!path || stat(path, &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return static_cast<DWORD>(static_cast<std::uint64_t>(info.st_size) & 0xFFFFFFFFu);
}

void CHttpClient::BuildHeader()
{
    m_headerText.Format(
        "Accept: json/jssh,json/jsah,image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, "
        "application/xaml+xml,*/*\r\nAccept-Encoding: gzip, deflate\r\nAccept-Language: zh-cn\r\n"
        "Content-Type: multipart/form-data; boundary=%s\r\nCache-Control: no-cache\r\n\r\n",
        m_boundary.c_str());
}

void CHttpClient::BuildFilePart(const char* partName, const char* path)
{
    CString part;
    part.Format("--%s\r\nContent-Disposition: form-data; name=\"%s\"; filename=\"%s\"\r\n", m_boundary.c_str(),
                partName ? partName : "", path ? path : "");
    part += UploadContentTypeLine(path ? path : "");
    m_bodyHead += Utf8ToGbk(part);
}

void CHttpClient::BuildTrailer()
{
    CString trailer;
    trailer.Format("\r\n--%s\r\nContent-Disposition: form-data; name=\"Submit\"\r\n\r\nsubmit\r\n--%s--",
                   m_boundary.c_str(), m_boundary.c_str());
    m_trailer = trailer.str();
}

void CHttpClient::CopyBytes(const char* bytes, std::size_t count)
{
    m_bytes.assign(bytes, bytes + count);
    m_bytes.push_back('\0');
}
