/*
 * Writes the driver list into a folder shared by the whole process and points ODBCSYSINI and
 * ODBCINI at it. The constructor saves both variables before it sets them, and the destructor puts
 * them back. Since the files and the environment are shared, two objects alive at once would
 * overwrite each other's driver list.
 */
#include "tests/support/OdbcConfig.h"

#include <cstdlib>
#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {

const TempFolder& SharedFolder()
{
    // Made on first use and kept until the program exits, so the path outlives each OdbcConfig.
    static const TempFolder folder;
    return folder;
}

void Restore(const char* name, bool had, const std::string& value)
{
    // A variable that was unset is removed again, which differs from setting it to an empty
    // string.
    if (had)
        setenv(name, value.c_str(), 1);
    else
        unsetenv(name);
}

void Remember(const char* name, bool& had, std::string& value)
{
    if (const char* old = std::getenv(name)) {
        had = true;
        // Copied, because a later setenv may invalidate the pointer from getenv.
        value = old;
    }
}

}  // namespace

OdbcConfig::OdbcConfig(const OdbcDriverList& drivers)
{
    std::string installed;
    for (const auto& [name, library] : drivers)
        installed += "[" + name + "]\nDescription=" + name + "\nDriver=" + library + "\n\n";
    const TempFolder& folder = SharedFolder();
    folder.WriteText("odbcinst.ini", installed);
    folder.WriteText("odbc.ini", "");
    Remember("ODBCSYSINI", m_hadSysIni, m_oldSysIni);
    Remember("ODBCINI", m_hadIni, m_oldIni);
    setenv("ODBCSYSINI", folder.Path().c_str(), 1);
    setenv("ODBCINI", folder.Path("odbc.ini").c_str(), 1);
}

OdbcConfig::~OdbcConfig()
{
    Restore("ODBCSYSINI", m_hadSysIni, m_oldSysIni);
    Restore("ODBCINI", m_hadIni, m_oldIni);
}

CString OdbcConfig::Folder()
{
    return SharedFolder().Path();
}

std::string OdbcConfig::SqliteDriver()
{
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib/odbc"}) {
        const std::filesystem::path library = std::filesystem::path(folder) / "libsqlite3odbc.so";
        if (std::filesystem::exists(library))
            return library.string();
    }
    // No candidate path exists: the empty result tells the caller so.
    return {};
}
