#pragma once
// The class library's exceptions. They are thrown by value and caught by
// reference (catch (const CArchiveException& e)).

#include <exception>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CException : public std::exception {};

class CFileException : public CException {
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, const CString& fileName = CString())
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }
    // The cause that matches an errno value.
    static int CauseFromErrno(int error);
    // Fills this exception from an errno value.
    void SetFromErrno(int error, const CString& fileName);
    const char* what() const noexcept override;
    // The system's own words for what went wrong (disk full, access denied...).
    CString Reason() const;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

// A message with the reason on a line of its own, or the message alone.
inline CString WithReason(CString text, const CString& reason)
{
    if (!reason.IsEmpty())
        text += "\n" + reason;
    return text;
}

class CArchiveException : public CException {
public:
    enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(int cause = none, const CString& fileName = CString())
        : m_cause(cause), m_strFileName(fileName)
    {
    }
    const char* what() const noexcept override;

    int m_cause;
    CString m_strFileName;
};
