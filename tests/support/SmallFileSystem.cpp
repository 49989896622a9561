/*
 * Mounts a 16 KiB tmpfs over a temporary folder and, for the full state, writes a filler file
 * until nothing more fits.
 */
#include "tests/support/SmallFileSystem.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Writes until the file system has no byte left.
void FillUp(const CString& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const char block[512] = {};
    while (write(fd, block, sizeof block) > 0) {
    }
    // A whole block can be refused while single bytes still fit.
    while (write(fd, block, 1) > 0) {
    }
    close(fd);
}

}  // namespace

SmallFileSystem::SmallFileSystem(State state)
{
    const unsigned long flags = state == State::ReadOnly ? MS_RDONLY : 0;
    m_mounted = mount("tmpfs", m_folder.Path().c_str(), "tmpfs", flags, "size=16k") == 0;
    if (m_mounted && state == State::Full)
        FillUp(m_folder.Path("filler"));
}

SmallFileSystem::~SmallFileSystem()
{
    // Runs before m_folder is destroyed, so its clean-up finds the folder unmounted; MNT_DETACH
    // works even with files still open.
    if (m_mounted)
        umount2(m_folder.Path().c_str(), MNT_DETACH);
}
