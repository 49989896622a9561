#pragma once
// Binary file in the class library's style over a POSIX descriptor.
//
// Opening with modeCreate and write access (without modeNoTruncate) writes a
// new version beside the file and puts it in place at Close, so the old file
// survives a failed save; Abort() discards the new version. Share flags have
// no meaning here and are accepted and ignored, as is typeBinary.

#include "platform/core/CException.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/RuntimeClass.h"

class CFile : public CObject {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Throws CFileException when the file cannot be opened.
    CFile(const char* fileName, UINT openFlags);
    // Closes an open file; while an exception unwinds, a new version is discarded instead.
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE when the file cannot be opened; error (optional) then tells why.
    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    virtual bool IsOpen() const { return m_fd >= 0; }

    // Returns the number of bytes read: fewer than count only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    // Writes everything or throws CFileException.
    virtual void Write(const void* buffer, UINT count);
    // Returns the new position; throws CFileException(badSeek) before the start.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();

    // Throws CFileException when the file cannot be completed (the old file then stays).
    virtual void Close();
    // Closes without throwing; a new version being written is discarded.
    virtual void Abort();

    // The full path, the name with extension, and the name without the text from its last ".".
    CString GetFilePath() const { return m_path; }
    CString GetFileName() const;
    CString GetFileTitle() const;

protected:
    [[noreturn]] void ThrowErrno(int error) const;

private:
    int m_fd = -1;
    CString m_path;
    FileReplacement m_replacement;
    int m_uncaughtAtOpen = 0;
};
