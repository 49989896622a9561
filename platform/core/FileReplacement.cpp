#include "platform/core/FileReplacement.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<unsigned> g_temporaryCounter{0};

// A symbolic link is kept: the file it points at is the one replaced.
std::string ResolvedTarget(const std::string& target)
{
    std::error_code error;
    if (std::filesystem::is_symlink(target, error)) {
        const auto resolved = std::filesystem::canonical(target, error);
        if (!error)
            return resolved.string();
    }
    return target;
}

std::string TemporaryPathFor(const std::string& target)
{
    const std::filesystem::path path(target);
    const std::string name = "." + path.filename().string() + ".tmp" + std::to_string(getpid()) + "-" +
                             std::to_string(g_temporaryCounter.fetch_add(1));
    return (path.parent_path() / name).string();
}

void SyncFolderOf(const std::string& file)
{
    std::string folder = std::filesystem::path(file).parent_path().string();
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

int FileReplacement::Begin(const std::string& target, int accessFlags)
{
    if (std::filesystem::path(target).filename().empty()) {
        errno = ENOENT;
        return -1;
    }
    m_target = ResolvedTarget(target);
    struct stat old {};
    const bool exists = stat(m_target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    // A file the user may not write stays protected, as an in-place open would.
    if (exists && access(m_target.c_str(), W_OK) != 0)
        return -1;
    const std::string temporary = TemporaryPathFor(m_target);
    const int fd = open(temporary.c_str(), accessFlags | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    if (exists)
        fchmod(fd, old.st_mode & 07777);
    m_temporary = temporary;
    return fd;
}

int FileReplacement::Commit(int fd)
{
    int error = fsync(fd) == 0 ? 0 : errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(m_temporary.c_str(), m_target.c_str()) != 0)
        error = errno;
    if (error != 0)
        unlink(m_temporary.c_str());
    else
        SyncFolderOf(m_target);
    m_temporary.clear();
    return error;
}

void FileReplacement::Discard(int fd)
{
    close(fd);
    unlink(m_temporary.c_str());
    m_temporary.clear();
}
