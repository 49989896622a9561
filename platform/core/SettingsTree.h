#pragma once
// The contents of the settings store: keys by their full path (for example
// "HKEY_CURRENT_USER\Software\R5M.exe\DspMcu") with their typed values. Key
// paths and value names compare without regard to ASCII letter case, as the
// registry's do; the spelling of their first use is kept.

#include <map>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct SettingsValue {
    std::string name;
    DWORD type = 0;
    // The bytes as the registry returns them: a REG_SZ value ends with its NUL.
    std::string data;
};

struct SettingsKey {
    std::string path;
    std::map<std::string, SettingsValue> values;  // by lower-case name
};

using SettingsTree = std::map<std::string, SettingsKey>;  // by lower-case path

std::string SettingsLowerCase(std::string text);

// The settings file's text: one "[key path]" line per key followed by its
// values, "name"="text", "name"=dword:0000012c or "name"=hex(3):01,ff.
std::string FormatSettings(const SettingsTree& tree);
// Reads the text back; a line that cannot be read is skipped and its number
// (from 1) listed in badLines.
SettingsTree ParseSettings(const std::string& text, std::vector<int>& badLines);
