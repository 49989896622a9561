#pragma once
// A private ODBC configuration for one test: the driver manager reads the
// installed drivers from a temporary folder while the object lives, and no
// data source is defined, so a connection string reaches a driver only
// through DRIVER= and carries everything the driver needs.
//
// The driver manager keeps the values it has read for the rest of the
// process, so the folder stays the same for every test of a program; only
// the driver list changes.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/CString.h"

// Installed drivers as (name, library path).
using OdbcDriverList = std::vector<std::pair<std::string, std::string>>;

class OdbcConfig {
public:
    explicit OdbcConfig(const OdbcDriverList& drivers);
    ~OdbcConfig();
    OdbcConfig(const OdbcConfig&) = delete;
    OdbcConfig& operator=(const OdbcConfig&) = delete;

    // The folder of the configuration, where tests may also put their files.
    static CString Folder();
    // The SQLite driver library (Debian's libsqliteodbc), or empty when it is not installed.
    static std::string SqliteDriver();

private:
    std::string m_oldSysIni;
    std::string m_oldIni;
    bool m_hadSysIni = false;
    bool m_hadIni = false;
};
