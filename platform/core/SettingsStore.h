#pragma once
// The settings file in the user's configuration folder that stands in for the
// registry: $XDG_CONFIG_HOME/dsp-tuner/settings.ini, or ~/.config/dsp-tuner/
// when XDG_CONFIG_HOME is not set. Every change is written at once, through a
// temporary file, and a change that cannot be written is not made.

#include <mutex>
#include <optional>

#include "platform/core/SettingsTree.h"

class SettingsStore {
public:
    static SettingsStore& Instance();

    // Points the store at another folder and reads its file (tests use a
    // temporary folder); an empty folder means the user's configuration folder.
    void SetFolder(const std::string& folder);
    std::string FilePath();

    // A key exists when it was created or lies above a created key.
    bool KeyExists(const std::string& path);
    // ERROR_SUCCESS (created tells whether it is new) or ERROR_WRITE_FAULT.
    LONG CreateKey(const std::string& path, bool& created);
    // ERROR_FILE_NOT_FOUND when it has subkeys or does not exist.
    LONG DeleteKey(const std::string& path);
    std::optional<SettingsValue> FindValue(const std::string& path, const std::string& name);
    LONG SetValue(const std::string& path, SettingsValue value);
    LONG DeleteValue(const std::string& path, const std::string& name);
    // The name of the direct subkey at index, in the order of their names.
    std::optional<std::string> SubKeyName(const std::string& path, size_t index);

    // What went wrong reading the file, for the user, or empty. A file that
    // exists but cannot be read is never written over (every change then
    // fails); a file with unreadable lines is copied aside before the first
    // change rewrites it without them.
    std::string LoadProblem();

private:
    void LoadLocked();
    bool KeepBadLinesCopyLocked();
    // Writes next in place of the tree; ERROR_WRITE_FAULT keeps the old tree.
    LONG CommitLocked(SettingsTree next);
    bool KeyExistsLocked(const std::string& lowerPath) const;
    bool HasSubKeysLocked(const std::string& lowerPath) const;
    std::string FolderLocked() const;
    std::string FileLocked() const;

    std::mutex m_mutex;
    std::string m_folderOverride;
    bool m_loaded = false;
    bool m_unreadable = false;
    std::string m_badLinesOriginal;  // the file as read, while it still holds bad lines
    std::string m_loadProblem;
    SettingsTree m_tree;
};
