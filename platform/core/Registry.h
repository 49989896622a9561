#pragma once
// The registry functions over the settings store (SettingsStore.h): the same
// key paths under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, string, DWORD and
// binary values, and the registry's result codes and buffer-size rules.

#include <string>

#include "platform/core/WinTypes.h"

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_LOCAL_MACHINE;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// ERROR_FILE_NOT_FOUND when the key does not exist.
LSTATUS RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);
// Creates the key and the keys above it when missing; disposition (optional)
// tells REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY. All keys are kept.
LSTATUS RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserved, char* className, DWORD options,
                       REGSAM access, void* security, HKEY* result, DWORD* disposition);
// dataSize holds the buffer's size and receives the value's (a string's with
// its NUL). A value larger than the buffer gives ERROR_MORE_DATA, copies
// nothing and reports the size needed; no data buffer asks for the size only.
LSTATUS RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* dataSize);
// A REG_SZ value is kept up to its first NUL and always stored with one.
LSTATUS RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                      DWORD dataSize);
LSTATUS RegDeleteValue(HKEY key, const char* valueName);
// Only a key without subkeys can be deleted.
LSTATUS RegDeleteKey(HKEY key, const char* subKey);
// The subkeys in the order of their names; ERROR_NO_MORE_ITEMS past the last.
// nameSize holds the buffer's size in characters and receives the name's
// length without its NUL; a name that does not fit gives ERROR_MORE_DATA.
LSTATUS RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, char* className,
                     DWORD* classSize, FILETIME* lastWriteTime);
LSTATUS RegCloseKey(HKEY key);

// Where the settings file lies: a folder for tests, or nullptr / "" for the
// user's configuration folder. Keys already open keep their paths.
void SetSettingsFolder(const char* folder);

// What went wrong reading the settings file, for the user, or empty.
std::string SettingsLoadProblem();
