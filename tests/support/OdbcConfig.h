#pragma once
// A private ODBC configuration for one test: the driver manager reads the
// installed drivers and data sources from a temporary folder while the
// object lives. The SQLite driver of Debian (libsqliteodbc) stands in for a
// spreadsheet driver: it takes its file from the data source named '' that
// the spreadsheet connection string gives.
//
// The driver manager keeps the values it has read for the rest of the
// process, so the folder and the data source's file stay the same for every
// test of a program; only the driver list changes.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/CString.h"

// Installed drivers as (name, library path).
using OdbcDriverList = std::vector<std::pair<std::string, std::string>>;

class OdbcConfig {
public:
    // The data source '' uses the first driver; its file is removed first.
    explicit OdbcConfig(const OdbcDriverList& drivers);
    ~OdbcConfig();
    OdbcConfig(const OdbcConfig&) = delete;
    OdbcConfig& operator=(const OdbcConfig&) = delete;

    // The folder of the configuration, and the file the data source '' writes:
    // "~report.xls" in it, the temporary file of an export to "report.xls" there.
    static CString Folder();
    static CString DataSourceFile();
    // The SQLite driver library, or empty when it is not installed.
    static std::string SqliteDriver();

private:
    std::string m_oldSysIni;
    std::string m_oldIni;
    bool m_hadSysIni = false;
    bool m_hadIni = false;
};
