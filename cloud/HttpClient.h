#pragma once
// The cloud service's file upload: a multipart POST of the text fields added
// since the previous upload, one file streamed in pieces, and a closing part.
// It also converts form bodies into the UTF-8 the service speaks.
// Upload texts go out in the program's ANSI code page (GBK), as the service
// has always received them.

#include <string>
#include <vector>

#include "platform/core/CString.h"
#include "platform/io/InternetTypes.h"

class CFile;
class CHttpFile;

class CHttpClient {
public:
    // Result codes of UploadFile.
    enum : int {
        kUploadOk = 100,         // sent, and the server answered 200
        kNoConnection = 101,     // the server could not be reached
        kNoRequest = 102,        // no request could be opened
        kRefused = 103,          // a name, file name or value would change the body's form: nothing sent
        kBadStatus = 104,        // the server answered with another status
        kExchangeFailed = 500,   // the HTTP layer raised an error; the file is 4 GB or more, changed or unreadable
    };

    CHttpClient();
    virtual ~CHttpClient() = default;
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;

    void SetTarget(const CString& server, const CString& path, INTERNET_PORT port);
    // 0 and no change without a name. 0 too for a name holding a double quote
    // or a line end, or a value holding the boundary: the next upload is then
    // refused. Else the field goes into the next upload and 1.
    int AddTextField(const char* name, const char* value);
    // reply and replyLength are set once the reply has been read (codes 100
    // and 104); the reply stays valid until the next upload. The file part
    // names the file without its folders. A part name or file name holding a
    // double quote or a line end is refused before anything is sent, as is a
    // file of 4 GB or more.
    int UploadFile(const char* path, const char* partName, const char*& reply, int& replyLength);

    // Converts length bytes of program text to UTF-8; the result, zero-terminated,
    // stays valid until the next conversion.
    const char* AnsiToUtf8(const char* text, int length);
    int Utf8Length() const { return static_cast<int>(m_utf8.size()) - 1; }

    // The text parts waiting for the next upload.
    const std::string& BodyHead() const { return m_bodyHead; }

private:
    int Send(const char* path, const char* partName, const char*& reply, int& replyLength);
    void BuildHeader();
    void BuildFilePart(const char* partName, const char* fileName);
    void BuildTrailer();
    void CopyBytes(const char* bytes, std::size_t count);
    int Exchange(CFile& file, DWORD fileSize);
    static bool SendFile(CHttpFile& request, CFile& file, DWORD size);

    CString m_boundary;
    CString m_headerText;
    std::string m_bodyHead;
    bool m_fieldRefused = false;  // a field of the next upload could not be sent as given
    std::string m_trailer;
    INTERNET_PORT m_port = 80;
    CString m_objectPath;
    CString m_server;
    std::vector<char> m_utf8;   // always ends in a zero byte
    std::vector<char> m_bytes;  // always ends in a zero byte
};
