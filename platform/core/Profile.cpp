#include "platform/core/Profile.h"

#include <mutex>
#include <optional>
#include <string>

#include "platform/core/Registry.h"

namespace {

std::mutex g_profileMutex;
std::string g_applicationKey;  // "Software\<registry key>\<application>", empty until set

std::optional<std::string> SectionKey(const char* section)
{
    std::lock_guard<std::mutex> lock(g_profileMutex);
    if (g_applicationKey.empty() || !section)
        return std::nullopt;
    return g_applicationKey + '\\' + section;
}

// The section's key, opened or (for writing) created; nullptr when that fails.
HKEY OpenSection(const char* section, bool create)
{
    const auto path = SectionKey(section);
    HKEY key = nullptr;
    if (!path)
        return nullptr;
    const LSTATUS status = create ? RegCreateKeyEx(HKEY_CURRENT_USER, path->c_str(), 0, nullptr,
                                                   REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr)
                                  : RegOpenKeyEx(HKEY_CURRENT_USER, path->c_str(), 0, KEY_ALL_ACCESS, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

// Reads a value of the given type; nullopt when it is missing or of another type.
std::optional<std::string> ReadValue(const char* section, const char* entry, DWORD wantedType)
{
    HKEY key = OpenSection(section, false);
    if (!key)
        return std::nullopt;
    DWORD type = 0, size = 0;
    std::optional<std::string> result;
    if (RegQueryValueEx(key, entry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == wantedType) {
        std::string data(size, '\0');
        if (RegQueryValueEx(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS)
            result = data.substr(0, size);
    }
    RegCloseKey(key);
    return result;
}

BOOL WriteValue(const char* section, const char* entry, DWORD type, const void* data, DWORD size)
{
    HKEY key = OpenSection(section, true);
    if (!key)
        return FALSE;
    const LSTATUS status = RegSetValueEx(key, entry, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

BOOL DeleteEntryOrSection(const char* section, const char* entry)
{
    const auto path = SectionKey(section);
    if (!path)
        return FALSE;
    if (!entry)
        return RegDeleteKey(HKEY_CURRENT_USER, path->c_str()) == ERROR_SUCCESS;
    HKEY key = OpenSection(section, false);
    if (!key)
        return TRUE;  // nothing to delete
    const LSTATUS status = RegDeleteValue(key, entry);
    RegCloseKey(key);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace

void SetProfileKey(const char* registryKey, const char* application)
{
    std::lock_guard<std::mutex> lock(g_profileMutex);
    g_applicationKey = registryKey && application ? std::string("Software\\") + registryKey + '\\' + application : "";
}

CString GetProfileString(const char* section, const char* entry, const char* defaultValue)
{
    const auto text = ReadValue(section, entry, REG_SZ);
    if (!text)
        return CString(defaultValue);
    return CString(text->c_str());  // up to the stored NUL
}

CString GetProfileStringOrStore(const char* section, const char* entry, const char* startValue)
{
    const CString stored = GetProfileString(section, entry);
    if (!stored.IsEmpty())
        return stored;
    WriteProfileString(section, entry, startValue);
    return CString(startValue);
}

BOOL WriteProfileString(const char* section, const char* entry, const char* value)
{
    if (!entry || !value)
        return DeleteEntryOrSection(section, entry);
    return WriteValue(section, entry, REG_SZ, value, static_cast<DWORD>(std::char_traits<char>::length(value) + 1));
}

UINT GetProfileInt(const char* section, const char* entry, int defaultValue)
{
    const auto bytes = ReadValue(section, entry, REG_DWORD);
    if (!bytes || bytes->size() != 4)
        return static_cast<UINT>(defaultValue);
    UINT value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>((*bytes)[static_cast<size_t>(i)]);
    return value;
}

BOOL WriteProfileInt(const char* section, const char* entry, int value)
{
    const auto v = static_cast<DWORD>(value);
    const BYTE bytes[4] = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16),
                           static_cast<BYTE>(v >> 24)};
    return WriteValue(section, entry, REG_DWORD, bytes, 4);
}
