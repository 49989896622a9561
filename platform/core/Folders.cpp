#include "platform/core/Folders.h"

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

DWORD GetCurrentDirectory(DWORD bufferLength, char* buffer)
{
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    if (error)
        return 0;
    if (!buffer || folder.size() + 1 > bufferLength)
        return static_cast<DWORD>(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<DWORD>(folder.size());
}

BOOL CreateDirectory(const char* path, void*)
{
    return path && mkdir(path, 0777) == 0 ? TRUE : FALSE;
}
