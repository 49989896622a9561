#include "platform/core/CException.h"

#include <cerrno>
#include <cstring>

int CFileException::CauseFromErrno(int error)
{
    switch (error) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EINVAL:
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

void CFileException::SetFromErrno(int error, const CString& fileName)
{
    m_cause = CauseFromErrno(error);
    m_lOsError = error;
    m_strFileName = fileName;
}

const char* CFileException::what() const noexcept
{
    static const char* const texts[] = {"no error", "file error", "file not found", "bad path",
                                        "too many open files", "access denied", "invalid file",
                                        "cannot remove the current folder", "folder full", "bad seek",
                                        "hardware input/output error", "sharing violation", "lock violation",
                                        "disk full", "end of file"};
    return m_cause >= 0 && m_cause <= endOfFile ? texts[m_cause] : texts[genericException];
}

CString CFileException::Reason() const
{
    if (m_lOsError <= 0)
        return what();
    char buffer[256];
    return strerror_r(static_cast<int>(m_lOsError), buffer, sizeof buffer);
}

const char* CArchiveException::what() const noexcept
{
    static const char* const texts[] = {"no error", "archive error", "archive is for reading only",
                                        "end of archive", "archive is for writing only", "bad index in archive",
                                        "bad class in archive", "bad schema in archive"};
    return m_cause >= 0 && m_cause <= badSchema ? texts[m_cause] : texts[genericException];
}
