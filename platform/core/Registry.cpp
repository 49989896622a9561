#include "platform/core/Registry.h"

#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "platform/core/SettingsStore.h"

struct HKEY__ {
    std::string path;
    REGSAM access;
};

namespace {

HKEY__ g_currentUser{"HKEY_CURRENT_USER", KEY_ALL_ACCESS};
HKEY__ g_localMachine{"HKEY_LOCAL_MACHINE", KEY_ALL_ACCESS};

constexpr LONG kKeyDeleted = 1018;  // the key of an open handle is gone

// The keys handed out and not yet closed: any other handle is refused.
std::mutex g_openMutex;
std::set<const HKEY__*> g_open;

const HKEY__* Known(HKEY key)
{
    if (key == &g_currentUser || key == &g_localMachine)
        return key;
    std::lock_guard<std::mutex> lock(g_openMutex);
    return g_open.count(key) ? key : nullptr;
}

// The path of subKey below key; runs of backslashes count as one.
std::string Below(const HKEY__& key, const char* subKey)
{
    std::string path = key.path;
    std::string part;
    for (const char* c = subKey ? subKey : ""; ; ++c) {
        if (*c == '\\' || *c == '\0') {
            if (!part.empty())
                path += '\\' + part;
            part.clear();
            if (*c == '\0')
                return path;
        } else {
            part += *c;
        }
    }
}

HKEY Hand(std::string path, REGSAM access)
{
    HKEY key = new HKEY__{std::move(path), access};
    std::lock_guard<std::mutex> lock(g_openMutex);
    g_open.insert(key);
    return key;
}

std::string ValueName(const char* name) { return name ? name : ""; }

}  // namespace

const HKEY HKEY_CURRENT_USER = &g_currentUser;
const HKEY HKEY_LOCAL_MACHINE = &g_localMachine;

LSTATUS RegOpenKeyEx(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result)
{
    const HKEY__* parent = Known(key);
    if (!parent || !result)
        return ERROR_INVALID_HANDLE;
    const std::string path = Below(*parent, subKey);
    if (!SettingsStore::Instance().KeyExists(path))
        return ERROR_FILE_NOT_FOUND;
    *result = Hand(path, access);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyEx(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM access, void*, HKEY* result,
                       DWORD* disposition)
{
    const HKEY__* parent = Known(key);
    if (!parent || !result)
        return ERROR_INVALID_HANDLE;
    const std::string path = Below(*parent, subKey);
    bool created = false;
    const LONG status = SettingsStore::Instance().CreateKey(path, created);
    if (status != ERROR_SUCCESS)
        return status;
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = Hand(path, access);
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueEx(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataSize)
{
    const HKEY__* open = Known(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    if (data && !dataSize)
        return ERROR_INVALID_PARAMETER;
    const auto value = SettingsStore::Instance().FindValue(open->path, ValueName(valueName));
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = value->type;
    if (!dataSize)
        return ERROR_SUCCESS;
    const auto size = static_cast<DWORD>(value->data.size());
    const DWORD room = *dataSize;
    *dataSize = size;
    if (!data)
        return ERROR_SUCCESS;
    if (size > room)
        return ERROR_MORE_DATA;
    std::memcpy(data, value->data.data(), size);
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueEx(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    const HKEY__* open = Known(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    if (!data && dataSize > 0)
        return ERROR_INVALID_PARAMETER;
    SettingsValue value{ValueName(valueName), type, std::string()};
    if (data)
        value.data.assign(reinterpret_cast<const char*>(data), dataSize);
    if (type == REG_SZ) {
        value.data = value.data.substr(0, value.data.find('\0'));
        value.data += '\0';
    }
    const LONG status = SettingsStore::Instance().SetValue(open->path, std::move(value));
    return status == ERROR_FILE_NOT_FOUND ? kKeyDeleted : status;
}

LSTATUS RegDeleteValue(HKEY key, const char* valueName)
{
    const HKEY__* open = Known(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    return SettingsStore::Instance().DeleteValue(open->path, ValueName(valueName));
}

LSTATUS RegDeleteKey(HKEY key, const char* subKey)
{
    const HKEY__* parent = Known(key);
    if (!parent)
        return ERROR_INVALID_HANDLE;
    if (!subKey || !*subKey)
        return ERROR_INVALID_PARAMETER;
    return SettingsStore::Instance().DeleteKey(Below(*parent, subKey));
}

LSTATUS RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, char* className, DWORD* classSize,
                     FILETIME* lastWriteTime)
{
    const HKEY__* open = Known(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_ENUMERATE_SUB_KEYS))
        return ERROR_ACCESS_DENIED;
    if (!name || !nameSize)
        return ERROR_INVALID_PARAMETER;
    const auto child = SettingsStore::Instance().SubKeyName(open->path, index);
    if (!child)
        return ERROR_NO_MORE_ITEMS;
    if (child->size() + 1 > *nameSize)
        return ERROR_MORE_DATA;
    std::memcpy(name, child->c_str(), child->size() + 1);
    *nameSize = static_cast<DWORD>(child->size());
    if (className && classSize && *classSize > 0)
        className[0] = '\0';
    if (classSize)
        *classSize = 0;
    if (lastWriteTime)
        *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key)
{
    if (key == &g_currentUser || key == &g_localMachine)
        return ERROR_SUCCESS;
    {
        std::lock_guard<std::mutex> lock(g_openMutex);
        if (!g_open.erase(key))
            return ERROR_INVALID_HANDLE;
    }
    delete key;
    return ERROR_SUCCESS;
}

void SetSettingsFolder(const char* folder) { SettingsStore::Instance().SetFolder(folder ? folder : ""); }

std::string SettingsLoadProblem() { return SettingsStore::Instance().LoadProblem(); }
