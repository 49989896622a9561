#include "platform/core/SettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/WholeFile.h"

namespace {

constexpr const char* kProgramFolder = "dsp-tuner";
constexpr const char* kFileName = "settings.ini";
// Beside the settings file: its text as it was, before lines that could not be read were dropped.
constexpr const char* kBadLinesCopySuffix = ".unreadable";

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return ".";
}

std::string UserConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path base = xdg && *xdg == '/' ? std::filesystem::path(xdg)
                                                          : std::filesystem::path(HomeFolder()) / ".config";
    return (base / kProgramFolder).string();
}

// Far more than any settings file of the program; a larger one is not ours to load.
constexpr size_t kLongestSettingsFile = 16u << 20;

// The keys below a path lie together in the tree's order, from the path followed by a backslash.
std::string ChildPrefix(const std::string& lowerPath) { return lowerPath + '\\'; }

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

SettingsStore& SettingsStore::Instance()
{
    static SettingsStore store;
    return store;
}

void SettingsStore::SetFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folderOverride = folder;
    m_loaded = false;
}

std::string SettingsStore::FilePath()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return FileLocked();
}

std::string SettingsStore::FolderLocked() const
{
    return m_folderOverride.empty() ? UserConfigFolder() : m_folderOverride;
}

std::string SettingsStore::FileLocked() const { return (std::filesystem::path(FolderLocked()) / kFileName).string(); }

void SettingsStore::LoadLocked()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_unreadable = false;
    m_badLinesOriginal.clear();
    m_loadProblem.clear();
    m_tree.clear();
    const std::string path = FileLocked();
    std::vector<BYTE> bytes;
    CFileException error;
    if (!ReadWholeFile(path.c_str(), bytes, kLongestSettingsFile, &error)) {
        if (error.m_lOsError == ENOENT)
            return;  // no settings yet
        m_unreadable = true;
        m_loadProblem = "The settings file " + path + " cannot be read (" + std::strerror(static_cast<int>(error.m_lOsError)) +
                        "). Changes to the settings are not saved until it can be read.";
        return;
    }
    const std::string text(bytes.begin(), bytes.end());
    std::vector<int> badLines;
    m_tree = ParseSettings(text, badLines);
    if (badLines.empty())
        return;
    m_badLinesOriginal = text;
    m_loadProblem = "The settings file " + path + " has " + std::to_string(badLines.size()) +
                    " unreadable line(s), starting at line " + std::to_string(badLines.front()) +
                    ". The file as it was is kept in " + path + kBadLinesCopySuffix + " when the settings are next saved.";
}

bool SettingsStore::KeepBadLinesCopyLocked()
{
    if (m_badLinesOriginal.empty())
        return true;
    const std::string copy = FileLocked() + kBadLinesCopySuffix;
    if (!WriteFileAtomically(copy.c_str(), m_badLinesOriginal.data(), m_badLinesOriginal.size()))
        return false;
    chmod(copy.c_str(), S_IRUSR | S_IWUSR);
    m_badLinesOriginal.clear();
    return true;
}

std::string SettingsStore::LoadProblem()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    return m_loadProblem;
}

LONG SettingsStore::CommitLocked(SettingsTree next)
{
    if (m_unreadable)
        return ERROR_WRITE_FAULT;
    std::error_code error;
    // The file holds the unlock password: only its owner may read it.
    if (std::filesystem::create_directories(FolderLocked(), error))
        chmod(FolderLocked().c_str(), S_IRWXU);
    if (!KeepBadLinesCopyLocked())
        return ERROR_WRITE_FAULT;
    const std::string path = FileLocked();
    const bool created = access(path.c_str(), F_OK) != 0;
    const std::string text = FormatSettings(next);
    if (!WriteFileAtomically(path.c_str(), text.data(), text.size()))
        return ERROR_WRITE_FAULT;
    if (created)
        chmod(path.c_str(), S_IRUSR | S_IWUSR);
    m_tree = std::move(next);
    return ERROR_SUCCESS;
}

bool SettingsStore::KeyExistsLocked(const std::string& lowerPath) const
{
    return m_tree.count(lowerPath) || HasSubKeysLocked(lowerPath);
}

bool SettingsStore::HasSubKeysLocked(const std::string& lowerPath) const
{
    const std::string prefix = ChildPrefix(lowerPath);
    const auto at = m_tree.lower_bound(prefix);
    return at != m_tree.end() && StartsWith(at->first, prefix);
}

bool SettingsStore::KeyExists(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    return KeyExistsLocked(SettingsLowerCase(path));
}

LONG SettingsStore::CreateKey(const std::string& path, bool& created)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    const std::string lowerPath = SettingsLowerCase(path);
    created = !KeyExistsLocked(lowerPath);
    if (!created)
        return ERROR_SUCCESS;
    SettingsTree next = m_tree;
    next[lowerPath].path = path;
    return CommitLocked(std::move(next));
}

LONG SettingsStore::DeleteKey(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    const std::string lowerPath = SettingsLowerCase(path);
    if (!m_tree.count(lowerPath) || HasSubKeysLocked(lowerPath))
        return ERROR_FILE_NOT_FOUND;
    SettingsTree next = m_tree;
    next.erase(lowerPath);
    return CommitLocked(std::move(next));
}

std::optional<SettingsValue> SettingsStore::FindValue(const std::string& path, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    const auto key = m_tree.find(SettingsLowerCase(path));
    if (key == m_tree.end())
        return std::nullopt;
    const auto value = key->second.values.find(SettingsLowerCase(name));
    if (value == key->second.values.end())
        return std::nullopt;
    return value->second;
}

LONG SettingsStore::SetValue(const std::string& path, SettingsValue value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    const std::string lowerPath = SettingsLowerCase(path);
    if (!KeyExistsLocked(lowerPath))
        return ERROR_FILE_NOT_FOUND;
    SettingsTree next = m_tree;
    SettingsKey& key = next[lowerPath];
    if (key.path.empty())
        key.path = path;
    const std::string lowerName = SettingsLowerCase(value.name);
    if (const auto old = key.values.find(lowerName); old != key.values.end())
        value.name = old->second.name;  // the first spelling stays
    key.values[lowerName] = std::move(value);
    return CommitLocked(std::move(next));
}

LONG SettingsStore::DeleteValue(const std::string& path, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    const auto key = m_tree.find(SettingsLowerCase(path));
    if (key == m_tree.end() || !key->second.values.count(SettingsLowerCase(name)))
        return ERROR_FILE_NOT_FOUND;
    SettingsTree next = m_tree;
    next[key->first].values.erase(SettingsLowerCase(name));
    return CommitLocked(std::move(next));
}

std::optional<std::string> SettingsStore::SubKeyName(const std::string& path, size_t index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadLocked();
    const std::string prefix = ChildPrefix(SettingsLowerCase(path));
    // Direct children by lower-case name, spelled as their first key below.
    std::map<std::string, std::string> children;
    for (auto at = m_tree.lower_bound(prefix); at != m_tree.end() && StartsWith(at->first, prefix); ++at) {
        const size_t start = prefix.size();
        const size_t end = at->first.find('\\', start);
        const size_t length = (end == std::string::npos ? at->first.size() : end) - start;
        children.emplace(at->first.substr(start, length), at->second.path.substr(start, length));
    }
    if (index >= children.size())
        return std::nullopt;
    return std::next(children.begin(), static_cast<long>(index))->second;
}
