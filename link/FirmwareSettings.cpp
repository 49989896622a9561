/*
 * Keeps two strings under one key of the current user's settings. Loading seeds a missing key with
 * the caller's texts; otherwise it replaces each text whose value can be read. Both public
 * functions return 1 whatever the registry calls report.
 */
#include "link/FirmwareSettings.h"

#include <cstring>
#include <vector>

#include "platform/core/Registry.h"

namespace {

constexpr const char* kKey = "Software\\R5M.exe\\DspMcu";
constexpr const char* kPathValue = "Name";
constexpr const char* kFolderValue = "Path";
// Room for each value with its NUL; a longer one is left unread.
constexpr DWORD kPathRoom = 300;
constexpr DWORD kFolderRoom = 260;

void ReadString(HKEY key, const char* name, DWORD room, CString& text)
{
    std::vector<char> buffer(room);
    DWORD type = REG_NONE;
    // Goes in as the room in the buffer and comes back as the number of bytes stored.
    DWORD size = room;
    // A value that is missing, too long or not a string leaves the text alone, so the caller's
    // default survives.
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return;
    // The stored size normally counts the NUL, but a value may also lack one. The length stops at
    // whichever comes first: "abc" stored as 4 bytes gives 3.
    text = CString(buffer.data(), static_cast<int>(strnlen(buffer.data(), size)));
}

void WriteString(HKEY key, const char* name, const CString& text)
{
    // REG_SZ data includes its NUL, hence one byte more than the text length.
    RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                  static_cast<DWORD>(text.GetLength() + 1));
}

void WriteBoth(HKEY key, const CString& path, const CString& folder)
{
    WriteString(key, kPathValue, path);
    WriteString(key, kFolderValue, folder);
}

}  // namespace

int LoadFirmwareSettings(CString& path, CString& folder)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        ReadString(key, kPathValue, kPathRoom, path);
        ReadString(key, kFolderValue, kFolderRoom, folder);
        RegCloseKey(key);
    } else if (RegCreateKeyEx(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr) == ERROR_SUCCESS) {
        // The texts are only stored here, so the caller goes on with what it passed in.
        WriteBoth(key, path, folder);
        RegCloseKey(key);
    }
    return 1;
}

int SaveFirmwareSettings(const CString& path, const CString& folder)
{
    HKEY key = nullptr;
    // Opens without creating: until LoadFirmwareSettings has made the key, nothing is saved.
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        WriteBoth(key, path, folder);
        RegCloseKey(key);
    }
    return 1;
}
