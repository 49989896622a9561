#include "cloud/HttpClient.h"

#include <sys/stat.h>

#include <filesystem>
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
// The announced length counts the file in 32 bits.
constexpr ULONGLONG kLargestFile = 0xFFFFFFFFu;

// Text that may stand between the quotes of a part's header: a double quote
// would end it early and a line end would start a header of its own.
bool IsQuotable(std::string_view text) { return text.find_first_of("\"\r\n") == std::string_view::npos; }

// The file's name without its folders, as browsers send it: the server is
// not to learn how the user's folders are named.
std::string LeafName(const char* path) { return std::filesystem::path(path).filename().string(); }

// Only a regular file is opened (a pipe would wait for a writer); a path
// that names none sends no file bytes.
bool OpenUploadFile(CFile& file, const char* path)
{
    struct stat info {};
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return file.Open(path, CFile::modeRead | CFile::shareDenyWrite);
}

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
    const std::string sentValue = Utf8ToGbk(CString(value ? value : ""));
    if (!IsQuotable(name) || sentValue.find(m_boundary.str()) != std::string::npos) {
        m_fieldRefused = true;  // an upload without the field would be a different one
        return 0;
    }
    CString part;
    part.Format("--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\n\r\n", m_boundary.c_str(), name);
    m_bodyHead += Utf8ToGbk(part) + sentValue + "\r\n";
    return 1;
}

int CHttpClient::UploadFile(const char* path, const char* partName, const char*& reply, int& replyLength)
{
    const int result = Send(path ? path : "", partName ? partName : "", reply, replyLength);
    m_bodyHead.clear();  // the next upload carries only its own fields
    m_fieldRefused = false;
    return result;
}

// Everything that can refuse the upload is decided before the first byte goes out.
int CHttpClient::Send(const char* path, const char* partName, const char*& reply, int& replyLength)
{
    const std::string fileName = LeafName(path);
    if (m_fieldRefused || !*partName || !IsQuotable(partName) || !IsQuotable(fileName))
        return kRefused;
    try {
        CFile file;
        const ULONGLONG fileSize = OpenUploadFile(file, path) ? file.GetLength() : 0;
        if (fileSize > kLargestFile)
            return kExchangeFailed;
        BuildHeader();
        BuildFilePart(partName, fileName.c_str());
        BuildTrailer();
        const int result = Exchange(file, static_cast<DWORD>(fileSize));
        if (result == kUploadOk || result == kBadStatus) {
            reply = m_bytes.data();
            replyLength = static_cast<int>(m_bytes.size()) - 1;
        }
        return result;
    } catch (const CInternetException&) {
        return kExchangeFailed;
    } catch (const CFileException&) {  // the file could not be read to its end
        return kExchangeFailed;
    }
}

// Steps of one upload on a session of its own; the layer's errors pass to the caller.
int CHttpClient::Exchange(CFile& file, DWORD fileSize)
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
    if (fileSize != 0 && !SendFile(*request, file, fileSize))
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

// Streams the file's size bytes; false when it holds fewer or more than
// that: it changed after it was measured.
bool CHttpClient::SendFile(CHttpFile& request, CFile& file, DWORD size)
{
    auto buffer = std::make_unique<char[]>(kFilePiece);
    DWORD left = size;
    while (left != 0) {
        const UINT got = file.Read(buffer.get(), std::min<DWORD>(kFilePiece, left));
        if (got == 0)
            return false;
        request.Write(buffer.get(), got);
        left -= got;
    }
    char more = 0;
    return file.Read(&more, 1) == 0;
}

const char* CHttpClient::AnsiToUtf8(const char* text, int length)
{
    const CString utf8 = ThroughAnsiCodePage(text ? std::string_view(text, static_cast<std::size_t>(std::max(length, 0)))
                                                  : std::string_view());
    m_utf8.assign(utf8.str().begin(), utf8.str().end());
    m_utf8.push_back('\0');
    return m_utf8.data();
}

void CHttpClient::BuildHeader()
{
    m_headerText.Format(
        "Accept: json/jssh,json/jsah,image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, "
        "application/xaml+xml,*/*\r\nAccept-Language: zh-cn\r\n"
        "Content-Type: multipart/form-data; boundary=%s\r\nCache-Control: no-cache\r\n\r\n",
        m_boundary.c_str());
}

void CHttpClient::BuildFilePart(const char* partName, const char* fileName)
{
    CString part;
    part.Format("--%s\r\nContent-Disposition: form-data; name=\"%s\"; filename=\"%s\"\r\n", m_boundary.c_str(),
                partName, fileName);
    part += UploadContentTypeLine(fileName);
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
