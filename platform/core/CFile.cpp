#include "platform/core/CFile.h"

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int AccessFlags(UINT openFlags)
{
    switch (openFlags & 0x3) {
    case CFile::modeWrite: return O_WRONLY;
    case CFile::modeReadWrite: return O_RDWR;
    default: return O_RDONLY;
    }
}

bool ReplacesFile(UINT openFlags)
{
    const bool truncates = (openFlags & CFile::modeCreate) && !(openFlags & CFile::modeNoTruncate);
    return truncates && AccessFlags(openFlags) != O_RDONLY;
}

CString FullPath(const char* fileName)
{
    std::error_code error;
    const auto path = std::filesystem::absolute(fileName, error);
    return CString(error ? std::string(fileName) : path.lexically_normal().string());
}

}  // namespace

CFile::CFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    if (!IsOpen())
        return;
    if (std::uncaught_exceptions() > m_uncaughtAtOpen) {
        Abort();
        return;
    }
    try {
        Close();
    } catch (const CFileException&) {
        // A destructor cannot report; the old file is still whole.
    }
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    const CString name(fileName);
    if (IsOpen()) {
        if (error)
            *error = CFileException(CFileException::genericException, EBUSY, name);
        return FALSE;
    }
    const int access = AccessFlags(openFlags);
    int fd;
    if (ReplacesFile(openFlags)) {
        fd = m_replacement.Begin(name.str(), access);
    } else {
        const int create = (openFlags & modeCreate) ? O_CREAT : 0;
        fd = open(name.c_str(), access | create | O_CLOEXEC, 0666);
        struct stat info {};
        if (fd >= 0 && fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
            close(fd);
            fd = -1;
            errno = EISDIR;
        }
    }
    if (fd < 0) {
        if (error)
            error->SetFromErrno(errno, name);
        return FALSE;
    }
    m_fd = fd;
    m_path = FullPath(fileName);
    m_uncaughtAtOpen = std::uncaught_exceptions();
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = read(m_fd, out + done, count - done);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    const auto* in = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = write(m_fd, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t position = lseek(m_fd, static_cast<off_t>(offset), whence);
    if (position < 0)
        throw CFileException(CFileException::badSeek, errno, m_path);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    struct stat info {};
    if (fstat(m_fd, &info) != 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(info.st_size);
}

ULONGLONG CFile::GetPosition() const
{
    const off_t position = lseek(m_fd, 0, SEEK_CUR);
    if (position < 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(position);
}

void CFile::Flush()
{
    if (IsOpen() && fsync(m_fd) != 0 && errno != EINVAL)
        ThrowErrno(errno);
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    const int fd = m_fd;
    m_fd = -1;
    const int error = m_replacement.Active() ? m_replacement.Commit(fd) : (close(fd) == 0 ? 0 : errno);
    if (error != 0)
        ThrowErrno(error);
}

void CFile::Abort()
{
    if (!IsOpen())
        return;
    if (m_replacement.Active())
        m_replacement.Discard(m_fd);
    else
        close(m_fd);
    m_fd = -1;
}

CString CFile::GetFileName() const
{
    const int slash = m_path.ReverseFind('/');
    return m_path.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

void CFile::ThrowErrno(int error) const
{
    throw CFileException(CFileException::CauseFromErrno(error), error, m_path);
}
